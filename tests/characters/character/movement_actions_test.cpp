/*
 * Runs movement actions out of JSON lists against a live character and checks both what it does
 * and when the list goes on. Play() builds the scene and starts the list, and its last action
 * switches Flag off, so a finished list can be told from one that still waits or was stopped.
 * Whether the player is controllable is the other thing watched, because walks and turns take
 * control and have to give it back. Conditions, igniters and the choice of a character are tested
 * on scenes that call Stand() directly.
 */
#include "characters/animation/character_animator.h"
#include "characters/character/target_character.h"
#include "characters/character_test.h"
#include "core/conditions/condition.h"
#include "core/variables/variables_manager.h"
#include "engine/input/input_queue.h"

namespace quorvel {
namespace {

class MovementActionsTest : public CharacterTest {
protected:
  /// The player, and a list of `actions` whose last act is to switch the object "Flag" off. "Spot" is its invoker.
  IActionsList& Play(std::string_view actions) {
    // Doubled braces are literal ones to fmt. The single pair takes `actions`, which may hold
    // several objects separated by commas.
    Stand("PlayerCharacter", "",
          fmt::format(R"(
        {{"name": "Spot", "id": "spot", "position": [6, 0, 0], "rotation": [0, 180, 0],
          "components": [{{"$type": "NavigationMarker", "stopThreshold": 2}}]}},
        {{"name": "Flag", "id": "flag"}},
        {{"name": "List", "components": [{{"$type": "IActionsList", "actions": [
          {}, {{"$type": "ActionSetActive", "target": "#flag", "active": false}}]}}]}})",
                      actions));
    IActionsList& list = Find<IActionsList>("List");
    list.Execute(Find("Spot"));
    return list;
  }
  // A list that was cancelled or stopped leaves Flag active, so this is false both while it waits
  // and after it was broken off.
  static bool WentOn() { return !Find("Flag").ActiveSelf(); }

