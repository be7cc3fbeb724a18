#pragma once

#include <memory>
#include <vector>

#include "engine/animation/humanoid.h"
#include "engine/animation/humanoid_ik.h"
#include "engine/animation/parameters.h"
#include "engine/scene/component.h"

namespace quorvel {

class AnimatorController;
class ControllerPlayable;
class Playable;
class Rig;
struct FiredEvent;

/// For components on a humanoid animator's object. The pass comes once a frame, when the clips have posed the bones:
/// it may turn bones and set the IK goals, whose weights start each pass at 0.
class IAnimatorIKListener {
public:
  virtual void OnAnimatorIK(int layerIndex) = 0;

protected:
  ~IAnimatorIKListener() = default;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays a controller, or a graph of playables, on its object and those below it. It never moves its object by a
/// clip's root bone. Its controller starts over when the object is deactivated; parameters other than triggers stay.
class Animator final : public Component {
public:
  Handle<AnimatorController> controller;
  Handle<Avatar> avatar;  ///< Needed only where bones are not named as `HumanBodyBones` are. Read once.
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  Animator();
  ~Animator() override;
  static void Describe(TypeBuilder<Animator>& type);

  // Every controller that plays on it sees these. A clip's curve is read as a float.
  void SetFloat(ParameterId id, float value) { parameters_.Set(id, value); }
  void SetInteger(ParameterId id, int value) { parameters_.Set(id, static_cast<float>(value)); }
  void SetBool(ParameterId id, bool value) { parameters_.Set(id, value); }
  /// It stays set until a transition uses it.
  void SetTrigger(ParameterId id) { parameters_.SetTrigger(id); }
  float GetFloat(ParameterId id) const { return parameters_.Get(id); }
  bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
  /// Whether `controller` declares it.
  bool HasParameter(ParameterId id) const;

  /// Starts a state of `controller` at once, from its beginning; one that it lacks is a warning.
  void Play(const std::string& state);
  /// The state of `controller` that the layer is in or fading to.
  std::string_view CurrentState(int layer = 0);
  bool IsInTransition(int layer = 0);
  /// Reaches the controllers of a graph too.
  void SetLayerWeight(int layer, float weight);

  /// Plays `root` in place of `controller`, until it is replaced or an empty one is set.
  void SetGraph(std::shared_ptr<Playable> root) { graph_ = std::move(root); }
  const std::shared_ptr<Playable>& Graph() const { return graph_; }

  /// While an animation event is being raised: the weight that its clip has in the blend.
  float EventWeight() const { return eventWeight_; }

  bool IsHuman() const;
  /// Empty for a bone that the model lacks, and for all when it is not humanoid.
  Handle<Transform> GetBoneTransform(HumanBodyBones bone) const;

  // For the IK pass, in world space. A goal's rotation is the model's own where the hand or foot is as at rest.
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position) { Limb(goal).position = position; }
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { Limb(goal).rotation = rotation; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Limb(goal).positionWeight = weight; }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Limb(goal).rotationWeight = weight; }
  void SetLookAtPosition(const Vector3& position) { goals_.lookAtPosition = position; }
  void SetLookAtWeight(float weight) { goals_.lookAtWeight = weight; }

  /// One frame's work: advances, poses, raises events and runs the IK pass.
  void Evaluate(float deltaTime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  IKGoals::Limb& Limb(AvatarIKGoal goal) { return goals_.limbs[static_cast<int>(goal)]; }
  Rig& GetRig() const;
  /// Null without a controller.
  ControllerPlayable* OwnPlayable();
  void RaiseEvents();
  void SetNamedTrigger(const std::string& name) { SetTrigger(name); }

  mutable ParameterTable parameters_;
  mutable std::unique_ptr<Rig> rig_;
  Handle<AnimatorController> playing_;
  std::unique_ptr<ControllerPlayable> own_;
  std::shared_ptr<Playable> graph_;
  std::vector<FiredEvent> events_;
  float eventWeight_ = 1;
  IKGoals goals_;
};

}  // namespace quorvel
