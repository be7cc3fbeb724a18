/*
 * Feeds keys, mouse and touches to a PlayerCharacter and checks where they take it. Input goes
 * into InputQueue and frames are then stepped, so a change is judged after the steps that follow
 * it. The tests cover the input types, rebinding, presses on the user interface against presses on
 * the ground, the touch stick, and which characters get their saved place back at which moment.
 */
#include "characters/character_test.h"
#include "core/save/save_load_manager.h"
#include "engine/input/input_queue.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace quorvel {
namespace {

class PlayerTest : public CharacterTest {
protected:
  // No frame is stepped after the release, so a caller has to step once more before it looks at
  // what letting go does.
  void Hold(KeyCode key, float seconds) {
    InputQueue::SetKey(key, true);
    StepSeconds(seconds);
    InputQueue::SetKey(key, false);
  }
};

TEST_F(PlayerTest, KeysSteerByTheInputType) {
  // `way` is the expected direction at a running speed of 4. The camera is turned to 90 degrees,
  // so forward becomes kRight for "Directional", and its pitch of 45 must not slow the run. The
  // side-scroll and tank cases expect their own axes in spite of that camera.
  const struct {
    const char* fields;
    KeyCode key;
    Vector3 way;
  } cases[] = {
      {R"("inputType": "Directional")", KeyCode::W, kRight},  // As the camera looks.
      {R"("inputType": "SideScrollX", "invertAxis": true)", KeyCode::D, kLeft},
      {R"("inputType": "SideScrollZ")", KeyCode::A, kBack},
      {R"("inputType": "TankControl")", KeyCode::W, kForward},
      {R"("acceleration": 0)", KeyCode::W, kZero},
  };
  for (const auto& [fields, key, way] : cases) {
    SCOPED_TRACE(fields);
    Stand("PlayerCharacter", fields);
    Find("Camera").transform().SetEulerAngles({45, 90, 0});
    Hold(key, 1.5f);
    EXPECT_TRUE(Near(Velocity(), way * 4.f, 0.05f));
    StepSeconds(1.5f);
    EXPECT_EQ(Hero().GetCharacterMotion(), Character::Motion::Idle);
  }
}

TEST_F(PlayerTest, ReboundKeysWorkWhileItIsControllable) {
  Stand("PlayerCharacter");
  Input::BindAxis("Vertical", KeyCode::T, KeyCode::G);
  Input::BindKey(KeyCode::Space, KeyCode::B);
  Legs().SetIsControllable(false);
  // T stays down for the rest of the test. The same held key has no effect now and moves the
  // character as soon as control is back.
  InputQueue::SetKey(KeyCode::T, true);
  Hold(KeyCode::B, 0.3f);
  Step();
  EXPECT_TRUE(Near(Hero().transform().Position(), kZero, 0.05f));

  Legs().SetIsControllable(true);
  Hold(KeyCode::B, 0.5f);
  EXPECT_GT(Hero().transform().Position().y, 1.5f);
  EXPECT_GT(Spot().z, 0.5f);
}

TEST_F(PlayerTest, APressSetsAGoalOrIsFollowedWhileHeld) {
  for (const bool follows : {false, true}) {
    Stand("PlayerCharacter", follows ? R"("inputType": "FollowPointer")" : R"("inputType": "PointAndClick")",
          R"({"template": "UI/Screen", "children": [{"name": "Button", "template": "UI/Button",
              "components": [{"$type": "RectTransform", "anchor": "Left"}]}]})");
    // A press on the button belongs to the user interface and must neither set a goal nor be
    // followed.
    InputQueue::MoveMouse(Find<RectTransform>("Button").ScreenRect().Center());
    Step();
    Hold(KeyCode::Mouse0, 0.2f);
    Step();
    EXPECT_TRUE(Near(Spot(), kZero));

    InputQueue::MoveMouse(Vector2(Find<Camera>("Camera").WorldToScreenPoint({5, 0, 0})));
    Step();
    Hold(KeyCode::Mouse0, 0.5f);
    StepSeconds(2);
    // A click sets a goal, and the walk goes on to x = 5 after the release. Following ends with
    // the press: half a second at a speed of 4 at most, and the slowing down after it, leave the
    // character between 2.3 and 3.1.
    EXPECT_TRUE(Near(Spot(), {follows ? 2.7f : 5, 0, 0}, follows ? 0.4f : 0.1f));
  }
}

TEST_F(PlayerTest, TouchAloneRunsAndJumps) {
  Input::SetPlatform(Platform::Mobile);
  Stand("PlayerCharacter", "", R"({"template": "UI/Screen", "children": [{"template": "Characters/JumpButton"}]})");
  const Rect stick = Find<RectTransform>("Stick").ScreenRect();
  InputQueue::SetTouch(0, TouchPhase::Began, stick.Center());
  Step(30);
  EXPECT_TRUE(Near(Spot(), kZero));
  // The corner is pulled back to length 1, so both axes read 0.7071 and the diagonal run is no
  // faster than a straight one.
  InputQueue::SetTouch(0, TouchPhase::Moved, stick.Max());
  StepSeconds(1.5f);
  EXPECT_TRUE(Near(Velocity(), Vector3(0.7071f, 0, 0.7071f) * 4.f, 0.05f));

  // The first finger still holds the stick, so the jump has to come from a second touch with an
  // index of its own.
  InputQueue::SetTouch(1, TouchPhase::Began, Find<RectTransform>("Jump button").ScreenRect().Center());
  Step(20);
  EXPECT_GT(Hero().transform().Position().y, 1);

  Legs().SetIsControllable(false);
  EXPECT_FALSE(Find("Stick").ActiveSelf());
  Legs().SetIsControllable(true);
  EXPECT_TRUE(Find("Stick").ActiveSelf());
  // Touch 0 never ended, yet the knob is back in the middle: hiding the stick drops the drag.
  EXPECT_EQ(Find<RectTransform>("Knob").offset, Vector2());
  LoadScene("");
  // The stick is still found after its player's scene is gone, so it outlives the scene and has to
  // be hidden.
  EXPECT_FALSE(Find("Stick").ActiveSelf());
}

TEST_F(PlayerTest, SaysWhenThereIsNoCamera) {
  LoadScene(R"({"components": [{"$type": "PlayerCharacter"}]})");
  Step();
  ExpectProblem("No Main Camera found.");
}

TEST_F(PlayerTest, OnlyLoadingAGameMovesThePlayerButOthersReturnAtOnce) {
  Stand("PlayerCharacter", R"("save": true)",
        R"({"name": "Guard", "position": [3, 0, 0], "components": [{"$type": "Character", "save": true}]})");
  Legs().Teleport({5, 0, 5});
  Find<Character>("Guard").characterLocomotion.Teleport({-7, 0, 0});
  SaveLoadManager::Instance()->Save(0);
  Step(2);

  // Opening the scene puts the guard back at its saved x = -7, but the player stays at the origin
  // that the scene gives it. Its saved place, {5, 0, 5}, comes back with Load().
  ASSERT_TRUE(OpenScene("Test"));
  EXPECT_TRUE(Near(Spot(), kZero));
  EXPECT_TRUE(Near(Flat(Find("Guard").transform().Position()), {-7, 0, 0}));
  SaveLoadManager::Instance()->Load(0);
  Step(30);
  EXPECT_TRUE(Near(Spot(), {5, 0, 5}));
}

}  // namespace
}  // namespace quorvel