  static constexpr const char* kWalk =
      R"({"$type": "ActionCharacterMoveTo", "target": "Player", "position": [0, 0, 30], "cancelable": true})";
  static constexpr const char* kTurn =
      R"({"$type": "ActionCharacterRotateTowards", "character": "#hero", "target": "#spot"})";
};

TEST_F(MovementActionsTest, MoveToHoldsControlUntilItFacesAsTheMarkerDoes) {
  Play(R"({"$type": "ActionCharacterMoveTo", "target": "Player", "moveTo": "Marker", "marker": "#spot"})");
  EXPECT_FALSE(Hero().IsControllable());
  ASSERT_TRUE(StepUntil([] { return WentOn(); }));
  EXPECT_TRUE(Hero().IsControllable());
  // Spot is at x = 6 with a stop threshold of 2, so a walk from the origin ends at x = 4. The
  // marker's 180 degrees about y make the final facing kBack.
  EXPECT_TRUE(Near(Spot(), {4, 0, 0}, 0.1f));
  EXPECT_TRUE(Near(Facing(), kBack));
}

TEST_F(MovementActionsTest, AKeyCancelsAWalkAndItsListAfterTheDelay) {
  const IActionsList& list = Play(kWalk);
  InputQueue::SetKey(KeyCode::X, true);
  // The walk is 30 long, which takes more than 7 s at a speed of 4, so control that returns within
  // 1.1 s is due to the key. The two checks put the delay between 0.9 and 1.1 s.
  StepSeconds(0.9f);
  EXPECT_FALSE(Hero().IsControllable());
  StepSeconds(0.2f);
  EXPECT_TRUE(Hero().IsControllable());
  // Cancelling ends the whole list: it no longer runs, yet its last action was not reached.
  EXPECT_FALSE(list.isExecuting || WentOn());
}

TEST_F(MovementActionsTest, AWaitEndsHoweverItIsInterrupted) {
  for (const char* action : {kWalk, kTurn}) {
    Play(action);
    Destroy(Find("Hero"));
    // Four frames are too few for either action to finish, as even the quarter turn needs more
    // than nine. Going on is therefore due to the loss of the character.
    Step(4);
    EXPECT_TRUE(WentOn()) << action;
  }

  Play(kWalk);
  // A dash breaks off the walk but not its list: the next action runs and control comes back.
  Hero().Dash(kLeft, 1, 0, 10);
  Step(3);
  EXPECT_TRUE(WentOn() && Hero().IsControllable());

  IActionsList& list = Play(kWalk);
  Step(10);
  list.Stop();
  // Checked without a step in between, since Stop() has to return control at once and not in a
  // later frame.
  EXPECT_TRUE(Hero().IsControllable());
  Legs().SetIsControllable(false);  // Whoever takes it next keeps it.
  // These frames give the stopped walk a chance to hand control back a second time, which would
  // undo the call above.
  Step(3);
  EXPECT_FALSE(list.isExecuting || Hero().IsControllable());
}

TEST_F(MovementActionsTest, RotateTowardsWaitsForTheTurn) {
  Play(kTurn);
  // From facing along z to Spot on the x axis is a turn of 90 degrees. It is still under way after
  // 9 frames and over after 11.
  Step(9);
  EXPECT_FALSE(Hero().IsControllable());
  Step(2);
  EXPECT_TRUE(Hero().IsControllable());
  EXPECT_TRUE(Near(Facing(), kRight));
}

TEST_F(MovementActionsTest, TeleportActsAFrameLater) {
  Play(R"({"$type": "ActionCharacterTeleport", "position": "#spot", "rotate": true})");
  // The three checks follow the action frame by frame: nothing has moved when the list starts, the
  // first frame moves and turns the character, and the second lets the list go on.
  EXPECT_TRUE(Near(Spot(), kZero));
  Step();
  EXPECT_TRUE(Near(Spot(), {6, 0, 0}));
  EXPECT_TRUE(Near(Facing(), kBack));
  EXPECT_FALSE(WentOn());
  Step();
  EXPECT_TRUE(WentOn());
}

TEST_F(MovementActionsTest, InstantActionsReachTheLocomotion) {
  // Each string begins with the value of "$type" and may add fields, or even close the object and
  // open a second one, as the PointAndClick case does to run two actions. The lambdas capture
  // nothing, so they convert to plain function pointers. The number 2.7 has to become 2 jumps, and
  // a height of 1 puts the centre at 0.5 so that the capsule still stands on the floor.
  const std::pair<const char*, bool (*)()> cases[] = {
      {R"("ActionCharacterProperies", "changeProperty": "JumpTimes", "valueNumber": 2.7)",
       [] { return Legs().jumpTimes == 2; }},
      {R"("ActionCharacterProperies", "changeProperty": "Height", "valueNumber": 1)",
       [] { return Legs().characterController->center.y == 0.5f && Hero().IsGrounded(); }},
      {R"("ActionCharacterDirection", "character": "Player", "direction": "Target", "directionTarget": "Invoker")",
       [] { return Facing().x > 0.99f; }},
      {R"("ActionCharacterJump", "target": "#hero", "overrideJumpForce": true)",
       [] { return Hero().transform().Position().y > 3; }},
      {R"("ActionCharacterDash", "direction": "TowardsTarget", "target": "#spot")",
       [] { return Spot().x > 4 && Spot().x < 5; }},
      {R"("ActionCharacterMount")", [] { return !Hero().Enabled() && !Legs().characterController->detectCollisions; }},
      {R"("ActionPlayerMovementInput", "inputType": "PointAndClick"},
          {"$type": "ActionCharacterFollow", "character": "Player", "followTarget": "Invoker")",
       [] { return Spot().x > 1; }},
      {R"("ActionCharacterFollow", "followTarget": "#spot")", [] { return WentOn(); }},  // Without a character.
  };
  for (const auto& [action, holds] : cases) {
    // A new scene for each case keeps a changed height or a disabled character from reaching the
    // next one.
    Play(fmt::format(R"({{"$type": {}}})", action));
    Step(30);
    EXPECT_TRUE(holds()) << action;
  }
}

TEST_F(MovementActionsTest, ADashPlaysOnlyTheClipOfItsSide) {
  // The dasher looks along z from x = 0 and dashes to x = -5, which is its left. A clip given for
  // the left side therefore plays as one gesture, and one given for the right side does not play.
  for (const auto& [side, gestures] : {std::pair{"Left", 1}, {"Right", 0}}) {
    Stand("Character", "",
          fmt::format(R"({{"name": "Dasher", "id": "dasher", "template": "Characters/Npc",
        "position": [0, 0, 9], "components": [{{"$type": "ActionCharacterDash", "character": "#dasher",
          "direction": "TowardsPosition", "position": [-5, 0, 9], "dashClip{}": "Models/Characters/Clips#Run"}}]}})",
                      side));
    Find<InstantAction>("Dasher").Perform({});
    EXPECT_EQ(Find<Character>("Dasher").animator->characterAnimation.GestureCount(), gestures) << side;
  }
}

TEST_F(MovementActionsTest, LoadScenePlayerPlacesThePlayerOnce) {
  WriteScene("Cellar", R"({"name": "Hero", "components": [{"$type": "PlayerCharacter"}, {"$type": "Camera"}]})");
  Play(R"({"$type": "ActionLoadScenePlayer", "sceneName": "Cellar", "playerPosition": [1, 0, 2],
           "playerRotation": [0, 90, 0]})");
  Step();
  // Cellar has no floor, but Spot() leaves out the height, so a fall does not matter here.
  EXPECT_TRUE(Near(Spot(), {1, 0, 2}));
  EXPECT_TRUE(Near(Facing(), kRight));
  // Opened again without the action, the scene leaves the player at its own origin. The place
  // given to the action was used up by the first load.
  OpenScene("Cellar");
  EXPECT_TRUE(Near(Spot(), kZero));
}

