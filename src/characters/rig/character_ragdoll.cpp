/*
 * Switches a character between animation and physics, and blends it back. Going limp frees the
 * model from the character and wakes its bodies; while they fall, Update draws the character after
 * the hips and, if asked, starts the recovery once they rest. Recovery stores the lying pose,
 * turns and grounds the character, reattaches the model and starts a get-up clip. Update then
 * blends from the stored pose into the clip until Reset ends it. Update has to run after the
 * animator has posed the bones, or the blend has no fresh pose to work on.
 */
#include "characters/rig/character_ragdoll.h"

#include "characters/animation/character_animator.h"
#include "characters/character/character.h"
#include "engine/animation/animation_clip.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace quorvel {
namespace {

using enum RagdollBone;

// Seconds.
constexpr float SMOOTH_RAGDOLL_FOLLOW = 0.2f;
constexpr float SMOOTH_RAGDOLL_TRANSITION = 0.75f;
constexpr float kRestTime = 0.5f;
constexpr float kGetUpFadeOut = 0.25f;

// Speed of the hips below which the body counts as lying still.
constexpr float kRestSpeed = 0.1f;
constexpr float kGroundReach = 5;

}  // namespace

CharacterRagdoll::CharacterRagdoll(Character& character) : character_(character), charAnimator_(character.animator) {
  if (!charAnimator_ || !charAnimator_->animator) return;
  model_ = charAnimator_->animator->transform();
  bones_ = BuildRagdoll(*charAnimator_->animator, charAnimator_->ragdollMass);
  // Takes in what is below the hips; the hips themselves are blended in world space from
  // hipsPosition_ and hipsRotation_.
  if (IsInitialized()) AddChunks(Anchor(Root));
}

void CharacterRagdoll::AddChunks(const Transform& parent) {
  for (Transform* child : parent.Children()) {
    chunks_.push_back({child});
    AddChunks(*child);
  }
}

void CharacterRagdoll::Ragdoll(bool active, bool autoStandUp) {
  if (!IsInitialized() || !model_ || !charAnimator_) return;
  autoStandUp_ = autoStandUp;
  // changeTime_ times the blend of a recovery, stableTime_ the rest of a fallen body.
  changeTime_ = stableTime_ = Time::Now();
  active ? GoLimp() : StartRecover();
}

void CharacterRagdoll::Reset() {
  if (state_ == State::Normal) return;
  // A recovering model is already attached and animated, so just the limp state has to be undone.
  if (state_ == State::Ragdoll && model_) SetLimp(false);
  state_ = State::Normal;
  character_.characterLocomotion.isBusy = false;
}

void CharacterRagdoll::SetLimp(bool limp) {
  // Capsule and animator are on exactly when the bodies are kinematic, so that animation and
  // physics do not both drive the bones.
  character_.characterLocomotion.characterController->SetEnabled(!limp);
  model_->GetComponent<Animator>()->SetEnabled(!limp);
  for (const RagdollPart& bone : bones_) {
    bone.rigidbody->isKinematic = !limp;
    bone.rigidbody->velocity = bone.rigidbody->angularVelocity = kZero;
    bone.collider->SetEnabled(limp);
  }

  if (limp) {
    modelPosition_ = model_->LocalPosition();
    modelRotation_ = model_->LocalRotation();
    // Without a parent, the model stays where physics puts it while FollowBody moves the
    // character.
    model_->SetParent({});
  } else {
    model_->SetParent(character_.transform());
    model_->SetLocalPosition(modelPosition_);
    model_->SetLocalRotation(modelRotation_);
  }
  for (HumanChunk& chunk : chunks_) {
    if (!chunk.transform) continue;
    // Stored on the way down and put back on the way up, which takes out any stretch of the
    // joints.
    if (limp) chunk.animatedPosition = chunk.transform->LocalPosition();
    chunk.transform->SetLocalPosition(chunk.animatedPosition);
  }
}

void CharacterRagdoll::GoLimp() {
  CharacterLocomotion& locomotion = character_.characterLocomotion;
  const Vector3 momentum = character_.transform().TransformDirection(character_.characterState.forwardSpeed);
  const State was = std::exchange(state_, State::Ragdoll);
  locomotion.isBusy = true;
  followVelocity_ = kZero;
  // A body that is already limp falls on as it does: the capsule that would lend it its speed is off.
  if (was == State::Ragdoll) return;
  SetLimp(true);
  // Has to follow SetLimp, which zeroes the velocities. Every body gets the same push, so the
  // figure keeps its pace as a whole.
  for (const RagdollPart& bone : bones_) bone.rigidbody->AddForce(momentum, ForceMode::VelocityChange);
}

