#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/field_track.h"
#include "engine/animation/humanoid.h"
#include "engine/animation/keys.h"

namespace quorvel {

/// Calls the operation of that name on the components of the animator's object.
struct AnimationEvent {
  float time = 0;  ///< Seconds into the clip.
  std::string call;
  Json argument;

  static void Describe(TypeBuilder<AnimationEvent>& type);
};

struct FiredEvent {
  const AnimationEvent* event;
  float weight;  ///< Of its clip in the blend.
};

/// One node's keys from a model file. What has no keys is at rest.
///
/// A humanoid bone's keys fit any humanoid that rests in the same stance: a rotation is the turn away from rest, along
/// the model's axes, and only the hips have positions, in the model's space and in units of their rest height.
struct BoneTrack {
  std::string node;
  std::optional<HumanBodyBones> humanBone;
  Keys<Vector3> position;
  Keys<Quaternion> rotation;
  Keys<Vector3> scale;
  // Whether each has the clip's `keyTimes`.
  bool positionShares = false;
  bool rotationShares = false;
  bool scaleShares = false;
};

struct BlendShapeTrack {
  std::string node;
  int shape = 0;
  Keys<float> weight;
};

/// The stretch of a clip that was played in the last frame, in cycles: 0 is its start and 1 its end.
struct ClipProgress {
  double before = 0;
  double phase = 0;
  int moves = 0;  ///< Counts only to 2: the first stretch alone includes the moment that it starts at.

  ClipProgress() = default;
  explicit ClipProgress(double start) : before(start), phase(start) {}

  void MoveTo(double next) {
    before = std::exchange(phase, next);
    moves = std::min(moves + 1, 2);
  }
  /// The same stretch of the clip played from its end.
  ClipProgress Backwards() const;
};

/// Written as `[[time, value], ...]`.
template <>
struct Coding<Keys<float>> {
  static void Read(Keys<float>& keys, const Json& json, Reader& reader);
  static Json Write(const Keys<float>& keys, Dialect);
  static std::string Name() { return "list of [time, number]"; }
};

/// Bones come from a model file, `tracks` from JSON; curves and events from either.
class AnimationClip final : public Asset {
public:
  /// What a clip without length counts as wherever time is divided by it.
  static constexpr float kShortestCycle = 1e-4f;

  float length = 0;  ///< Seconds; loading stretches it to the last key or event.
  bool loop = false;
  FieldTracks tracks;
  std::map<std::string, Keys<float>> curves;  ///< Each drives the animator's parameter of its name.
  std::vector<AnimationEvent> events;
  std::vector<BoneTrack> bones;
  /// The times of the first bone track with more than one key. A baked clip's tracks all have them, so that sampling
  /// finds its place among them once for all of those tracks.
  std::vector<float> keyTimes;
  std::vector<BlendShapeTrack> blendShapes;

  static void Describe(TypeBuilder<AnimationClip>& type);
  void OnLoaded(const LoadInfo&) override;

  double PhaseAt(double seconds) const { return seconds / std::max(length, kShortestCycle); }
  /// Seconds into the clip: wrapped when it loops, else held at its ends.
  float TimeAt(double phase) const;

  /// Finds `keyTimes` and the bone tracks that have them, once the bones are read.
  void ShareKeyTimes();

  /// Appends the events that `progress` has passed, each at most once. A clip without weight has none.
  void CollectEvents(const ClipProgress& progress, float weight, std::vector<FiredEvent>& fired) const;
};

}  // namespace quorvel
