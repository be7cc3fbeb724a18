#pragma once

#include "characters/camera/camera_motor.h"
#include "core/actions/action.h"

namespace quorvel {

/// An action on the main motor or on a chosen one.
class MotorAction : public IAction {
public:
  bool mainCameraMotor = false;
  Handle<CameraMotor> cameraMotor;

  static void Describe(TypeBuilder<MotorAction>& type);

protected:
  MotorAction() = default;

  Handle<CameraMotor> ChosenMotor() const { return mainCameraMotor ? *CameraMotor::MAIN_MOTOR : cameraMotor; }

  /// Empty when there is no motor, or it is of another kind.
  template <class Behaviour>
  Handle<Behaviour> Chosen() const {
    const Handle<CameraMotor> motor = ChosenMotor();
    return motor ? motor->cameraMotorType.As<Behaviour>() : nullptr;
  }
};

/// Sets fields of a motor of one kind, at once.
template <class Behaviour>
class RetuneMotorAction : public MotorAction {
public:
  bool InstantExecute(const ActionContext&) final {
    if (const Handle<Behaviour> motor = Chosen<Behaviour>()) Retune(*motor);
    return true;
  }

private:
  virtual void Retune(Behaviour& motor) = 0;
};

}  // namespace quorvel