void CharacterRagdoll::Update() {
  if (!model_) return Reset();
  if (state_ == State::Ragdoll) return FollowBody();
  if (state_ != State::Recover) return;
  const float progress = Progress(Time::Now() - changeTime_, SMOOTH_RAGDOLL_TRANSITION);
  BlendIntoAnimation(progress);
  if (progress == 1) Reset();
}

Vector3 CharacterRagdoll::LyingDirection() const {
  const Vector3 knees = (Anchor(L_Knee).Position() + Anchor(R_Knee).Position()) / 2.f;
  const Vector3 direction = Normalized(Flat(Anchor(Head).Position() - knees));
  // With the head straight above the knees nothing level is left, and the character's own heading
  // serves.
  return direction != kZero ? direction : character_.transform().Forward();
}

void CharacterRagdoll::FollowBody() {
  Transform& root = character_.transform();
  root.SetPositionAndRotation(
      SmoothDamp(root.Position(), Anchor(Root).Position(), followVelocity_, SMOOTH_RAGDOLL_FOLLOW, Time::Delta()),
      LookRotation(LyingDirection()));
  if (!autoStandUp_) return;
  // Each movement restarts the clock, so the hips must stay slow for more than half a second
  // without a break.
  if (Length(bones_.front().rigidbody->velocity) > kRestSpeed) stableTime_ = Time::Now();
  if (Time::Now() - stableTime_ > kRestTime) Ragdoll(false, false);
}

void CharacterRagdoll::StartRecover() {
  const bool wasLimp = std::exchange(state_, State::Recover) == State::Ragdoll;
  // The lying pose must be saved before SetLimp reattaches the model and resets its joints.
  hipsPosition_ = Anchor(Root).Position();
  hipsRotation_ = Anchor(Root).Rotation();
  for (HumanChunk& chunk : chunks_) {
    if (chunk.transform) chunk.localRotation = chunk.transform->LocalRotation();
  }

  // A body that does not lie (it stands, or is already getting up) has no way to face but its own.
  const bool faceDown = Anchor(Root).Forward().y < 0;
  // Someone lying on the belly rises facing where the head points; someone on the back rises
  // facing the feet, hence the minus sign.
  if (wasLimp) character_.transform().SetRotation(LookRotation(faceDown ? LyingDirection() : -LyingDirection()));
  SnapToGround();
  if (wasLimp) SetLimp(false);
  // SetLimp has just moved the model, so this puts the bones back into the stored pose at once,
  // without waiting for the next Update.
  BlendIntoAnimation(0);
  charAnimator_->CrossFadeGesture(faceDown ? charAnimator_->standFaceDown : charAnimator_->standFaceUp, 1, {}, 0,
                                  kGetUpFadeOut);
}

void CharacterRagdoll::SnapToGround() {
  RaycastHit buffer[10];
  const Ray down{hipsPosition_, kDown};
  Transform& root = character_.transform();
  for (const RaycastHit& hit :
       Physics::RaycastAll(down, buffer, kGroundReach, {.triggers = QueryTriggerInteraction::Ignore})) {
    const Transform& struck = hit.collider->transform();
    // The model may be detached from the character here, so both trees are checked, lest the body
    // be taken for ground. If nothing else is hit, the character stays at its height.
    if (struck.IsChildOf(root) || struck.IsChildOf(*model_)) continue;
    return root.SetPosition(hit.point + kUp * character_.characterLocomotion.characterController->skinWidth);
  }
}

void CharacterRagdoll::BlendIntoAnimation(float progress) {
  Transform& hips = Anchor(Root);
  // Goes from the fixed lying pose to whatever the animator has just written: at 0.25 the hips are
  // a quarter of the way to the clip's.
  hips.SetPositionAndRotation(Lerp(hipsPosition_, hips.Position(), progress),
                              Slerp(hipsRotation_, hips.Rotation(), progress));
  for (const HumanChunk& chunk : chunks_) {
    if (Transform* bone = chunk.transform.Get()) {
      bone->SetLocalRotation(Slerp(chunk.localRotation, bone->LocalRotation(), progress));
    }
  }
}

}  // namespace quorvel
