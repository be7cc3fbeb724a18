/*
 * Works out a frame's speed, aim and rotation for the movement systems, and applies the results to
 * the capsule. A typical derived `Update` takes speed and rotation from its wished direction, lets
 * the animator constraint overrule direction and rotation, then moves and turns. `UpdateRotation`
 * stores the aim and movement directions but leaves the transform alone until `Turn`. Settings are
 * read afresh from the shared `CharacterLocomotion`, so a change counts from the next step.
 */
#include "characters/locomotion/locomotion_system.h"

#include "characters/character/character.h"
#include "core/services/hooks.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"

namespace quorvel {
namespace {

using Override = CharacterLocomotion::OVERRIDE_FACE_DIRECTION;

/// Of the mouse axes in one frame; less is a tremor.
constexpr float kLeastCursorDeltaSquared = 0.05f;

const Camera* ViewingCamera() {
  const Handle<Camera> hooked = HookCamera::Get<Camera>();
  return hooked ? hooked.Get() : Camera::Main();
}

// Meets the cursor's ray with a level plane at the height of `from`. A ray that misses the plane,
// as when the cursor is above the horizon, gives nothing.
std::optional<Vector3> TowardsCursor(const Vector3& from) {
  const Camera* camera = ViewingCamera();
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
  const std::optional<float> distance = ray.DistanceToPlane(from, kUp);
  if (!distance) return std::nullopt;
  return Normalized(Flat(ray.GetPoint(*distance) - from));
}

std::optional<Vector3> AlongCursorDelta() {
  const Camera* camera = ViewingCamera();
  const Vector3 delta(Input::GetAxisRaw("Mouse X"), 0, Input::GetAxisRaw("Mouse Y"));
  // The limit is on the squared length: a delta of 0.2 gives 0.04 and is ignored, 0.3 gives 0.09
  // and counts.
  if (!camera || LengthSquared(delta) <= kLeastCursorDeltaSquared) return std::nullopt;
  return Normalized(Flat(camera->transform().TransformDirection(delta)));
}

}  // namespace

// The owner's `character` must be set by now, since its transform is bound here for the system's
// whole life.
ILocomotionSystem::ILocomotionSystem(CharacterLocomotion& owner)
    : locomotion(owner), transform(owner.character->transform()) {
  aimDirection = movementDirection = transform.Forward();
}

ILocomotionSystem::Facing ILocomotionSystem::GetFaceDirection() const {
  if (locomotion.overrideFaceDirection == Override::None) return locomotion.faceDirection;
  // The cast holds because both enums list the same modes in the same order from 0; `Target` is 2
  // in each. Add new modes to both.
  return static_cast<Facing>(locomotion.overrideFaceDirection);
}

float ILocomotionSystem::CalculateSpeed(const Vector3& targetDirection) const {
  const float speed = locomotion.canRun ? locomotion.runSpeed : locomotion.runSpeed / 2;
  if (GetFaceDirection() != Facing::MovementDirection || Approximately(targetDirection, kZero)) return speed;
  // With a run speed of 4, a wish 45 degrees off gives 4 * 0.75 = 3, and from 90 degrees on the
  // factor stays at 0.5.
  return speed * Clamp(1 - Angle(transform.Rotation(), LookRotation(targetDirection)) / 180, 0.5f, 1.f);
}

std::optional<Vector3> ILocomotionSystem::FindAim(const Vector3& targetDirection) const {
  switch (GetFaceDirection()) {
    case Facing::MovementDirection: return Normalized(targetDirection);
    case Facing::CameraDirection:
      if (!HookCamera::Instance()) return std::nullopt;
      return HookCamera::Instance()->transform().Forward();
    case Facing::Target: {
      const bool overridden = locomotion.overrideFaceDirection != Override::None;
      const TargetPosition& target =
          overridden ? locomotion.overrideFaceDirectionTarget : locomotion.faceDirectionTarget;
      return target.GetPosition(transform.gameObject()) - transform.Position();
    }
    case Facing::GroundPlaneCursor: return TowardsCursor(transform.Position());
    case Facing::GroundPlaneCursorDelta: return AlongCursorDelta();
  }
  return std::nullopt;
}

Quaternion ILocomotionSystem::UpdateRotation(const Vector3& targetDirection) {
  const Quaternion current = transform.Rotation();
  // Set first, so that the early returns below leave the aim along the present facing.
  aimDirection = current * kForward;
  movementDirection = Approximately(targetDirection, kZero) ? aimDirection : Normalized(targetDirection);

  const Vector3 aim = FindAim(targetDirection).value_or(kZero);
  if (Approximately(aim, kZero)) return current;
  aimDirection = aim;
  // Camera, target and cursor aims are flattened for the body alone, so a pitched camera raises
  // `aimDirection` without tilting the character.
  const Vector3 facing = GetFaceDirection() == Facing::MovementDirection ? aim : Flat(aim);
  if (Approximately(facing, kZero)) return current;
  return RotateTowards(current, LookRotation(facing), locomotion.angularSpeed * Time::Delta());
}

void ILocomotionSystem::UpdateAnimationConstraints(Vector3& targetDirection, Quaternion& targetRotation) const {
  if (locomotion.animatorConstraint == Constraint::KEEP_MOVEMENT && Approximately(targetDirection, kZero)) {
    targetDirection = transform.Forward();
  } else if (locomotion.animatorConstraint == Constraint::KEEP_POSITION) {
    targetDirection = kZero;
    targetRotation = transform.Rotation();
  }
}

void ILocomotionSystem::MoveCapsule(const Vector3& velocity) const {
  // Called with no velocity too, so that a standing character still falls or is pressed to the
  // ground.
  locomotion.characterController->Move((velocity + kUp * locomotion.verticalSpeed) * Time::Delta());
}

void ILocomotionSystem::Turn(const Quaternion& rotation) const {
  if (rotation != transform.Rotation()) transform.SetRotation(rotation);
}

void ILocomotionSystem::DisableAgent() const {
  NavMeshAgent* agent = locomotion.navmeshAgent.Get();
  if (!agent) return;
  agent->updatePosition = agent->updateUpAxis = false;
  agent->SetEnabled(false);
}

}  // namespace quorvel
