/*
 * Turns input into movement for the character that the player steers. While it is controllable,
 * each update picks one reader by `inputType`. The stick and axis readers pass their input through
 * `ComputeMovement`, which eases the shared `direction`, and hand the result to
 * `characterLocomotion`. The pointer readers leave `direction` alone and set a point to walk to
 * instead. Without control the smoothed stick is held at zero, and the base update runs last in
 * either case.
 */
#include "characters/character/player_character.h"

#include "characters/character/touch_stick.h"
#include "core/services/database_general.h"
#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace quorvel {
namespace {

constexpr std::string_view AXIS_H = "Horizontal";
constexpr std::string_view AXIS_V = "Vertical";
constexpr std::string_view ERR_NOCAM = "No Main Camera found.";

/// Of the stick and of its smoothed value; below it both are at rest.
constexpr float kDeadZoneSquared = 0.05f;
/// Metres. Nearer than this, the pointer is on the player.
constexpr float kPointerReached = 0.05f;

/// Whether the mouse, or a finger that has just come down, is on the interface.
bool IsUIConstrained() {
  const Handle<EventSystemManager> events = EventSystemManager::Instance();
  bool constrained = events->IsPointerOverUI();
  for (const Touch& touch : Input::Touches()) {
    // Only a finger's first frame counts here, so one that came down elsewhere may slide over the
    // interface without blocking the walk.
    constrained |= touch.phase == TouchPhase::Began && events->IsPointerOverUI(touch.fingerId);
  }
  return constrained;
}

}  // namespace

void PlayerCharacter::Describe(TypeBuilder<PlayerCharacter>& type) {
  type.Field("inputType", &PlayerCharacter::inputType)
      .Field("mouseButtonMove", &PlayerCharacter::mouseButtonMove)
      .Field("mouseLayerMask", &PlayerCharacter::mouseLayerMask)
      .Field("invertAxis", &PlayerCharacter::invertAxis)
      .Field("jumpKey", &PlayerCharacter::jumpKey)
      .Field("useAcceleration", &PlayerCharacter::useAcceleration)
      .Field("acceleration", &PlayerCharacter::acceleration)
      .Field("deceleration", &PlayerCharacter::deceleration)
      .Field("forceDisplayTouchstick", &PlayerCharacter::forceDisplayTouchstick);
}
QUORVEL_REGISTER(PlayerCharacter);

void PlayerCharacter::Awake() {
  CharacterAwake();
  // Entering a scene leaves the player where it is placed; only loading a game moves it.
  RegisterForSaving(/*limitOnLoad=*/true);
  // `TargetCharacter` and `TouchStickManager` find the player through this hook.
  gameObject().GetOrAddComponent<HookPlayer>();
  if (const std::optional<SaveData> pose = std::exchange(*ON_LOAD_SCENE_DATA, std::nullopt)) OnLoad(*pose);
}

void PlayerCharacter::Update() {
  if (IsControllable()) {
    UpdateInput();
    if (Input::GetKeyDown(jumpKey)) Jump();
  } else {
    // Without this, the deflection from before control was lost would still be there when it comes
    // back.
    ForceDirection(kZero);
  }
  Character::Update();
}

void PlayerCharacter::ForceDirection(const Vector3& forceDirection) {
  direction = forceDirection;
  // A leftover velocity would make the next `SmoothDamp` carry on the old motion from the forced
  // value.
  directionVelocity = kZero;
}

Handle<Camera> PlayerCharacter::GetMainCamera() {
  // The hook's camera is not cached, so a newly hooked one is used at once. The searches below run
  // only while the cache is empty.
  if (const Handle<Camera> hooked = HookCamera::Get<Camera>()) return hooked;
  if (!cacheCamera) cacheCamera = Camera::Main();
  if (!cacheCamera) cacheCamera = FindComponent<Camera>();
  if (!cacheCamera) LogErrorOnce(*this, ERR_NOCAM);
  return cacheCamera;
}

void PlayerCharacter::UpdateInput() {
  switch (inputType) {
    case INPUT_TYPE::PointAndClick: return UpdateInputPointClick();
    case INPUT_TYPE::Directional: return UpdateInputDirectional();
    case INPUT_TYPE::FollowPointer: return UpdateInputFollowPointer();
    case INPUT_TYPE::SideScrollX: return UpdateInputSideScroll(kRight);
    case INPUT_TYPE::SideScrollZ: return UpdateInputSideScroll(kForward);
    case INPUT_TYPE::TankControl: return UpdateInputTank();
  }
}

