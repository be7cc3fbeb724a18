/*
 * Puts a player character on ledges, obstacle paths and a grapple hook in small JSON scenes and
 * checks where it is and who controls it at chosen moments. Approach() builds the scene around the
 * traversable "Thing" and an action list "List"; executing that list hands the character over, and
 * StepSeconds() or Hold() then moves time on. The results are read from the active traversable,
 * the locomotion flags and the position, so the order of key changes, steps and checks is part of
 * each test.
 */
#include "characters/character_test.h"
#include "characters/traversal/climbable.h"
#include "characters/traversal/obstacle.h"
#include "core/actions/actions.h"
#include "engine/input/input_queue.h"
#include "engine/render/line_renderer.h"

namespace quorvel {
namespace {

class TraversalTest : public CharacterTest {
protected:
  /// The player before "Thing", which has that component; "List" puts it on with that action.
  void Approach(std::string_view component, std::string_view others = "") {
    // The match includes the quotes, so the text has to begin with the quoted type name; further
    // fields may follow it. Whatever is not a "Climbable", such as "GrappleHook", is started
    // through ActionObstacle.
    const bool climbs = component.starts_with(R"("Climbable")");
    Stand("PlayerCharacter", "",
          fmt::format(R"(
        {{"name": "Thing", "id": "thing", "position": [0, 2, 1], "components": [{{"$type": {}}}]}},
        {{"name": "List", "components": [{{"$type": "Actions", "actionsList": [{{"$type": {}: "#thing"}}]}}]}}{}{})",
                      component, climbs ? R"("ActionClimb", "climbable")" : R"("ActionObstacle", "obstacle")",
                      others.empty() ? "" : ", ", others));
  }

  static Actions& List() { return Find<Actions>("List"); }
  static TraversalCharacter& Traverser() { return Find<TraversalCharacter>("Hero"); }
  static std::string_view On() { return Traverser().activeTraversable ? Traverser().activeTraversable->Name() : ""; }
  static Vector3 Position() { return Hero().transform().Position(); }
  // Letting go is not enough to be free: a traversal that ends but leaves control, gravity, the
  // busy flag or collision detection changed fails here.
  static bool IsFree() {
    return On().empty() && Legs().isControllable && Legs().useGravity && !Legs().isBusy &&
           Legs().characterController->detectCollisions;
  }

