#pragma once

#include "characters/camera/camera_motor.h"
#include "core/variables/properties.h"
#include "engine/math/shapes.h"
#include "engine/window/cursor.h"

namespace quorvel {

/// When the mouse turns the view.
enum class MouseSteering { MouseMove, HoldLeftMouse, HoldRightMouse, HoldMiddleMouse };

/// A motor that the player turns with the mouse, or with a drag on a touch screen. It does its own smoothing.
class SteeredMotor : public ICameraMotorType {
public:
  static constexpr std::string_view INPUT_MOUSE_X = "Mouse X";
  static constexpr std::string_view INPUT_MOUSE_Y = "Mouse Y";
  static constexpr std::string_view INPUT_MOUSE_W = "Mouse ScrollWheel";
  /// Where a drag counts, in fractions of the screen.
  static constexpr Rect MOBILE_RECT{0.5f, 0, 0.5f, 1};

  /// Degrees of yaw and pitch for ten pixels of the mouse, or for a drag over a tenth of the screen.
  Vector2Property sensitivity;
  float maxPitch = 120;  ///< The whole range, in degrees.

  float targetRotationX = 0;  ///< The wished yaw.
  float targetRotationY = 0;  ///< The wished pitch; positive raises the view.

  static void Describe(TypeBuilder<SteeredMotor>& type);

  bool UseSmoothPosition() const final { return false; }
  bool UseSmoothRotation() const final { return false; }

protected:
  explicit SteeredMotor(float defaultSensitivity) : sensitivity(Vector2(defaultSensitivity)) {}

  /// Adds this frame's input to the wished angles, and tells whether there was any.
  bool Steer(MouseSteering mode);
  void LimitAngles();

  CursorLockMode cursorLock = CursorLockMode::None;  ///< As last seen.

private:
  Vector2 ReadMouse(MouseSteering mode);
};

}  // namespace quorvel