void PlayerCharacter::UpdateInputDirectional() {
  const Vector2 stick = ReadTouchStick().value_or(Vector2(Input::GetAxisRaw(AXIS_H), Input::GetAxisRaw(AXIS_V)));
  // The smoothed stick stays relative to the camera and is turned by the yaw afterwards, so
  // turning the camera turns the walk without any easing. Leaving out the pitch keeps the
  // direction level.
  ComputeMovement({stick.x, 0, stick.y});
  if (const Handle<Camera> camera = GetMainCamera()) {
    characterLocomotion.SetDirectionalDirection(AngleAxis(camera->transform().EulerAngles().y, kUp) * direction);
  }
}

void PlayerCharacter::UpdateInputTank() {
  const std::optional<Vector2> stick = ReadTouchStick();
  ComputeMovement(stick ? kForward * stick->y : transform().Forward() * Input::GetAxisRaw(AXIS_V));
  // The sideways part turns the character, and does not go through the easing.
  characterLocomotion.SetTankDirection(direction, stick ? stick->x : Input::GetAxis(AXIS_H));
}

void PlayerCharacter::UpdateInputSideScroll(const Vector3& axis) {
  // Read before the camera is checked, because reading also updates whether the stick is shown.
  const std::optional<Vector2> stick = ReadTouchStick();
  if (!GetMainCamera()) return;
  ComputeMovement(axis * (stick ? stick->x : Input::GetAxis(AXIS_H)));
  // The product keeps or flips the sign, and the length restores the size. On the X axis, a
  // `direction` of -0.5 gives -1 * 0.5 = -0.5, or 0.5 when inverted.
  characterLocomotion.SetDirectionalDirection(Normalized(direction * (invertAxis ? -axis : axis)) * Length(direction));
}

void PlayerCharacter::UpdateInputPointClick() {
  if (IsUIConstrained() || !Input::GetMouseButtonDown(static_cast<int>(mouseButtonMove))) return;
  if (const Handle<Camera> camera = GetMainCamera()) {
    characterLocomotion.SetTarget(camera->ScreenPointToRay(Input::MousePosition()), mouseLayerMask);
  }
}

void PlayerCharacter::UpdateInputFollowPointer() {
  // Unlike a click, a held button counts in every frame, so the target is renewed as the pointer
  // moves.
  if (IsUIConstrained() || !Input::GetMouseButton(static_cast<int>(mouseButtonMove))) return;
  const Handle<Camera> camera = GetMainCamera();
  if (!camera) return;
  const Vector3 position = transform().Position();
  const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
  // The pointer is projected onto the level plane through the player's position, so no collider is
  // needed. There is no distance when the ray misses that plane.
  const std::optional<float> distance = ray.DistanceToPlane(position, kUp);
  if (distance && Distance(position, ray.GetPoint(*distance)) >= kPointerReached) {
    // The target is at most one metre away: a pointer 10 metres off gives a point 1 metre off.
    // Letting go therefore leaves no more than that to walk.
    characterLocomotion.SetTarget(MoveTowards(position, ray.GetPoint(*distance), 1));
  }
}

std::optional<Vector2> PlayerCharacter::ReadTouchStick() const {
  const bool isForced =
      *TouchStickManager::FORCE_USAGE || forceDisplayTouchstick || DatabaseGeneral::Load()->forceDisplayInEditor;
  // Nothing sends the caller to the axes, whereas a zero vector means a stick at rest and the axes
  // are ignored.
  if (!Input::IsMobile() && !isForced) return std::nullopt;
  return TouchStickManager::Instance()->GetDirection(*this);
}

void PlayerCharacter::ComputeMovement(const Vector3& target) {
  const float rate = Approximately(target, kZero) ? deceleration : acceleration;
  if (!useAcceleration) {
    direction = target;
  } else if (rate > 0) {
    // The easing time is the inverse of the rate: an acceleration of 4 eases over 1/4 second, a
    // deceleration of 2 over 1/2. A rate of zero never gets here, so nothing divides by it, and
    // `direction` stays as it is.
    direction = SmoothDamp(direction, target, directionVelocity, 1 / rate, Time::Delta(), rate);
  }
  // The limit is a length of about 0.22. Both must be below it: testing `direction` alone would
  // reset each small first step from rest, and the character would never start.
  if (LengthSquared(target) < kDeadZoneSquared && LengthSquared(direction) < kDeadZoneSquared) direction = kZero;
}

}  // namespace quorvel
