#pragma once

#include <optional>

#include "characters/rig/character_ik.h"

namespace quorvel {

/// Turns the head to a target; without one, ahead or to where the character aims. A `headSpeed` is the seconds that
/// the gaze takes to get there.
class CharacterHeadTrack final : public CharacterIK {
public:
  static constexpr float MOVE_HEAD_SPEED = 0.15f;

  static void Describe(TypeBuilder<CharacterHeadTrack>& type);

  void Track(const Vector3& position, float headSpeed);
  /// For as long as it exists. A character is looked in the face.
  void Track(Handle<Transform> target, float headSpeed);
  void TrackPlayer(float headSpeed);
  void TrackCamera(float headSpeed);
  void Untrack(float headSpeed = MOVE_HEAD_SPEED);

  bool IsTracking() const { return targetPosition_ || targetTransform_; }

private:
  void Pose() override;
  Vector3 WantedPosition() const;

  std::optional<Vector3> targetPosition_;
  Handle<Transform> targetTransform_;
  float moveHeadSpeed_ = MOVE_HEAD_SPEED;
  std::optional<Vector3> currentPosition_;
  Vector3 positionSpeed_;
  float currentWeight_ = 0;
  float weightSpeed_ = 0;
};

}  // namespace quorvel
