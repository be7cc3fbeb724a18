/*
 * Turns a menu character with the mouse and lets it look at a target. Enabling records the rest
 * rotation, which is restored on disabling and, after a delay, on release of the mouse. The
 * look-at runs apart from this in the animator's callback and takes its weight from the current
 * yaw.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"

namespace quorvel {

/// A menu character that can be turned by dragging its collider, turns back by itself, and looks at a target.
/// Its rotation is relative to its parent, so the stand may move.
class MainMenuCharIK final : public Component, public IMouseListener, public IAnimatorIKListener {
public:
  // Degrees for one unit of the mouse axis, with no frame time involved: an axis value of 0.1
  // turns the character by 9 degrees, against the sign of the axis.
  float degreesPerSecond = 90;
  bool canRotate = false;
  bool enableIK = false;
  Handle<Transform> LookAtTarget;
  float LookatWeight = 0;

  static void Describe(TypeBuilder<MainMenuCharIK>& type) {
    using Self = MainMenuCharIK;
    type.Field("degreesPerSecond", &Self::degreesPerSecond)
        .Field("canRotate", &Self::canRotate)
        .Field("enableIK", &Self::enableIK)
        .Field("LookAtTarget", &Self::LookAtTarget)
        .Field("LookatWeight", &Self::LookatWeight)
        .Reading("mainRotationDelta", &Self::Yaw);
  }

  void OnEnable() override {
    // A rest rotation other than identity is recorded once and kept when the component is enabled
    // again.
    if (_rot == kIdentity) _rot = transform().LocalRotation();
  }

  void OnDisable() override {
    return_.Stop();
    transform().SetLocalRotation(_rot);
  }

  void Start() override {
    anim = GetComponent<Animator>();
    startYaw_ = Yaw();
  }

  // Ends a pending or running return, which would otherwise pull against the drag.
  void OnMouseDown() override { return_.Stop(); }
  void OnMouseUp() override { return_ = StartRoutine(TurnBack()); }

  void OnMouseDrag() override {
    if (!canRotate) return;
    transform().Rotate(AngleAxis(Input::GetAxis("Mouse X") * degreesPerSecond * -kDegToRad, kUp), Space::World);
  }

  void OnAnimatorIK(int) override {
    if (!enableIK || !LookAtTarget || !anim) return;
    // DeltaAngle copes with the wrap at 360: from 350 to 20 is 30 degrees, which still faces
    // front.
    const bool facesFront = std::abs(DeltaAngle(startYaw_, Yaw())) < kLookRange;
    // Moves by a fixed step per callback, so going from 0 to 1 takes about 40 calls.
    LookatWeight = MoveTowards(LookatWeight, facesFront ? 1 : 0.25f, kLookWeightStep);
    anim->SetLookAtPosition(LookAtTarget->Position());
    anim->SetLookAtWeight(LookatWeight);
  }

private:
  static constexpr float kLookRange = 60;  ///< Degrees to either side.
  static constexpr float kLookWeightStep = 0.025f;
  static constexpr float kReturnDelay = 2;
  static constexpr float kReturnSeconds = 0.8f;

  float Yaw() const { return transform().LocalEulerAngles().y; }

  Routine TurnBack() {
    co_yield Seconds(kReturnDelay);
    // Read after the wait, so the turn starts from where the character stands by then.
    const Quaternion from = transform().LocalRotation();
    for (float progress = 0; progress < 1;) {
      // Raised before it is used, so the last pass reaches or exceeds 1. Frames of 0.2 seconds
      // give 0.25, 0.5, 0.75 and 1.
      progress += Time::Delta() / kReturnSeconds;
      transform().SetLocalRotation(Slerp(from, _rot, SmoothStep(0, 1, progress)));
      co_yield kNextFrame;
    }
  }

  Handle<Animator> anim;
  Quaternion _rot = kIdentity;
  float startYaw_ = 0;
  RoutineHandle return_;
};
QUORVEL_REGISTER(MainMenuCharIK);

}  // namespace quorvel
