/*
 * Checks what a guard at the origin sees by three routes: a condition asked on the spot, triggers
 * that log a line on a change, and trackers started and dropped from code. Each test loads one
 * small scene through Open, moves the targets and reads return values or infoLines. Triggers and
 * trackers need steps to notice a move; the condition is read without any.
 */
#include "behaviour/perception.h"
#include "core/conditions/condition.h"
#include "core/variables/list_variables.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

class SightTest : public GameTest {
protected:
  /// "Guard" looks along z. "Thief" and "Cat" start behind it.
  PerceptronSight& Open(std::string_view guardComponents = "") {
    // fmt takes single braces as placeholders, so the JSON's own are doubled. The lone {} follows
    // Perception in the list, so a non-empty guardComponents has to begin with a comma.
    LoadScene(fmt::format(R"(
      {{"name": "Guard", "id": "guard", "components": [{{"$type": "Perception"}} {}]}},
      {{"name": "Thief", "id": "thief", "position": [0, 0, -5], "components": [{{"$type": "SphereCollider"}}, {{"$type": "HookPlayer"}}]}},
      {{"name": "Cat", "position": [0, 0, -9], "components": [{{"$type": "SphereCollider"}}]}},
      {{"position": [0, 0, 2], "components": [{{"$type": "BoxCollider", "isTrigger": true}}]}},
      {{"name": "Wall", "position": [-3, 0, 6], "components": [{{"$type": "BoxCollider"}}]}})",
                          guardComponents));
    return Find<Perception>("Guard").sight;
  }

  static std::string Saying(std::string_view word, std::string_view source) {
    return fmt::format(R"(, {{"$type": "Trigger", "igniters": {{"All": {{"$type": {}}}}},
      "items": [{{"actions": [{{"$type": "ActionDebugMessage", "message": "{}"}}]}}]}})",
                       source, word);
  }

  void Move(std::string_view name, const Vector3& position) {
    Find(name).transform().SetPosition(position);
    Step(4);
  }

  using Lines = std::vector<std::string>;
};

TEST_F(SightTest, SeesWhatIsNearAheadAndInTheOpen) {
  Open(R"(, {"$type": "IConditionsList", "conditions": [{"$type": "ConditionCanSee"}]})");
  // Range ends between 99 and 101, the half angle between 50 and 60 degrees. The last point is
  // within both, about 13.4 away and 27 degrees off, but the Wall stands halfway to it.
  const std::pair<Vector3, bool> cases[] = {{{0, 0, 99}, true},
                                            {{0, 0, 101}, false},
                                            {Euler(0, 50, 0) * kForward * 9.f, true},
                                            {Euler(0, 60, 0) * kForward * 9.f, false},
                                            {{-6, 0, 12}, false}};
  for (const auto& [position, seen] : cases) {
    Find("Thief").transform().SetPosition(position);
    EXPECT_EQ(Find<IConditionsList>("Guard").Check(Find("Guard")), seen) << position.x << ", " << position.z;
  }
}

TEST_F(SightTest, SourcesFireOnEachChangeAndWhenTheTargetIsDestroyed) {
  Open(Saying("seen", R"("IgniterLineOfSight", "target": "Player")") +
       Saying("lost", R"("IgniterLineOfSight", "target": "Player", "when": "OnLoseSight")"));
  Move("Thief", {0, 0, 5});
  Move("Thief", {1, 0, 5});
  Move("Thief", {-6, 0, 12});
  Move("Thief", {0, 0, 5});
  Destroy(Find("Thief"));
  Step(4);
  // The move to (1, 0, 5) stays in view and adds no line; the Wall hides (-6, 0, 12).
  EXPECT_EQ(infoLines, (Lines{"seen", "lost", "seen", "lost"}));
}

TEST_F(SightTest, AGroupSourceFollowsItsList) {
  Open(R"(, {"$type": "ListVariables", "references": [{"variable": {"type": "GameObject", "value": "#thief"}}]})" +
       Saying("seen", R"("IgniterGroupInSight", "listVariables": "#guard")"));
  Move("Thief", {0, 0, 5});
  Move("Cat", {4, 0, 9});
  EXPECT_EQ(infoLines.size(), 1u);

  // Cat is already in view when pushed, which brings the second line. Thief is off the list after
  // Remove(0), so its return adds none.
  Find<ListVariables>("Guard").Push(Find("Cat"));
  Find<ListVariables>("Guard").Remove(0);
  Move("Thief", {0, 0, -5});
  Move("Thief", {0, 0, 5});
  EXPECT_EQ(infoLines.size(), 2u);
}

TEST_F(SightTest, ATrackerLastsWhileItIsListenedToAndCallbacksMayChangeAnything) {
  PerceptronSight& sight = Open();
  GameObject &thief = Find("Thief"), &cat = Find("Cat"), &wall = Find("Wall");
  // This runs within the last Step below and destroys the Guard, so neither sight nor thief may be
  // used after that.
  sight.StartListenPerceptron(thief).eventSense.Listen(wall, [&] {
    sight.StopListenPerceptron(thief, wall);
    sight.StopTracking(thief);
    sight.StopTracking(cat);
    for (int i = 0; i < 20; ++i) sight.StartListenPerceptron(GameObject::Create("Moth"));
    Destroy(thief);
    Destroy(Find("Guard"));
  });
  sight.StartListenPerceptron(cat);

  // A tracker answers from the last step, so these show whether there is one.
  thief.transform().SetPosition({0, 0, 5});
  cat.transform().SetPosition({4, 0, 9});
  // Thief has a listener, so its tracker stays and still answers from when it stood behind. Nobody
  // listens for Cat, so its tracker goes and CanSee looks afresh.
  sight.StopTracking(thief);
  sight.StopTracking(cat);
  EXPECT_FALSE(sight.CanSee(thief));
  EXPECT_TRUE(sight.CanSee(cat));

  sight.StartListenPerceptron(cat);
  Step(4);
  EXPECT_FALSE(FindObject("Guard"));
}

}  // namespace
}  // namespace quorvel