  // The key goes up after the last step, so the release can only show in a step that the test
  // takes afterwards.
  void Hold(KeyCode key, float seconds) {
    InputQueue::SetKey(key, true);
    StepSeconds(seconds);
    InputQueue::SetKey(key, false);
  }
};

// No path is given; the tests expect the ends one unit to either side of "Thing".
constexpr std::string_view kLedge = R"("Climbable", "clip": {"ignoreCollisions": true})";
// The location is relative to "Thing" at (0, 2, 1), which puts the goal at (0, 2, 10). Three
// seconds leave room to interrupt the run midway.
constexpr std::string_view kLongRun =
    R"("GrappleHook", "clip": {}, "obstaclePath": {"path": [{"location": [0, 0, 9], "transition": {"duration": 3}}]})";

TEST_F(TraversalTest, ClimbsBetweenTheEndsAndDrops) {
  Approach(kLedge);
  List().Execute();
  EXPECT_FALSE(List().IsExecuting());
  StepSeconds(1);
  EXPECT_TRUE(Near(Position(), {0, 2, 1.1f}));
  // A tenth of a second covers 0.4, a speed of 4. A full second on A would lead to 0.4 - 4 = -3.6,
  // so arriving at -1 shows that the path's end holds the character.
  Hold(KeyCode::D, 0.1f);
  EXPECT_TRUE(Near(Position(), {0.4f, 2, 1.1f}));
  Hold(KeyCode::A, 1);
  EXPECT_TRUE(Near(Position(), {-1, 2, 1.1f}));
  EXPECT_NEAR(Traverser().animationMovement, 0, 0.01f);
  EXPECT_NEAR(Traverser().animationMovementDirection.x, -1, 0.01f);

  Find<Climbable>("Thing").canDrop = false;
  Hold(KeyCode::LeftShift, 0.1f);
  EXPECT_EQ(On(), "Thing");
  Find<Climbable>("Thing").canDrop = true;
  Hold(KeyCode::LeftShift, 1);
  EXPECT_TRUE(IsFree());
  EXPECT_LT(Position().y, 0.1f);
}

TEST_F(TraversalTest, AClimbStartedWhileBusyMovesBesideThePathBetweenItsEnds) {
  Approach(kLedge);
  Legs().isBusy = true;
  List().Execute();
  EXPECT_EQ(On(), "Thing");
  // The start is read before any step, and both offsets are measured from it. D goes from 0 to 1,
  // then A has 2 units to cover within its second. An unchanged z means the character moves
  // parallel to the path and is not pulled onto it.
  const Vector3 start = Position();
  for (const auto& [key, end] : {std::pair(KeyCode::D, 1.f), std::pair(KeyCode::A, -1.f)}) {
    Hold(key, 1);
    const Vector3 moved = Position() - start;
    EXPECT_NEAR(moved.x, end, 0.01f) << moved.x << " " << moved.z;
    EXPECT_NEAR(moved.z, 0, 0.01f) << moved.x << " " << moved.z;
  }
}

TEST_F(TraversalTest, AnEntryIsNotInterruptedAndAPuppetStaysOne) {
  Approach(kLedge, R"({"name": "Other", "components": [{"$type": "Climbable", "clip": {}}]})");
  Legs().SetIsControllable(false);
  List().Execute();
  // No step has passed since the list was executed, so the entry onto "Thing" is still running and
  // the change has to be ignored.
  Traverser().ChangeTo(Find<Climbable>("Other"));
  StepSeconds(1);
  EXPECT_EQ(On(), "Thing");
  Hold(KeyCode::LeftShift, 1);
  // Dropping restores the state from before the climb, which here is a character without control;
  // IsFree() would therefore be the wrong check.
  EXPECT_FALSE(Legs().isControllable);
  EXPECT_TRUE(Near(Spot(), {0, 0, 1.1f}));
}

TEST_F(TraversalTest, JumpsToTheLastOfTheBestAlignedHoldsInReach) {
  const auto hold = [](std::string_view id, float x, bool active = true) {
    return fmt::format(R"({{"name": "{0}", "id": "{0}", "position": [{1}, 2, 1], "active": {2},
                           "components": [{{"$type": "Climbable", "clip": {{}}}}]}})",
                       id, x, active);
  };
  // "first" and "second" both lie to the right within reach, and the later one is expected. The
  // rest must be passed over: one on the other side, one too far, one inactive, the ledge itself
  // and a null entry.
  Approach(std::string(kLedge) + R"(, "reachables": ["#first", "#second", "#behind", "#far", "#off", "#thing", null])",
           fmt::format("{}, {}, {}, {}, {}", hold("first", 3), hold("second", 3.5f), hold("behind", -1.5f),
                       hold("far", 4.1f), hold("off", 3, false)));
  List().Execute();
  // Neither key is enough by itself. Space alone leaves the character on the ledge, and D alone
  // takes it to the right end, from where the jump is then made.
  Hold(KeyCode::Space, 1);
  Hold(KeyCode::D, 1);
  EXPECT_EQ(On(), "Thing");
  InputQueue::SetKey(KeyCode::Space, true);
  Hold(KeyCode::D, 0.1f);
  StepSeconds(1.2f);
  EXPECT_EQ(On(), "second");
  // "second" has its centre at 3.5, so the character lands on its near end, 3.5 - 1 = 2.5.
  EXPECT_TRUE(Near(Position(), {2.5f, 2, 1.1f}));
}

