/*
 * Keeps a humanoid's gaze on a wanted point by smoothing both the point and the look-at weight in
 * each IK pass. The Track overloads set a fixed position or a transform to follow, and Untrack
 * clears both; WantedPosition then picks the target or a point ahead. The weight climbs towards
 * MAX_WEIGHT with or without a target, so Untrack turns the gaze ahead and does not release the
 * head.
 */
#include "characters/rig/character_head_track.h"

#include "characters/character/character.h"
#include "core/services/hooks.h"

namespace quorvel {
namespace {

constexpr float AIM_DISTANCE = 10;
// Degrees for the whole field of view, so 110 to either side of forward.
constexpr float VISION_ANGLE = 220;
constexpr float MAX_WEIGHT = 0.8f;

}  // namespace

void CharacterHeadTrack::Describe(TypeBuilder<CharacterHeadTrack>& type) {
  type.Reading("isTracking", &CharacterHeadTrack::IsTracking)
      .Operation("TrackPlayer", &CharacterHeadTrack::TrackPlayer)
      .Operation("TrackCamera", &CharacterHeadTrack::TrackCamera)
      .Operation("Untrack", &CharacterHeadTrack::Untrack);
}
QUORVEL_REGISTER(CharacterHeadTrack);

void CharacterHeadTrack::Track(const Vector3& position, float headSpeed) {
  // Clears the other kind of target too, so that no more than one is set.
  Untrack(headSpeed);
  targetPosition_ = position;
}

void CharacterHeadTrack::Track(Handle<Transform> target, float headSpeed) {
  Untrack(headSpeed);
  const Handle<CharacterAnimator> other = target ? target->GetComponent<CharacterAnimator>() : nullptr;
  targetTransform_ = other ? Handle<Transform>(other->GetHeadTransform()) : target;
}

void CharacterHeadTrack::TrackPlayer(float headSpeed) { Track(HookPlayer::Get<Transform>(), headSpeed); }

void CharacterHeadTrack::TrackCamera(float headSpeed) { Track(HookCamera::Get<Transform>(), headSpeed); }

void CharacterHeadTrack::Untrack(float headSpeed) {
  targetPosition_.reset();
  targetTransform_ = {};
  moveHeadSpeed_ = headSpeed;
  // The speeds start afresh, but currentPosition_ stays, so the gaze leaves from where it was.
  positionSpeed_ = kZero;
  weightSpeed_ = 0;
}

Vector3 CharacterHeadTrack::WantedPosition() const {
  if (targetPosition_) return *targetPosition_;
  if (targetTransform_) return targetTransform_->Position();

  Vector3 direction = character->transform().Forward();
  if (characterAnimator->useSmartHeadIK) {
    const Vector3 aim = character->characterLocomotion.GetAimDirection();
    if (aim != kZero && Angle(direction, aim) <= VISION_ANGLE / 2) direction = aim;
  }
  return characterAnimator->GetHeadTransform().Position() + direction * AIM_DISTANCE;
}

void CharacterHeadTrack::Pose() {
  const Vector3 wanted = WantedPosition();
  // The first pass has no current position and starts at the wanted one, without a sweep from
  // elsewhere.
  currentPosition_ =
      SmoothDamp(currentPosition_.value_or(wanted), wanted, positionSpeed_, moveHeadSpeed_, Time::Delta());
  currentWeight_ = SmoothDamp(currentWeight_, MAX_WEIGHT, weightSpeed_, moveHeadSpeed_, Time::Delta());
  animator->SetLookAtPosition(*currentPosition_);
  animator->SetLookAtWeight(currentWeight_);
}

}  // namespace quorvel
