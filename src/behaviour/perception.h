#pragma once

#include "engine/scene/event.h"
#include "engine/scene/transform.h"

namespace quorvel {

class Perception;

/// Follows one object for a sense.
class Tracker {
public:
  /// Carries whether the object is now sensed, and the object, which is empty when it was destroyed.
  Event<bool, Handle<GameObject>> eventSense;
  const Handle<GameObject> reference;

  explicit Tracker(GameObject& target);

  /// The middle of the object when it was last looked for.
  const Vector3& GetPosition() const { return memorizedPosition_; }
  bool GetState() const { return state_; }

  void UpdateMemory();
  void SetState(bool state);

private:
  Vector3 memorizedPosition_;
  bool state_ = false;
};

/// Sight: one ray from the eyes to the target's middle, which must hit the target's own object first.
class PerceptronSight {
public:
  explicit PerceptronSight(Perception& owner) : perception_(owner) {}

  /// For a tracked target this is the result of the last physics step, and costs no ray.
  bool CanSee(Handle<GameObject> target) const;

  /// The tracker of that target, which is made if need be. Listen to its `eventSense`.
  Tracker& StartListenPerceptron(GameObject& target);
  /// Takes the listener's callbacks off the target's tracker, which stays.
  void StopListenPerceptron(const GameObject& target, const Object& listener);
  /// Removes the target's tracker, unless somebody listens to it.
  void StopTracking(const GameObject& target);

  void FindEyes();
  void RefreshTrackers();

private:
  Tracker* TrackerOf(const GameObject& target) const;
  bool CheckCanSee(const GameObject& target, const Vector3& point) const;

  Perception& perception_;
  Handle<Transform> eyes_;
  // One that is removed leaves a gap, since a callback may do that in the middle of the walk.
  std::vector<std::shared_ptr<Tracker>> trackers_;
};

/// Lets its object see, along its forward axis.
class Perception final : public Component {
public:
  float fieldOfView = 114;     ///< Degrees from edge to edge.
  float visionDistance = 100;  ///< Metres.
  LayerMask sightLayerMask = kAllLayers;

  PerceptronSight sight{*this};

  static void Describe(TypeBuilder<Perception>& type);

  void Awake() override { sight.FindEyes(); }
  void FixedUpdate() override { sight.RefreshTrackers(); }
};

}  // namespace quorvel
