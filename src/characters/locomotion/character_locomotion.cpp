/*
 * Moves a character through one locomotion system at a time, which the latest command chooses.
 * `Setup` must come first, as it supplies the character, its capsule and the first system. Each
 * `Update` runs the current system, then works out the vertical speed, then publishes the
 * character's state for others to read. Directions, targets, rotation, following and dashes all go
 * through `ChangeLocomotionSystem`, so a new kind of command replaces the one before it. `Jump`
 * changes only the vertical speed and leaves the system in place.
 */
#include "characters/locomotion/character_locomotion.h"

#include "characters/character/character.h"
#include "characters/locomotion/seeking_systems.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"

namespace quorvel {

void CharacterLocomotion::Describe(TypeBuilder<CharacterLocomotion>& type) {
  using Self = CharacterLocomotion;
  type.Field("isControllable", &Self::isControllable)
      .Field("isBusy", &Self::isBusy)
      .Field("runSpeed", &Self::runSpeed)
      .Field("angularSpeed", &Self::angularSpeed)
      .Field("gravity", &Self::gravity)
      .Field("maxFallSpeed", &Self::maxFallSpeed)
      .Field("useGravity", &Self::useGravity)
      .Field("canRun", &Self::canRun)
      .Field("canJump", &Self::canJump)
      .Field("jumpForce", &Self::jumpForce)
      .Field("jumpTimes", &Self::jumpTimes)
      .Field("timeBetweenJumps", &Self::timeBetweenJumps)
      .Field("pushForce", &Self::pushForce)
      .Field("overrideFaceDirection", &Self::overrideFaceDirection)
      .Field("overrideFaceDirectionTarget", &Self::overrideFaceDirectionTarget)
      .Field("faceDirection", &Self::faceDirection)
      .Field("faceDirectionTarget", &Self::faceDirectionTarget)
      .Field("canUseNavigationMesh", &Self::canUseNavigationMesh);
}

void CharacterLocomotion::Setup(Character& owner) {
  // Starting from now keeps the first touch of the ground from counting as a landing after a long
  // fall. It also holds back the first jump for `timeBetweenJumps`.
  lastGroundTime = lastJumpTime = Time::PreciseNow();
  character = owner;
  characterController = owner.GetComponent<CharacterController>();
  if (!characterController) {
    // Half the height puts the capsule's base at the object's origin: a height of 2 gives a centre
    // at 1.
    characterController = owner.gameObject().AddComponent<CharacterController>(
        [](CharacterController& capsule) { capsule.center = kUp * capsule.height / 2.f; });
  }
  // The agent copies the capsule's size, so the capsule has to exist by now.
  GenerateNavmeshAgent();
  // This creates the first system, which `Update` and the direction getters rely on.
  SetDirectionalDirection(kZero);
}

void CharacterLocomotion::GenerateNavmeshAgent() {
  // Targets and following call this as well, so navigation that is switched on after `Setup` still
  // gets its agent.
  if (!canUseNavigationMesh || navmeshAgent) return;
  navmeshAgent = character->gameObject().GetOrAddComponent<NavMeshAgent>();
  navmeshAgent->updatePosition = navmeshAgent->updateRotation = navmeshAgent->updateUpAxis = false;
  navmeshAgent->radius = characterController->radius;
  navmeshAgent->height = characterController->height;
  navmeshAgent->acceleration = ACCELERATION;
}

void CharacterLocomotion::HaltAgent() {
  if (!navmeshAgent) return;
  // Stops the agent and takes the transform back from it, with the same flags as when it was
  // created.
  navmeshAgent->isStopped = true;
  navmeshAgent->updatePosition = navmeshAgent->updateRotation = navmeshAgent->updateUpAxis = false;
}

void CharacterLocomotion::Update() {
  // This copy keeps the system alive while it updates, since a command given during that update
  // may replace the current one.
  const std::shared_ptr<ILocomotionSystem> system = currentLocomotionSystem;
  const LOCOMOTION_SYSTEM previous = std::exchange(currentLocomotionType, system->Update());

  Vector3 velocity = characterController->Velocity();
  bool grounded = characterController->IsGrounded();
  if (currentLocomotionType == LOCOMOTION_SYSTEM::NavigationMeshAgent) {
    // The capsule's last velocity bridges the frame in which the agent takes over; after that it is stale.
    if (previous == currentLocomotionType || navmeshAgent->Velocity() != kZero) velocity = navmeshAgent->Velocity();
    // An agent counts as grounded except while it crosses an off-mesh link.
    grounded = !navmeshAgent->IsOnOffMeshLink();
  }
  UpdateVerticalSpeed(grounded);
  // `UpdateVerticalSpeed` has just renewed `lastGroundTime`, so the order matters. The allowance
  // keeps a brief loss of contact from showing as being airborne.
  UpdateCharacterState(velocity, Time::PreciseNow() - lastGroundTime < GROUND_TIME_OFFSET);
}

void CharacterLocomotion::UpdateVerticalSpeed(bool grounded) {
  if (useGravity) verticalSpeed += gravity * Time::Delta();
  if (grounded) {
    // Raised before the time is renewed and the speed is limited, so that listeners get the speed
    // of the fall. On steady ground only about one frame has passed, which is too short to count.
    if (Time::PreciseNow() - lastGroundTime > Time::Delta() + JUMP_COYOTE_TIME) character->onLand.Raise(verticalSpeed);
    jumpChain = 0;
    lastGroundTime = Time::PreciseNow();
    // Stops gravity from building up on the ground, yet lets the upward speed of a new jump
    // through.
    verticalSpeed = std::max(verticalSpeed, MAX_GROUND_VSPEED);
  }
  const float limit = std::abs(maxFallSpeed);
  // Only the side that gravity pulls towards is limited. With a gravity of -10 and a
  // `maxFallSpeed` of 50 or -50, a speed of -60 becomes -50, while a rising speed is untouched.
  verticalSpeed = gravity > 0 ? std::min(verticalSpeed, limit) : std::max(verticalSpeed, -limit);
}

void CharacterLocomotion::UpdateCharacterState(const Vector3& velocity, bool grounded) {
  const Vector3 local = character->transform().InverseTransformDirection(velocity);
  // `sidesSpeed` is an angle in radians, not a speed: 0 straight ahead and about 1.57 for motion
  // along local x. `verticalSpeed` here is taken from the measured velocity, not from the member
  // of that name.
  character->characterState = {.forwardSpeed = local,
                               .sidesSpeed = std::atan2(local.x, local.z),
                               .pivotSpeed = currentLocomotionSystem->pivotSpeed,
                               .isGrounded = grounded ? 1.f : 0.f,
                               .isSliding = currentLocomotionSystem->isSliding ? 1.f : 0.f,
                               .isDashing = currentLocomotionSystem->isDashing ? 1.f : 0.f,
                               .verticalSpeed = velocity.y,
                               .normal = terrainNormal};
}

int CharacterLocomotion::Jump(float force) {
  const double now = Time::PreciseNow();
  const bool grounded = characterController->IsGrounded() || now < lastGroundTime + JUMP_COYOTE_TIME;
  // A jump needs ground, recently left ground or jumps left in the chain. With `jumpTimes` at 2, a
  // chain of 1 allows one more in the air and a chain of 2 allows none.
  if (!canJump || !(grounded || jumpChain < jumpTimes) || now <= lastJumpTime + timeBetweenJumps) return -1;
  verticalSpeed = force;
  lastJumpTime = now;
  character->onJump.Raise(jumpChain);
  // Listeners get the jump's index from zero, and the caller gets the count including this jump,
  // or -1 if it was refused.
  return ++jumpChain;
}

template <class System>
System& CharacterLocomotion::ChangeLocomotionSystem() {
  // A system of the wanted kind is kept along with its state. Any other is dropped with whatever
  // it holds, such as an arrival callback.
  if (!dynamic_cast<System*>(currentLocomotionSystem.get())) currentLocomotionSystem = std::make_shared<System>(*this);
  return static_cast<System&>(*currentLocomotionSystem);
}

void CharacterLocomotion::Dash(const Vector3& direction, float impulse, float duration, float drag) {
  // Clears the wish to walk, so none is left over when the dash ends.
  SetDirectionalDirection(kZero);
  ChangeLocomotionSystem<LocomotionSystemDirectional>().Dash(direction, impulse, duration, drag);
}

void CharacterLocomotion::RootMovement(float impulse, float duration, float gravityInfluence,
                                       const AnimationCurve& forward, const AnimationCurve& sides,
                                       const AnimationCurve& vertical) {
  SetDirectionalDirection(kZero);
  ChangeLocomotionSystem<LocomotionSystemDirectional>().RootMovement(
      {impulse, duration, gravityInfluence, forward, sides, vertical});
}

void CharacterLocomotion::Teleport(const Vector3& position) {
  character->transform().SetPosition(position);
  // The agent keeps a position of its own, which has to be moved along with the transform.
  if (currentLocomotionType == LOCOMOTION_SYSTEM::NavigationMeshAgent) navmeshAgent->Warp(position);
}

void CharacterLocomotion::Teleport(const Vector3& position, const Quaternion& rotation) {
  Teleport(position);
  character->transform().SetRotation(rotation);
  // Also ends a walk to a target, since it switches to the directional system.
  SetDirectionalDirection(rotation * kForward);
  // Lets `GetMovementDirection` report the new heading before the next update.
  currentLocomotionSystem->movementDirection = rotation * kForward;
}

void CharacterLocomotion::ChangeHeight(float height) {
  characterController->height = height;
  // The centre moves with the height, so the capsule's base stays at the origin as in `Setup`.
  characterController->center = kUp * height / 2.f;
  if (navmeshAgent) navmeshAgent->height = height;
}

void CharacterLocomotion::SetIsControllable(bool controllable) {
  // Setting the same value again neither stops the character nor raises the event.
  if (std::exchange(isControllable, controllable) == controllable) return;
  // This also cancels a walk to a target, so control must be taken before the walk is ordered, as
  // `ActionCharacterMoveTo` does.
  if (!controllable) SetDirectionalDirection(kZero);
  // Raised last, when the new value is in place and a character without control has been told to
  // halt.
  character->onIsControllable.Raise(controllable);
}

Vector3 CharacterLocomotion::GetAimDirection() const { return currentLocomotionSystem->aimDirection; }
Vector3 CharacterLocomotion::GetMovementDirection() const { return currentLocomotionSystem->movementDirection; }

void CharacterLocomotion::SetDirectionalDirection(const Vector3& direction) {
  ChangeLocomotionSystem<LocomotionSystemDirectional>().desiredDirection = direction;
}

void CharacterLocomotion::SetTankDirection(const Vector3& direction, float rotationY) {
  LocomotionSystemTank& tank = ChangeLocomotionSystem<LocomotionSystemTank>();
  tank.desiredDirection = direction;
  tank.rotationY = rotationY;
}

void CharacterLocomotion::SetRotation(const Vector3& direction) {
  ChangeLocomotionSystem<LocomotionSystemRotation>().desiredDirection = direction;
}

void CharacterLocomotion::SetTarget(const Vector3& position, TargetRotation rotation, float stopThreshold,
                                    ArrivalCallback callback) {
  GenerateNavmeshAgent();
  ChangeLocomotionSystem<LocomotionSystemTarget>().SetTarget(position, rotation, stopThreshold, std::move(callback));
}

void CharacterLocomotion::SetTarget(const Ray& ray, LayerMask layerMask, TargetRotation rotation, float stopThreshold,
                                    ArrivalCallback callback) {
  // The switch happens even if the ray hits nothing, which ends steering by direction. On a miss
  // the callback is destroyed without being called.
  ChangeLocomotionSystem<LocomotionSystemTarget>();
  if (const auto hit = Physics::Raycast(ray, kInfinity, {layerMask, QueryTriggerInteraction::Ignore})) {
    SetTarget(hit->point, rotation, stopThreshold, std::move(callback));
  }
}

void CharacterLocomotion::Stop(TargetRotation rotation, ArrivalCallback callback) {
  // Stopping is a walk to where the character already stands, so the final rotation and the
  // callback are handled as for any other target.
  SetTarget(character->transform().Position(), rotation, 0, std::move(callback));
}

void CharacterLocomotion::FollowTarget(Handle<Transform> target, float minRadius, float maxRadius) {
  // Comes before the switch, so the agent is there when following begins, if navigation is
  // allowed.
  GenerateNavmeshAgent();
  ChangeLocomotionSystem<LocomotionSystemFollow>().SetFollow(target, minRadius, maxRadius);
}

}  // namespace quorvel