TEST_F(MovementActionsTest, ConditionsWithAndWithoutACharacter) {
  // Beam hangs at y = 3 over the hero, so a capsule of height 2 fits under it and one of height 3
  // runs into it. Without a character the busy and capsule conditions are false, while "IsOnAir"
  // is true.
  const std::pair<const char*, bool> cases[] = {
      {R"("ConditionCharacterBusy", "character": "Player", "state": "IsNotBusy")", true},
      {R"("ConditionCharacterBusy", "state": "IsNotBusy")", false},
      {R"("ConditionCharacterCapsule", "character": "Player", "height": 2)", true},
      {R"("ConditionCharacterCapsule", "character": "Player", "height": 3)", false},
      {R"("ConditionCharacterCapsule")", false},
      {R"("ConditionCharacterProperty", "target": "Player")", true},
      {R"("ConditionCharacterProperty", "target": "Player", "property": "IsOnAir")", false},
      {R"("ConditionCharacterProperty", "property": "IsOnAir")", true},
  };
  for (const auto& [condition, holds] : cases) {
    Stand("PlayerCharacter", "",
          fmt::format(R"({{"name": "Beam", "position": [0, 3, 0],
        "components": [{{"$type": "BoxCollider"}}, {{"$type": {}}}]}})",
                      condition));
    EXPECT_EQ(Find<ICondition>("Beam").Check({}), holds) << condition;
  }
}

TEST_F(MovementActionsTest, SourcesHearTheEventsThatTheyAreSetTo) {
  using STEP = CharacterLocomotion::STEP;
  WriteFile("Quorvel/Databases/DatabaseVariables.json", R"({"$type": "DatabaseVariables", "variables": {"references": [
      {"variable": {"name": "count", "type": "Number"}}, {"variable": {"name": "speed", "type": "Number"}}]}})");
  const std::pair<const char*, float> cases[] = {
      {R"("IgniterOnJump")", 1},
      {R"("IgniterOnJump", "jumpChain": -1)", 2},
      {R"("IgniterOnLand", "storeVerticalSpeed": {"global": "speed"})", 1},
      {R"("IgniterCharacterStep", "step": "Left")", 2},
      {R"("IgniterCharacterStep")", 3},
  };
  // The action subtracts -1, so the count rises by one for each event that the igniter hears. Two
  // jumps, three steps and one landing are raised in each case: a jump igniter hears one chain by
  // default and both with -1, and a step igniter set to Left hears two of the three steps.
  for (const auto& [source, count] : cases) {
    Stand("PlayerCharacter", "",
          fmt::format(R"({{"components": [{{"$type": "Trigger", "igniters": {{"All": {{"$type": {}}}}},
        "items": [{{"actions": [{{"$type": "ActionVariableSubtract", "variable": {{"global": "count"}}, "value": -1}}]}}]}}]}})",
                      source));
    // Global variables outlive the scenes that Stand() loads, so the count has to go back to 0 for
    // each case.
    VariablesManager::SetGlobal("count", 0);
    for (const int chain : {0, 1}) Hero().onJump.Raise(chain);
    for (const STEP step : {STEP::Any, STEP::Left, STEP::Right}) Hero().onStep.Raise(step);
    Hero().onLand.Raise(-7);
    EXPECT_EQ(VariablesManager::GetGlobal("count").As<float>(), count) << source;
  }
  // Stored in the landing case and read after two more scenes; the step igniters leave it alone.
  EXPECT_EQ(VariablesManager::GetGlobal("speed").As<float>(), -7);
}

TEST_F(MovementActionsTest, AnInvokerStandsForTheCharacterAboveIt) {
  Stand("Character");
  const TargetCharacter target(CharacterTarget::Invoker);
  // The invoker itself has no character. The search goes up through its parents, so an object held
  // by the hero stands for the hero.
  EXPECT_TRUE(target.GetCharacter(GameObject::Create("Sword", Hero().transform())) == &Hero());
  EXPECT_FALSE(target.GetCharacter(Find("Floor")));
  EXPECT_FALSE(target.GetCharacter({}));
}

}  // namespace
}  // namespace quorvel