TEST_F(TraversalTest, PathModesChooseAndOrderTheSteps) {
  // "Thing" stands at height 2 and the offset of -2 brings the points down to 0. The sum of x and
  // y is then the plain digit 1, 2 or 3, and a wrong height would change it.
  Approach(R"("Obstacle", "clip": {"handlesOffsetUpward": -2},
              "obstaclePath": {"path": [{"location": [1, 0, 0]}, {"location": [2, 0, 0]}, {"location": [3, 0, 0]}]})");
  Obstacle& obstacle = Find<Obstacle>("Thing");
  // By mode: the points passed from beside the first point, and from the middle, which is a tie.
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"1", "1"}, {"3", "3"}, {"1", "3"}, {"3", "3"}, {"123", "123"}, {"321", "321"}, {"123", "321"}, {"321", "321"}};
  const auto passed = [&](float x) {
    Hero().transform().SetPosition({x, 0, 0});
    std::string points;
    for (const ObstacleStep& step : obstacle.obstaclePath.GetPathSteps(Hero().transform(), obstacle)) {
      points += fmt::format("{}", step.position.x + step.position.y);
    }
    // The first step comes before the chosen points, so its single digit is cut off. An empty
    // string would make substr throw.
    return points.substr(1);
  };
  // Mode 2, for example, gives "1" from x = 0, but from x = 2 both ends are equally far and the
  // last one wins, giving "3". Mode 6 settles the tie the same way for the whole order, "321".
  for (int mode = 0; mode < 8; ++mode) {
    obstacle.obstaclePath.mode = static_cast<ObstaclePath::Path>(mode);
    EXPECT_EQ(passed(0), expected[mode].first) << mode;
    EXPECT_EQ(passed(2), expected[mode].second) << mode;
  }
}

TEST_F(TraversalTest, TheListWaitsForDelayRunRestAndHandOver) {
  Approach(
      R"("Obstacle", "delayIn": 0.5, "clip": {"curveOffsetY": [[0, 0], [0.5, 1], [1, 0]]}, "obstaclePath": {"path": [
                {"location": [4, -2, -1], "transition": {"duration": 1}, "restDuration": 0.5, "commuteTo": "#next"}]})",
      R"({"name": "Next", "id": "next", "position": [4, 3, 0], "components": [{"$type": "Climbable", "clip": {}}]})");
  List().Execute();
  // Half a second of delay and half of the one-second run have passed: x is halfway to 4, and the
  // curve adds its peak of 1 to the height.
  StepSeconds(1);
  EXPECT_TRUE(Near(Position(), {2, 1, 0}, 0.1f));
  EXPECT_TRUE(Near(Facing(), kRight));
  StepSeconds(0.9f);
  EXPECT_TRUE(Near(Position(), {4, 0, 0}));
  // Delay, run and rest add up to 2 s, and this is 2.3 s. The character is already on "Next", but
  // the list also waits until that entry is over.
  StepSeconds(0.4f);
  EXPECT_EQ(On(), "Next");
  EXPECT_TRUE(List().IsExecuting());
  StepSeconds(0.5f);
  EXPECT_FALSE(List().IsExecuting());
  Hold(KeyCode::LeftShift, 0.1f);
  EXPECT_TRUE(IsFree());
}

// Before its first move the capsule's skin still overlaps the floor, which is no reason to fall through it.
TEST_F(TraversalTest, ADelayFromTheFirstFrameKeepsTheCharacterOnItsFloor) {
  LoadScene(R"(
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"$type": "BoxCollider", "size": [80, 1, 80]}]},
      {"name": "Hero", "components": [{"$type": "CharacterController", "radius": 0.3, "center": [0, 1, 0]},
                                      {"$type": "PlayerCharacter"}]},
      {"name": "Thing", "id": "thing", "components": [{"$type": "Obstacle", "delayIn": 0.5, "clip": {},
        "obstaclePath": {"path": [{"location": [0, 0, 2]}]}}]},
      {"components": [{"$type": "Trigger", "igniters": {"All": {"$type": "IgniterStart"}},
                       "items": [{"actions": [{"$type": "ActionObstacle", "obstacle": "#thing"}]}]}]})");
  // Still inside the delay of 0.5 s, so the character has to be attached and standing on the
  // floor, whose top is at height 0.
  StepSeconds(0.45f);
  EXPECT_EQ(On(), "Thing");
  EXPECT_NEAR(Position().y, 0, 0.05f);
}

