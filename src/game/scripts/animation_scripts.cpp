/*
 * Moves characters from code, either by steering a hand and the head through the animator's IK
 * pass or by walking an object for a set time. The IK component is a template, registered once for
 * each hand. The walkers share DemoWalker's timer and step: a derived Update sets the direction if
 * it needs to, then calls WalkUntil, which moves the object and advances the timer.
 */
#include "engine/animation/animator.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

/// Puts one hand on an object and turns the head to another.
template <AvatarIKGoal hand>
class IKControl final : public Component, public IAnimatorIKListener {
public:
  bool ikActive = false;
  Handle<Transform> handObj;
  Handle<Transform> lookObj;

  static void Describe(TypeBuilder<IKControl>& type) {
    type.Field("ikActive", &IKControl::ikActive);
    // The name follows the template argument, so content sees a separate field for each hand
    // although both use handObj.
    type.Field(hand == AvatarIKGoal::LeftHand ? "leftHandObj" : "rightHandObj", &IKControl::handObj);
    type.Field("lookObj", &IKControl::lookObj);
  }

  void OnAnimatorIK(int) override {
    Animator& animator = *GetComponent<Animator>();
    const float weight = ikActive ? 1 : 0;
    // While inactive, the weights are set to 0 whether or not there is a target, which lets go of
    // the pose. While active, a missing target leaves its weight untouched.
    if (lookObj || !ikActive) animator.SetLookAtWeight(weight);
    if (lookObj && ikActive) animator.SetLookAtPosition(lookObj->Position());
    if (handObj || !ikActive) {
      animator.SetIKPositionWeight(hand, weight);
      animator.SetIKRotationWeight(hand, weight);
    }
    if (handObj && ikActive) {
      animator.SetIKPosition(hand, handObj->Position());
      animator.SetIKRotation(hand, handObj->Rotation());
    }
  }
};
using IKControlLeft = IKControl<AvatarIKGoal::LeftHand>;
using IKControlRight = IKControl<AvatarIKGoal::RightHand>;
QUORVEL_REGISTER(IKControlLeft);
QUORVEL_REGISTER(IKControlRight);

/// Walks straight ahead for a while, for showing a spawner off.
class DemoWalker : public Component {
public:
  float moveSpeed = 2;

  static void Describe(TypeBuilder<DemoWalker>& type) { type.Field("moveSpeed", &DemoWalker::moveSpeed); }

protected:
  DemoWalker() = default;

  // Tests the timer before advancing it. At speed 2 with frames of 0.5 seconds and a limit of 2,
  // the frames at 0, 0.5, 1 and 1.5 each move 1 unit, and the one at 2 clears "Moving".
  void WalkUntil(float seconds) {
    const bool isMoving = timer < seconds;
    if (isMoving) transform().Translate(kForward * (moveSpeed * Time::Delta()));
    if (const auto animator = GetComponent<Animator>()) animator->SetBool("Moving", isMoving);
    timer += Time::Delta();
  }

  float timer = 0;
};
QUORVEL_REGISTER(DemoWalker);

class MovePlayerForward final : public DemoWalker {
public:
  float moveForSeconds = 2;

  static void Describe(TypeBuilder<MovePlayerForward>& type) {
    type.Field("moveForSeconds", &MovePlayerForward::moveForSeconds);
  }

  void Update() override { WalkUntil(moveForSeconds); }
};
QUORVEL_REGISTER(MovePlayerForward);

/// Three legs: as it stands, then facing along x, then against it.
class MoveForwardBackForward final : public DemoWalker {
public:
  float moveForwardTime1 = 2;  ///< Seconds, each for its own leg.
  float moveBackwardTime = 2;
  float moveForwardTime2 = 2;

  static void Describe(TypeBuilder<MoveForwardBackForward>& type) {
    type.Field("moveForwardTime1", &MoveForwardBackForward::moveForwardTime1);
    type.Field("moveBackwardTime", &MoveForwardBackForward::moveBackwardTime);
    type.Field("moveForwardTime2", &MoveForwardBackForward::moveForwardTime2);
  }

  void Update() override {
    const float secondTurn = moveForwardTime1 + moveBackwardTime, end = secondTurn + moveForwardTime2;
    // With the default times the object turns to 90 degrees at 2 seconds, to -90 at 4, and stops
    // at 6. The turn comes before WalkUntil, so that this frame's step already goes the new way.
    if (timer >= moveForwardTime1 && timer < end) transform().SetRotation(Euler(0, timer < secondTurn ? 90 : -90, 0));
    WalkUntil(end);
  }
};
QUORVEL_REGISTER(MoveForwardBackForward);

}  // namespace
}  // namespace quorvel
