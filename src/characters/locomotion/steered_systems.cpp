/*
 * Moves the character along a wished direction, or turns it in place, and lets slides, dashes and
 * curve-driven moves take over from the wish. The directional and tank systems work out velocity
 * and rotation, then hand both to `Advance`, which picks one source of movement for the frame. A
 * root movement comes before a dash, and a dash before a slide. `Dash` and `RootMovement` only
 * store a start; the steps are taken in later calls of `Advance`.
 */
#include "characters/character/character.h"
#include "characters/locomotion/locomotion_system.h"

namespace quorvel {
namespace {

constexpr float SLIDING_SMOOTH = 0.35f;
/// Ends the dash of a character whose run speed is 0.
constexpr float kLeastDashSpeed = 0.1f;

}  // namespace

void SteeredLocomotion::Dash(const Vector3& direction, float impulse, float duration, float drag) {
  isDashing = true;
  dashHoldsUntil = Time::PreciseNow() + duration;
  dashDrag = std::max(drag, 0.f);
  // The rate at which frames of this length wear the speed down, which tends to the drag as they get shorter.
  const float decay = Time::Delta() > 0 ? std::log1p(dashDrag * Time::Delta()) / Time::Delta() : dashDrag;
  // With a drag of 5 and frames of 0.02 s, `decay` is log1p(0.1) / 0.02, about 4.77, so an impulse
  // of 4 starts at about 19 m/s.
  dashVelocity = Normalized(direction) * impulse * decay;
}

void SteeredLocomotion::UpdateDash() {
  if (Time::PreciseNow() < dashHoldsUntil) return;
  dashVelocity /= dashDrag * Time::Delta() + 1;
  // The dash gives way at run speed, not at rest, so that it passes into ordinary movement in the
  // same frame.
  isDashing = Length(dashVelocity) >= std::max(locomotion.runSpeed, kLeastDashSpeed);
}

void SteeredLocomotion::RootMovement(RootMove move) {
  rootMove = std::move(move);
  rootMoveStartTime = Time::PreciseNow();
  rootMoveDone = kZero;
}

void SteeredLocomotion::UpdateRootMovement() {
  const float t = Progress(static_cast<float>(Time::PreciseNow() - rootMoveStartTime), rootMove->duration);
  const Vector3 done = rootMove->impulse * Vector3(rootMove->sides.Evaluate(t), rootMove->vertical.Evaluate(t),
                                                   rootMove->forward.Evaluate(t));
  const Vector3 fall = kUp * locomotion.verticalSpeed * rootMove->gravityInfluence * Time::Delta();
  // The curves hold totals, so the step is the difference from the last frame: with an impulse of
  // 2, going from 0.5 to 0.6 moves it 0.2 m.
  const Vector3 step = done - std::exchange(rootMoveDone, done);
  locomotion.characterController->Move(transform.TransformDirection(step + fall));
}

void SteeredLocomotion::UpdateSliding() {
  const bool steep = locomotion.character->IsGrounded() &&
                     Angle(kUp, locomotion.terrainNormal) > locomotion.characterController->slopeLimit;
  // Smoothing means that a brief touch of steep ground does not start a slide, nor a brief level
  // patch end one; `slidingSpeed` carries the smoothing between frames.
  slidingValue = SmoothDamp(slidingValue, steep ? 1.f : 0.f, slidingSpeed, SLIDING_SMOOTH, Time::Delta());
  isSliding = slidingValue > 0.5f;
}

void SteeredLocomotion::Advance(const Vector3& velocity, const Quaternion& rotation) {
  if (rootMove && rootMoveStartTime + rootMove->duration <= Time::PreciseNow()) rootMove.reset();
  if (isDashing) UpdateDash();
  UpdateSliding();
  DisableAgent();

  if (rootMove) {
    UpdateRootMovement();
  } else if (isDashing) {
    // Leaves out the vertical speed and returns before `Turn`, so a dash neither falls nor changes
    // the facing.
    return locomotion.characterController->Move(dashVelocity * Time::Delta());
  } else {
    // On a slope of 60 degrees the reflection points 0.87 downhill and 0.5 down.
    MoveCapsule(isSliding ? glm::reflect(kDown, locomotion.terrainNormal) * locomotion.runSpeed : velocity);
  }
  Turn(rotation);
}

ILocomotionSystem::Mover LocomotionSystemDirectional::Update() {
  if (!locomotion.characterController->Enabled()) return Mover::CharacterController;
  Vector3 direction = desiredDirection;
  const float speed = CalculateSpeed(direction);
  Quaternion rotation = UpdateRotation(direction);
  UpdateAnimationConstraints(direction, rotation);
  // A diagonal wish of (1, 1) is cut from 1.41 to 1, while a half-pushed stick keeps its half
  // speed.
  Advance(ClampLength(Flat(direction), 1) * speed, rotation);
  return Mover::CharacterController;
}

ILocomotionSystem::Mover LocomotionSystemTank::Update() {
  Vector3 direction = desiredDirection;
  const float speed = CalculateSpeed(direction);
  Quaternion rotation = transform.Rotation();
  UpdateAnimationConstraints(direction, rotation);
  aimDirection = transform.Forward();
  movementDirection = Approximately(direction, kZero) ? aimDirection : Normalized(direction);
  pivotSpeed = rotationY * locomotion.angularSpeed * Time::Delta();
  // Multiplying on the right turns the character about its own up axis. At 540 degrees a second, a
  // `rotationY` of 1 gives 10.8 degrees in 0.02 s.
  Advance(direction * speed, rotation * AngleAxis(pivotSpeed, kUp));
  return Mover::CharacterController;
}

ILocomotionSystem::Mover LocomotionSystemRotation::Update() {
  const Quaternion rotation = UpdateRotation(desiredDirection);
  // Both are measured before `Turn`, against the facing with which the frame began.
  const float ahead = Dot(transform.Forward(), desiredDirection);
  const float aside = Dot(transform.Right(), desiredDirection);
  pivotSpeed = std::abs(ahead) < 0.1f ? 0 : ahead < 0 ? Sign(aside) : aside;
  DisableAgent();
  Turn(rotation);
  MoveCapsule();
  return Mover::CharacterController;
}

}  // namespace quorvel
