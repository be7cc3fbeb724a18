/*
 * Drives a character through its frame and passes requests on to its parts. Each update goes to
 * the locomotion or, while the ragdoll is active, halts the agent instead, and the ragdoll itself
 * is updated late in the frame. Jumps and dashes go to the locomotion first, and the animator
 * hears of them only if they were taken. The animator and the ragdoll are optional, so they are
 * tested before use. Waking has to come first, as it finds the animator and sets up the
 * locomotion.
 */
#include "characters/character/character.h"

#include "characters/animation/character_animator.h"
#include "characters/rig/character_head_track.h"
#include "characters/rig/character_ragdoll.h"
#include "engine/physics/rigidbody.h"

namespace quorvel {
namespace {

// Heights of a contact's normal.
constexpr float kWallTolerance = 1e-4f;  ///< Nearer to 0 than this is an upright wall.
constexpr float kFlatGround = 0.99619f;  ///< Five degrees from up: what it stands on is not pushed.

}  // namespace

void CharacterSaveData::Describe(TypeBuilder<CharacterSaveData>& type) {
  type.Field("position", &CharacterSaveData::position).Field("rotation", &CharacterSaveData::rotation);
}

void Character::State::Describe(TypeBuilder<State>& type) {
  type.Field("forwardSpeed", &State::forwardSpeed)
      .Field("sidesSpeed", &State::sidesSpeed)
      .Field("pivotSpeed", &State::pivotSpeed)
      .Field("isGrounded", &State::isGrounded)
      .Field("isSliding", &State::isSliding)
      .Field("isDashing", &State::isDashing)
      .Field("verticalSpeed", &State::verticalSpeed)
      .Field("normal", &State::normal);
}

// The cast picks the Jump without arguments, as the name alone would be ambiguous.
void Character::Describe(TypeBuilder<Character>& type) {
  type.Field("characterLocomotion", &Character::characterLocomotion)
      .Field("save", &Character::save)
      .Field("onJump", &Character::onJump)
      .Field("onLand", &Character::onLand)
      .Field("onDash", &Character::onDash)
      .Field("onStep", &Character::onStep)
      .Field("onIsControllable", &Character::onIsControllable)
      .Reading("characterState", &Character::characterState)
      .Reading("isControllable", &Character::IsControllable)
      .Reading("isGrounded", &Character::IsGrounded)
      .Reading("isRagdoll", &Character::IsRagdoll)
      .Reading("motion", &Character::GetCharacterMotion)
      .Operation("Jump", static_cast<void (Character::*)()>(&Character::Jump));
}
QUORVEL_REGISTER(Character);

void Character::Awake() {
  GlobalID::Awake();
  CharacterAwake();
  RegisterForSaving();
}

void Character::CharacterAwake() {
  animator = GetComponent<CharacterAnimator>();
  characterLocomotion.Setup(*this);
  if (animator) animator->RequireModel();
  if (animator && animator->autoInitializeRagdoll) InitializeRagdoll();
  // Taken before Awake registers for saving, so ResetData returns to the pose at waking, whatever
  // a save applies later.
  initSaveData = GetSaveData();
}

void Character::Update() { IsRagdoll() ? characterLocomotion.HaltAgent() : characterLocomotion.Update(); }

void Character::LateUpdate() {
  if (IsRagdoll()) ragdoll->Update();
}

bool Character::IsRagdoll() const { return ragdoll && ragdoll->GetState() != CharacterRagdoll::State::Normal; }

void Character::SetRagdoll(bool active, bool autoStand) {
  if (ragdoll) ragdoll->Ragdoll(active, autoStand);
}

void Character::InitializeRagdoll() { ragdoll = std::make_shared<CharacterRagdoll>(*this); }

Handle<CharacterHeadTrack> Character::GetHeadTracker() const { return animator ? animator->GetHeadTracker() : nullptr; }

Character::Motion Character::GetCharacterMotion() const {
  // A capsule that is pressed onto the ground creeps by rounding errors.
  constexpr float kStandingSpeed = 0.01f;
  const float speed = Length(characterState.forwardSpeed);
  if (speed < kStandingSpeed) return Motion::Idle;
  // With a runSpeed of 4, a speed of 3 is Running and 2 is still Walking. Without canRun it is
  // Walking however fast it goes.
  return characterLocomotion.canRun && speed > characterLocomotion.runSpeed / 2 ? Motion::Running : Motion::Walking;
}

void Character::Jump() {
  if (IsRagdoll()) return;
  // A negative chain means that the jump was refused, so nothing is animated.
  const int chain = characterLocomotion.Jump();
  if (chain >= 0 && animator) animator->Jump(chain);
}

void Character::Jump(float force) {
  if (IsRagdoll()) return;
  // Animated as the jump off the ground, whatever chain comes back.
  if (characterLocomotion.Jump(force) >= 0 && animator) animator->Jump(0);
}

bool Character::Dash(const Vector3& direction, float impulse, float duration, float drag) {
  if (characterLocomotion.isBusy) return false;
  characterLocomotion.Dash(direction, impulse, duration, drag);
  if (animator) animator->Dash();
  onDash.Raise();
  return true;
}

void Character::OnControllerColliderHit(const ControllerColliderHit& hit) {
  if (characterLocomotion.pushForce <= 0) return;
  if (hit.normal.y > kWallTolerance) characterLocomotion.terrainNormal = hit.normal;
  // A slope of 60 degrees has a normal of height 0.5, so it sets the terrain normal and is pushed
  // as well. An upright wall is only pushed, and a surface that faces down is neither. The zero
  // test guards the division below.
  if (hit.normal.y < -kWallTolerance || hit.normal.y > kFlatGround || Time::FixedDelta() == 0) return;

  const Handle<Rigidbody> body = hit.collider.AttachedRigidbody();
  if (!body || body->isKinematic) return;
  const Vector3 velocity = characterLocomotion.characterController->Velocity();
  // Dividing by the step makes up for the force lasting just one: velocity 2 with pushForce 1.5
  // and a step of 0.02 gives 150, an impulse of 3.
  body->AddForceAtPosition(velocity * characterLocomotion.pushForce / Time::FixedDelta(), hit.point);
}

}  // namespace quorvel
