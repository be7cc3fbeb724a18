#include "characters/camera/steered_motor.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

/// On an on-screen control whose thumb turns the camera too, as it must to aim while it shoots.
class TurnsCamera final : public Component {};
QUORVEL_REGISTER(TurnsCamera);

/// A thumb that came down on the stick or a button belongs to that, wherever it strays.
bool HoldsControl(const Touch& touch) {
  const PointerEventData* event = StandaloneInputModule::LastPointerEvent(touch.fingerId);
  const Handle<GameObject> pressed = event ? event->pointerPressRaycast.gameObject : nullptr;
  if (pressed && pressed->GetComponentInParent<TurnsCamera>()) return false;
  return pressed && (pressed->FindInParent(kindOf<IPointerDownHandler>) || pressed->FindInParent(kindOf<IDragHandler>));
}

Vector2 ReadDrag() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Moved && SteeredMotor::MOBILE_RECT.Contains(touch.position / Screen::Size()) &&
        !HoldsControl(touch)) {
      return touch.deltaPosition / Screen::Size() * 10.f;
    }
  }
  return {};
}

}  // namespace

void SteeredMotor::Describe(TypeBuilder<SteeredMotor>& type) {
  type.Field("sensitivity", &SteeredMotor::sensitivity);
  type.Field("maxPitch", &SteeredMotor::maxPitch);
  type.Reading("targetRotationX", &SteeredMotor::targetRotationX);
  type.Reading("targetRotationY", &SteeredMotor::targetRotationY);
}

bool SteeredMotor::Steer(MouseSteering mode) {
  const Vector2 input = Input::IsMobile() ? ReadDrag() : ReadMouse(mode);
  if (input == Vector2(0)) return false;
  const Vector2 turn = input * sensitivity.GetValue(gameObject()) * Time::Scale();
  targetRotationX += turn.x;
  targetRotationY += turn.y;
  return true;
}

Vector2 SteeredMotor::ReadMouse(MouseSteering mode) {
  if (mode != MouseSteering::MouseMove && !Input::GetMouseButton(static_cast<int>(mode) - 1)) return {};
  const Vector2 motion(Input::GetAxisRaw(INPUT_MOUSE_X), Input::GetAxisRaw(INPUT_MOUSE_Y));
  if (cursorLock == Cursor::GetLockMode() || Approximately(motion.x + motion.y, 0)) return motion;
  // Locking or freeing the pointer makes it jump.
  cursorLock = Cursor::GetLockMode();
  return {};
}

void SteeredMotor::LimitAngles() {
  targetRotationX = std::fmod(targetRotationX, 360.f);
  targetRotationY = Clamp(std::fmod(targetRotationY, 360.f), -maxPitch / 2, maxPitch / 2);
}

QUORVEL_REGISTER(SteeredMotor);

}  // namespace quorvel
