/*
 * Drives the model of a character from the character's movement. `Awake` finds or makes the model
 * and builds the animation graph on it; each `Update` then adds the missing companion components,
 * advances the overlays, turns the model and writes the smoothed parameters. `Jump`, `Dash` and
 * `OnLand` reach into the same parameters between frames. Nearly everything hangs on `animator`,
 * which is empty without a model, and `ChangeModel` has to renew all handles that point to the old
 * one.
 */
#include "characters/animation/character_animator.h"

#include "characters/animation/character_animator_events.h"
#include "characters/character/character.h"
#include "characters/rig/character_attachments.h"
#include "characters/rig/character_foot_ik.h"
#include "characters/rig/character_hand_ik.h"
#include "characters/rig/character_head_track.h"
#include "characters/rig/character_ragdoll.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/instantiate.h"

namespace quorvel {
namespace {

constexpr char EXC_NO_CHARACTER[] = "No CharacterNavigatorController found on gameObject";
constexpr char EXC_NO_ANIMATOR[] = "No Animator attached to CharacterNavigationAnimator";

constexpr float NORMAL_SMOOTH = 0.1f;
constexpr float MAX_LAND_FORCE_SPEED = -10;
constexpr float FLOAT_ERROR_MARGIN = 0.01f;
constexpr float kYawSmooth = 1;

constexpr ParameterId kMoveForward("MoveForward"), kMoveSides("MoveSides"), kTurnSpeed("TurnSpeed");
constexpr ParameterId kMovement("Movement"), kVerticalSpeed("VerticalSpeed"), kRunSpeed("RunSpeed");
constexpr ParameterId kIsGrounded("IsGrounded"), kIsSliding("IsSliding"), kIsDashing("IsDashing");
constexpr ParameterId kNormalX("NormalX"), kNormalY("NormalY"), kNormalZ("NormalZ");
constexpr ParameterId kJump("Jump"), kJumpChain("JumpChain"), kLand("Land"), kLandForce("LandForce");
constexpr ParameterId kTimeScale("TimeScale");

}  // namespace

float CharacterAnimator::AnimFloat::Get(float target, float smooth) {
  // The first call starts on the target, so a parameter does not climb from 0 when the model
  // appears.
  if (!setup) Set(target);
  value = SmoothDamp(value, target, velocity, smooth, Time::Delta());
  // Cuts off the long tail of the smoothing: 0.008 becomes exactly 0.
  if (std::abs(value) < FLOAT_ERROR_MARGIN) value = 0;
  return value;
}

void CharacterAnimator::Describe(TypeBuilder<CharacterAnimator>& type) {
  type.Field("animator", &CharacterAnimator::animator)
      .Field("model", &CharacterAnimator::model)
      .Field("defaultState", &CharacterAnimator::defaultState)
      .Field("useFootIK", &CharacterAnimator::useFootIK)
      .Field("footLayerMask", &CharacterAnimator::footLayerMask)
      .Field("useHandIK", &CharacterAnimator::useHandIK)
      .Field("useSmartHeadIK", &CharacterAnimator::useSmartHeadIK)
      .Field("useProceduralLanding", &CharacterAnimator::useProceduralLanding)
      .Field("autoInitializeRagdoll", &CharacterAnimator::autoInitializeRagdoll)
      .Field("ragdollMass", &CharacterAnimator::ragdollMass)
      .Field("stableTimeout", &CharacterAnimator::stableTimeout)
      .Field("standFaceDown", &CharacterAnimator::standFaceDown)
      .Field("standFaceUp", &CharacterAnimator::standFaceUp)
      .Field("timeScaleCoefficient", &CharacterAnimator::timeScaleCoefficient)
      .Reading("states", [](CharacterAnimator& self) { return self.characterAnimation.StateCount(); })
      .Reading("gestures", [](CharacterAnimator& self) { return self.characterAnimation.GestureCount(); })
      .Operation("SetVisibility", &CharacterAnimator::SetVisibility)
      .Operation("SetStiffBody", &CharacterAnimator::SetStiffBody)
      .Operation("StopGesture", &CharacterAnimator::StopGesture);
}
QUORVEL_REGISTER(CharacterAnimator);

void CharacterAnimator::Awake() {
  character_ = GetComponent<Character>();
  // Has to run before the test below, because it may be what fills `animator`.
  RequireModel();
  if (!animator) return;
  // `Setup` raises an error when the chosen source yields no controller and it holds none from
  // before.
  characterAnimation.Setup(*animator,
                           defaultState ? defaultState->GetRuntimeAnimatorController() : animator->controller);
}

void CharacterAnimator::Start() {
  if (character_) character_->onLand.Listen(*this, &CharacterAnimator::OnLand);
}

// A limp model is no child of its character, so it has to be taken along by hand: into a pool, and out again standing.
void CharacterAnimator::OnDisable() {
  // A model that is still a child goes inactive together with its character and stops here. What
  // gets past is a detached model that is still active though its character is not.
  if (gameObject().ActiveInHierarchy() || !animator || !animator->gameObject().ActiveInHierarchy()) return;
  hidLimpModel_ = character_ && character_->IsRagdoll();
  if (hidLimpModel_) SetVisibility(false);
}

void CharacterAnimator::OnEnable() {
  // Clears the flag as it reads it, so each hiding is undone once, and a model hidden through
  // `SetVisibility` stays hidden.
  if (!std::exchange(hidLimpModel_, false)) return;
  // Comes before the model is shown, so that it does not appear limp.
  if (character_) character_->ragdoll->Reset();
  SetVisibility(true);
}

void CharacterAnimator::OnDestroy() {
  // A detached model would outlive its character. When the animator sits on this very object, that
  // object is already being destroyed.
  if (animator && &animator->gameObject() != &gameObject()) Destroy(animator->gameObject());
}

void CharacterAnimator::Update() {
  // Without them there is nothing to drive, which is said once.
  const bool complete = TryStep(*this, [&] {
    if (!character_) throw Error(EXC_NO_CHARACTER);
    if (!animator) throw Error(EXC_NO_ANIMATOR);
  });
  // While the model is hidden nothing below runs, so weights and parameters stay as they are until
  // it is shown again.
  if (!complete || !animator->gameObject().ActiveInHierarchy()) return;

  // Repeated each frame because `ChangeModel` empties the handles; whatever is already there is
  // kept.
  AddCompanions();
  characterAnimation.Update();
  // Advances even while the model is limp, so the extra rotation is up to date when turning
  // resumes.
  const Vector3 angles = rotation_.Update();
  if (!character_->IsRagdoll()) TurnModel(angles);
  if (defaultState) WriteParameters(angles.y);
}

void CharacterAnimator::LateUpdate() {
  if (overrideLateUpdate) {
    overrideLateUpdate();
  } else if (stiffBody_ && animator && animator->IsHuman() && !(character_ && character_->IsRagdoll())) {
    StiffenBody();
  }
}

void CharacterAnimator::AddCompanions() {
  GameObject& body = animator->gameObject();
  if (!animEvents_) animEvents_ = body.GetOrAddComponent<CharacterAnimatorEvents>();
  GetCharacterAttachments();
  if (!animator->IsHuman()) return;
  if (useFootIK && !footIK_) footIK_ = body.GetOrAddComponent<CharacterFootIK>();
  GetCharacterHandIK();
  // The flag is tested here because `GetHeadTracker` does not look at it: a direct call makes a
  // tracker even with the flag off. `GetCharacterHandIK` tests its own flag.
  if (useSmartHeadIK) GetHeadTracker();
}

void CharacterAnimator::TurnModel(const Vector3& angles) {
  Transform& body = animator->transform();
  // An animator on the character's own object is left alone, since turning it would turn the
  // character. The second test spares a write when no turn is asked for and none is in place.
  if (&body == &transform() || (angles == kZero && body.LocalRotation() == kIdentity)) return;
  // Only the yaw is smoothed a second time; pitch and roll are taken as `rotation_` gives them.
  const float yaw = SmoothDampAngle(body.LocalEulerAngles().y, angles.y, rotationVelocity_, kYawSmooth, Time::Delta());
  body.SetLocalRotation(Euler(angles.x, yaw, angles.z));
}

void CharacterAnimator::WriteParameters(float extraYaw) {
  const Character::State& state = character_->characterState;
  const float runSpeed = character_->characterLocomotion.runSpeed;
  // The test on `runSpeed` also guards the division below.
  const bool moves = character_->Enabled() && !character_->IsRagdoll() &&
                     Length(state.forwardSpeed) >= FLOAT_ERROR_MARGIN && std::abs(runSpeed) >= FLOAT_ERROR_MARGIN;
  // Speed as a share of the run speed, seen from the turned model: 2 m/s at a run speed of 4 gives
  // 0.5. Taking out the extra yaw makes the feet match the real direction: with the model turned
  // by 90 degrees, running straight ahead becomes a purely sideways movement.
  const Vector3 velocity = moves ? AngleAxis(-extraYaw, kUp) * state.forwardSpeed / runSpeed : kZero;
  // In the character's own space, so a slope reads the same whichever way the character faces in
  // relation to it. In the air the ground counts as level.
  const Vector3 normal = character_->IsGrounded() ? transform().InverseTransformDirection(state.normal) : kUp;

  Animator& out = *animator;
  out.SetFloat(kMoveForward, moveForward_.Get(velocity.z, 0.1f));
  out.SetFloat(kMoveSides, moveSides_.Get(velocity.x, 0.2f));
  out.SetFloat(kTurnSpeed, turnSpeed_.Get(state.pivotSpeed, 0.1f));
  out.SetFloat(kMovement, movement_.Get(Length(Flat(velocity)), 0.1f));
  // The flags are written as floats that glide between 0 and 1, so a blend can follow them without
  // a jump.
  out.SetFloat(kIsGrounded, isGrounded_.Get(state.isGrounded, 0.1f));
  out.SetFloat(kIsSliding, isSliding_.Get(state.isSliding, 0.1f));
  out.SetFloat(kIsDashing, isDashing_.Get(state.isDashing, 0.05f));
  out.SetFloat(kVerticalSpeed, verticalSpeed_.Get(state.verticalSpeed, 0.2f));
  // The target is always 0: `OnLand` sets the force, and it dies away from there.
  out.SetFloat(kLandForce, landForce_.Get(0, 2));
  out.SetFloat(kNormalX, normalX_.Get(normal.x, NORMAL_SMOOTH));
  out.SetFloat(kNormalY, normalY_.Get(normal.y, NORMAL_SMOOTH));
  out.SetFloat(kNormalZ, normalZ_.Get(normal.z, NORMAL_SMOOTH));
  out.SetFloat(kTimeScale, Time::Scale() * timeScaleCoefficient);
  // In the model's own metres, so that a gait can be played at the pace at which its feet hold still.
  const float scale = out.transform().LossyScale().z;
  // A run speed of 4 on a model of scale 2 gives 2, and on one of scale 0.5 it gives 8. A scale of
  // 0 or less gives 0 in place of a division.
  out.SetFloat(kRunSpeed, scale > 0 ? std::abs(runSpeed) / scale : 0);
}

// Needs a humanoid, which `LateUpdate` checks, as spine and hips are used without a test. With
// hips H and spine S, the two together become H * S * inverse(H), so a spine without a turn of its
// own cancels that of the hips. The bones above are set straight and simply follow the spine.
void CharacterAnimator::StiffenBody() {
  using enum HumanBodyBones;
  Transform& spine = *animator->GetBoneTransform(Spine);
  spine.SetLocalRotation(spine.LocalRotation() * Inverse(animator->GetBoneTransform(Hips)->LocalRotation()));
  for (const HumanBodyBones bone : {Chest, UpperChest, Neck}) {
    if (const Handle<Transform> found = animator->GetBoneTransform(bone)) found->SetLocalRotation(kIdentity);
  }
}

void CharacterAnimator::Jump(int jumpChain) {
  if (!animator) return;
  // Set ahead of the trigger, so the chain number is in place when the jump is taken up.
  animator->SetInteger(kJumpChain, jumpChain);
  animator->SetTrigger(kJump);
}

// Jumps to 1 without smoothing, so that even a short dash shows in full. `WriteParameters` then
// eases the value towards the character's own flag.
void CharacterAnimator::Dash() { isDashing_.Set(1); }

void CharacterAnimator::OnLand(float verticalSpeed) {
  if (!useProceduralLanding || !animator) return;
  // Without a default state no parameter is driven, but the model's own controller still hears of the landing.
  if (defaultState) {
    // The force grows with the speed of the fall: landing at -5 gives 0.5, at -10 it gives 1.
    landForce_.Set(InverseLerp(0, MAX_LAND_FORCE_SPEED, verticalSpeed));
    // Written here as well, because the trigger below would otherwise go out with the force of the
    // last `Update`.
    animator->SetFloat(kLandForce, landForce_.value);
  }
  animator->SetTrigger(kLand);
}

void CharacterAnimator::SetRotation(const Quaternion& rotation) {
  const Vector3 angles = EulerAngles(rotation);
  SetRotationPitch(angles.x);
  SetRotationYaw(angles.y);
  SetRotationRoll(angles.z);
}

void CharacterAnimator::SetVisibility(bool visible) {
  if (animator) animator->gameObject().SetActive(visible);
}

Handle<CharacterAttachments> CharacterAnimator::GetCharacterAttachments() {
  if (!attachments_ && animator) {
    attachments_ = animator->gameObject().GetOrAddComponent<CharacterAttachments>();
    // Runs once for each model, when this class first takes hold of the component.
    attachments_->Setup(*animator);
  }
  return attachments_;
}

Handle<CharacterHeadTrack> CharacterAnimator::GetHeadTracker() {
  if (!headTrack_ && animator && animator->IsHuman()) {
    headTrack_ = animator->gameObject().GetOrAddComponent<CharacterHeadTrack>();
  }
  return headTrack_;
}

Handle<CharacterHandIK> CharacterAnimator::GetCharacterHandIK() {
  if (!handIK_ && useHandIK && animator && animator->IsHuman()) {
    handIK_ = animator->gameObject().GetOrAddComponent<CharacterHandIK>();
  }
  return handIK_;
}

Transform& CharacterAnimator::GetHeadTransform() const {
  const Handle<Transform> head = animator ? animator->GetBoneTransform(HumanBodyBones::Head) : nullptr;
  return head ? *head : transform();
}

void CharacterAnimator::RequireModel() {
  if (!animator && model) AddModel(*model);
}

void CharacterAnimator::AddModel(const GameObject& prefabModel) {
  const Handle<GameObject> copy = Instantiate(prefabModel, transform().Position(), transform().Rotation(), transform());
  copy->name = prefabModel.name;
  copy->transform().SetLocalPosition(kZero);
  copy->transform().SetLocalRotation(kIdentity);
  // Looks only at the root of the copy. It leaves `animator` empty when there is none, so callers
  // test it again.
  animator = copy->GetComponent<Animator>();
}

void CharacterAnimator::ChangeModel(const GameObject& prefabModel) {
  // Done while the old model still exists.
  if (character_ && character_->ragdoll) character_->ragdoll->Reset();
  const Handle<Animator> old = animator;
  const Handle<CharacterAttachments> carried = attachments_;
  // Read before the old model goes. With a default state it stays empty, and `Setup` then keeps
  // the base controller it already has.
  const Handle<AnimatorController> controller = old && !defaultState ? old->controller : nullptr;
  if (old) Destroy(old->gameObject());
  // They live until the end of the frame, but belong to the old model.
  animEvents_ = {};
  attachments_ = {};
  headTrack_ = {};
  footIK_ = {};
  handIK_ = {};

  AddModel(prefabModel);
  if (!animator) return;
  characterAnimation.Setup(*animator, controller);
  // Follows `AddModel`, since the ragdoll has to be built on the new model.
  if (autoInitializeRagdoll && character_) character_->InitializeRagdoll();

  if (!carried) return;
  // The old component can still be read because it lives until the end of the frame. Entries whose
  // instance is gone are left out; the others are attached anew from their prefab, at the same
  // bone and offset.
  for (const auto& [bone, list] : carried->attachments) {
    for (const CharacterAttachments::Attachment& one : list) {
      if (one.instance) GetCharacterAttachments()->Attach(bone, one.prefab, one.locPosition, one.locRotation);
    }
  }
}

}  // namespace quorvel