TEST_F(TraversalTest, TheExitPushGoesOnInTheWorldWhereverTheCameraLooks) {
  for (const bool controllable : {true, false}) {
    // The goal is (3, 0, 0), so the run heads along world x. A push treated as camera-relative
    // input would be turned by the camera's yaw of 130 degrees.
    Approach(R"("Obstacle", "clip": {"exitSpeed": "RunSpeed"}, "obstaclePath": {"path": [{"location": [3, -2, -1]}]})");
    Find("Camera").transform().SetEulerAngles({20, 130, 0});
    Legs().SetIsControllable(controllable);
    List().Execute();
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(Flat(Velocity()), {4, 0, 0}, 0.05f)) << controllable;
  }
}

TEST_F(TraversalTest, ZeroTimesAndLengthsLeaveAFinitePose) {
  for (const std::string_view component :
       {R"("Climbable", "clip": {"transition": {"mode": "BySpeed", "speed": 0}})",
        R"("Climbable", "clip": {}, "path": {"pointA": {"position": [0, 0, 0]}, "pointB": {"position": [0, 0, 0]}})",
        R"("Obstacle", "clip": {"rotationDuration": 0}, "obstaclePath": {"path": [{"transition": {"duration": 0}}]})",
        R"("Obstacle", "clip": {}, "obstaclePath": {"path": []})",
        R"("GrappleHook", "clip": {}, "grappleHookThrowDuration": 0, "grappleHookResolution": 1,
              "obstaclePath": {"path": [{"location": [0, 0, -1], "transition": {"mode": "BySpeed", "speed": 0}}]})"}) {
    SCOPED_TRACE(component);
    Approach(component);
    List().Execute();
    Hold(KeyCode::D, 0.5f);  // A pose that is not finite is an error line.
    EXPECT_FALSE(Traverser().isActivating);
    // Components without a rope pass here. For the hook, a resolution of 1 must still leave a
    // second point.
    const auto rope = Find("Thing").GetComponent<LineRenderer>();
    EXPECT_TRUE(!rope || IsFinite(rope->positions.at(1)));
  }
}

TEST_F(TraversalTest, LosingTheTraversableFreesTheCharacterAndEndsTheList) {
  for (const std::string_view component : {kLedge, kLongRun}) {
    for (const float seconds : {0.1f, 1.f}) {
      for (const bool destroy : {true, false}) {
        SCOPED_TRACE(fmt::format("{} after {} s, destroyed: {}", component, seconds, destroy));
        Approach(component);
        List().Execute();
        StepSeconds(seconds);
        // Read before the loss, because afterwards the character has a second to fall and should
        // come down at this place.
        const Vector3 spot = Spot();
        destroy ? Destroy(Find("Thing")) : Find<TraversableComponent>("Thing").SetEnabled(false);
        StepSeconds(1);
        EXPECT_TRUE(IsFree());
        EXPECT_FALSE(List().IsExecuting());
        EXPECT_TRUE(Near(Position(), spot, 0.15f));
      }
    }
  }
}

TEST_F(TraversalTest, LosingTheCharacterEndsTheListAndTheRope) {
  Approach(kLongRun);
  List().Execute();
  StepSeconds(0.5f);
  // The rope's renderer belongs to "Thing", which outlives the character, so it has to be switched
  // off explicitly.
  Destroy(Find("Hero"));
  Step(3);
  EXPECT_FALSE(List().IsExecuting());
  EXPECT_FALSE(Find<LineRenderer>("Thing").Enabled());
}

TEST_F(TraversalTest, TheRopeIsThrownHeldAndReeledIn) {
  Approach(kLongRun);
  const LineRenderer& rope = Find<LineRenderer>("Thing");
  List().Execute();
  StepSeconds(0.15f);
  EXPECT_FALSE(rope.Enabled());
  StepSeconds(1.2f);
  EXPECT_TRUE(rope.Enabled());
  EXPECT_TRUE(Near(rope.positions.front(), Position(), 0.1f));
  EXPECT_TRUE(Near(rope.positions.back(), {0, 2, 10}));
  // At 2.5 s the three-second transition cannot be over, yet the rope is already gone.
  StepSeconds(1.15f);
  EXPECT_FALSE(rope.Enabled());
}

}  // namespace
}  // namespace quorvel
