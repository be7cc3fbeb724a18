/*
 * Bends the spine, chest and shoulders of an animated model so that its weapon follows the aim.
 * The setters only store targets, and Update smooths the current values towards them. OnAnimatorIK
 * then adds the pose's body rotation to the bones, and LateUpdate adds the pitch on top. Both turn
 * the bones relative to the pose they find, so they rely on the animator writing a fresh one
 * first.
 */
#include "shooting/aiming/character_aim_ik.h"

#include "characters/animation/character_animator.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {
namespace {

/// Where a state's `upperBodyRotation` goes.
constexpr Weapon::Bending STABILIZERS[] = {
    {HumanBodyBones::Spine, 1}, {HumanBodyBones::Chest, 0}, {HumanBodyBones::UpperChest, 0}};

/// The shares of the pitch, which add up to the whole of it along each arm.
constexpr Weapon::Bending AIMING[] = {{HumanBodyBones::Spine, 0.2f},
                                      {HumanBodyBones::Chest, 0.3f},
                                      {HumanBodyBones::LeftShoulder, 0.5f},
                                      {HumanBodyBones::RightShoulder, 0.5f}};

}  // namespace

void CharacterAimIK::Describe(TypeBuilder<CharacterAimIK>& type) {
  type.Reading("pitchCurrent", &CharacterAimIK::pitchCurrent);
  type.Reading("pitchTarget", &CharacterAimIK::pitchTarget);
  type.Reading("currentStability", &CharacterAimIK::currentStability);
}
QUORVEL_REGISTER(CharacterAimIK);

void CharacterAimIK::Setup(CharacterShooter& owner) { shooter = owner; }

void CharacterAimIK::SetWeapon(Handle<Weapon> held) {
  weapon = held;
  // Without a weapon a default state clears the previous pose.
  SetState(held ? held->ease : Weapon::State());
  // Comes after the weapon is stored, because the angle takes in that weapon's pitch offset.
  SetAimAngle(0);
}

void CharacterAimIK::SetState(const Weapon::State& pose) {
  state = pose;
  targetStability = state.stabilizeBody;
}

void CharacterAimIK::SetStability(bool on, float smoothTime) {
  // Turning stability off cannot override a state that asks for it. The flag becomes a target of 1
  // or 0 that Update eases towards.
  targetStability = on || state.stabilizeBody;
  smoothStability = smoothTime;
}

void CharacterAimIK::SetAimAngle(float angle) {
  // The limit applies to the sum: an angle of 88 with an offset of 5 gives 90, not 93.
  pitchTarget = Clamp(angle + (weapon ? weapon->pitchOffset : 0), MIN_ANGLE, MAX_ANGLE);
}

void CharacterAimIK::Update() {
  const float delta = Time::Delta();
  // The stored target is kept while not aiming, and the body eases back to level in the meantime.
  const float pitch = shooter && shooter->isAiming ? pitchTarget : 0;
  const Vector3 offset = weapon ? state.upperBodyRotation : kZero;
  pitchCurrent = SmoothDampAngle(pitchCurrent, pitch, pitchVelocity, PITCH_SMOOTH, delta);
  currentRotationOffset = SmoothDamp(currentRotationOffset, offset, velocityRotationOffset, DEFAULT_SMOOTH, delta);
  currentStability = SmoothDamp(currentStability, targetStability, velocityStability, smoothStability, delta);
  if (shooter && shooter->animator) shooter->animator->SetRotationYaw(state.lowerBodyRotation);
}

void CharacterAimIK::OnAnimatorIK(int) {
  const Handle<Transform> body = transform().Parent();
  if (!body) return;
  // Set only once a parent is known, which LateUpdate relies on when it reads the parent's axis.
  isPosed = true;
  for (const auto& [id, weight] : STABILIZERS) {
    if (const Handle<Transform> bone = animator->GetBoneTransform(id)) {
      // The offset is given in the parent's axes, so it goes through world space into the bone's
      // own before being applied. With the weights above, only the spine turns.
      bone->Rotate(Euler(bone->InverseTransformDirection(body->TransformDirection(currentRotationOffset * weight))));
    }
  }
}

void CharacterAimIK::LateUpdate() {
  // Bones that nothing poses, like a ragdoll's, would turn further every frame.
  if (!std::exchange(isPosed, false)) return;
  const Vector3 axis = transform().Parent()->Right();
  for (const auto& [id, weight] : AIMING) {
    if (const Handle<Transform> bone = animator->GetBoneTransform(id)) {
      // Turns pass down to child bones. A pitch of 30 gives the spine 6, the chest 9 and each
      // shoulder 15, so both arms reach the full 30. The shared world axis keeps these turns in
      // one plane however the bones are oriented.
      bone->Rotate(AngleAxis(pitchCurrent * weight, axis), Space::World);
    }
  }
}

}  // namespace quorvel::shooter
