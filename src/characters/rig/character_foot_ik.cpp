#include "characters/rig/character_foot_ik.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace quorvel {
namespace {

constexpr float SMOOTH_POSITION = 0.1f;
/// The share of its capsule's height by which the model may sink.
constexpr float kMaxSink = 0.075f;
/// The height of a normal below which the ray has grazed a wall rather than found ground.
constexpr float kSteepestGround = 0.3f;

}  // namespace

QUORVEL_REGISTER(CharacterFootIK);

void CharacterFootIK::Awake() {
  CharacterIK::Awake();
  controller_ = GetComponentInParent<CharacterController>();
  defaultOffset_ = transform().LocalPosition().y;
}

void CharacterFootIK::Pose() {
  const bool plants = characterAnimator->useFootIK && controller_ && controller_->IsGrounded();
  for (Foot& foot : feet_) {
    foot.groundHeight.reset();
    if (plants) Plant(foot);
  }
}

void CharacterFootIK::Plant(Foot& foot) {
  const float height = controller_->height * controller_->transform().LossyScale().y;
  Vector3 ankle = animator->GetIKPosition(foot.goal);
  const auto hit = Physics::Raycast({ankle + kUp * (height / 4), kDown}, height / 2,
                                    {characterAnimator->footLayerMask, QueryTriggerInteraction::Ignore});
  if (!hit || hit->normal.y < kSteepestGround) return;
  foot.groundHeight = hit->point.y;

  const float weight = animator->GetFloat(foot.weight);
  const Quaternion tilt = Slerp(kIdentity, FromToRotation(kUp, hit->normal), weight);
  animator->SetIKRotationWeight(foot.goal, weight);
  animator->SetIKRotation(foot.goal, tilt * animator->GetIKRotation(foot.goal));

  // The ankle stays as far from the ground as the clip has it from the soles. A leg is nearly straight in the clips,
  // so a foot is only ever lifted: the model comes down to ground that is lower than its soles.
  const float soles = transform().Position().y;
  ankle.y = (ankle.y - soles) / (tilt * kUp).y + std::max(hit->point.y, soles);
  animator->SetIKPositionWeight(foot.goal, weight);
  animator->SetIKPosition(foot.goal, ankle);
}

void CharacterFootIK::LateUpdate() {
  const Handle<Transform> parent = transform().Parent();
  if (!CanPose() || !controller_ || !parent) return;

  // Down to the lowest foot on the ground, as far as its capsule allows; in the air it is at rest.
  float goal = defaultOffset_;
  if (controller_->IsGrounded()) {
    for (const Foot& foot : feet_) {
      if (!foot.groundHeight) continue;
      Vector3 ground = transform().Position();
      ground.y = *foot.groundHeight;
      goal = std::min(goal, parent->InverseTransformPoint(ground).y);
    }
    goal = std::max(goal, defaultOffset_ - kMaxSink * controller_->height);
  }

  Vector3 position = transform().LocalPosition();
  if (std::abs(position.y - goal) < 1e-4f) return;  // Moving the model would stale all of its bones.
  position.y = SmoothDamp(position.y, goal, speedPosition_, SMOOTH_POSITION, Time::Delta());
  transform().SetLocalPosition(position);
}

}  // namespace quorvel
