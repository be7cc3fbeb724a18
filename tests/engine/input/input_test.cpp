/*
 * Checks that queued device events reach the game frame by frame. A test fills InputQueue, Step
 * plays a frame, and Input is then read as a game would read it. Events that would hide each other
 * in one frame are spread over several, so the order of the calls on the queue is part of each
 * case.
 */
#include "engine/input/input_queue.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using enum KeyCode;
using InputTest = GameTest;

TEST_F(InputTest, TapsWithinOneFrameAreAllSeenWhereTheyHappened) {
  for (const float x : {10, 20}) {
    InputQueue::MoveMouse({x, 0});
    InputQueue::SetKey(Mouse1, true);
    InputQueue::SetKey(Mouse1, false);
  }
  std::vector<float> presses;
  int releases = 0;
  for (int frame = 0; frame < 8; ++frame) {
    Step();
    // Each press must be seen while the mouse is still where it happened. The loop runs on past
    // both taps, so a tap reported twice would show as well.
    if (Input::GetMouseButtonDown(1) && Input::GetKey(Mouse1)) presses.push_back(Input::MousePosition().x);
    releases += Input::GetKeyUp(Mouse1);
  }
  EXPECT_EQ(presses, (std::vector<float>{10, 20}));
  EXPECT_EQ(releases, 2);
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder) {
  InputQueue::Type("ab");
  InputQueue::SetKey(Backspace, true);
  InputQueue::Type("c");
  std::string seen;
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    // Each bar ends a frame. The Backspace gets a frame between the texts, since merging "ab" and
    // "c" would lose which letter it deletes.
    seen += Input::TypedText() + (Input::GetDeviceKeyRepeat(Backspace) ? "<|" : "|");
  }
  EXPECT_EQ(seen, "ab|<|c||");
}

TEST_F(InputTest, AxesAreRawAtOnceAndSmoothOverAThirdOfASecond) {
  InputQueue::SetKey(RightArrow, true);
  InputQueue::MoveMouse({30, -10});
  InputQueue::TurnWheel(2);
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  // Mouse movement and wheel are scaled by a tenth: 30 gives 3 and 2 gives 0.2.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 3);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  Step(9);
  // Ten frames with the key held bring the smoothed axis to 0.5, or 0.05 a frame on average.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);

  InputQueue::ReleaseAll();
  InputQueue::SetVirtualAxis("Horizontal", -0.4f);
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -0.4f);
  // One frame is enough to cross from 0.5 to below zero, so a change of direction must not first
  // wear off the old value.
  EXPECT_LT(Input::GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, BindingsSteerAxesAndAuthoredKeysButLeaveOnScreenControlsAlone) {
  // RightArrow is the positive key. The negative one is no real key code and must do no harm.
  Input::BindAxis("Vertical", RightArrow, static_cast<KeyCode>(99999));
  Input::BindKey(Space, J);
  for (const KeyCode key : {W, Space}) InputQueue::SetKey(key, true);
  Step();
  // The bindings replace the usual keys, so W and the device's own Space now do nothing here.
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
  EXPECT_FALSE(Input::GetKey(Space));

  for (const KeyCode key : {RightArrow, J}) InputQueue::SetKey(key, true);
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
  // Once bound to Vertical, RightArrow no longer steers Horizontal.
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
  EXPECT_TRUE(Input::GetKeyDown(Space));

  InputQueue::ReleaseAll();
  for (const KeyCode key : {Space, Mouse0}) InputQueue::SetVirtualKey(key, true);
  Step();
  EXPECT_TRUE(Input::GetKey(Space));
  EXPECT_TRUE(Input::GetButtonDown("Fire 1"));
  // A virtual Mouse0 fires the button but does not count as a press of the mouse itself.
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, OnMobileTheMouseIsAFingerAndTheFirstFingerIsThePointer) {
  Input::SetPlatform(Platform::Mobile);
  InputQueue::MoveMouse({100, 50});
  InputQueue::SetKey(Mouse0, true);
  InputQueue::SetTouch(1, TouchPhase::Began, Vector2(500, 500));
  InputQueue::MoveMouse({110, 50});
  InputQueue::SetKey(Mouse0, false);

  // The press, the move and the release get a frame each although they were queued together. Only
  // the middle frame moves, by 110 - 100 = 10.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    const Touch& touch = Input::Touches()[0];
    EXPECT_EQ(touch.phase, phase);
    EXPECT_EQ(touch.deltaPosition.x, phase == TouchPhase::Moved ? 10 : 0);
    EXPECT_EQ(Input::MousePosition(), touch.position);
    EXPECT_EQ(Input::MouseDelta(), touch.deltaPosition);
    EXPECT_EQ(Input::GetMouseButton(0), touch.IsDown());
  }
  // The mouse's finger is gone after its Ended frame; the other, never lifted, remains.
  Step();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

}  // namespace
}  // namespace quorvel
