#include "engine/input/input_queue.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "skills/ui/skill_ui.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

/// The levels as they open, on screens of three shapes.
class Framing : public GameTest {
protected:
  static constexpr Resolution kScreens[] = {{1280, 720}, {2400, 1080}, {1024, 768}};

  ~Framing() override { Screen::SetResolution(Screen::kDefaultResolution, false); }

  void Open(std::string_view scene, Resolution screen) {
    Restart();
    Screen::SetResolution(screen, false);
    Screen::HoldResolution(true);  // As `--size` does, over the graphics options.
    ASSERT_TRUE(OpenScene(scene));
    StepSeconds(2);
  }

  /// How far the lower of the hero's soles lies above the top of that panel, in screen heights.
  static float FeetAbove(std::string_view panel) {
    const Transform& hero = Find("Player").transform();
    const Camera& camera = Find<Camera>("Main Camera");
    float lowest = Screen::Height();
    for (const char* foot : {"LeftFoot", "RightFoot"}) {
      Vector3 sole = hero.FindDescendant(foot)->Position();
      sole.y = hero.Position().y;
      lowest = std::min(lowest, camera.WorldToScreenPoint(sole).y);
    }
    return (lowest - Find<RectTransform>(panel).ScreenRect().Max().y) / Screen::Height();
  }
};

TEST_F(Framing, TheHerosFeetStayAboveTheBarsStandingAndComingTowardsTheCamera) {
  const std::pair<std::string_view, std::string_view> cases[] = {{"Highlands", "Skill bar"}, {"Outpost", "Belt"}};
  for (const auto& [scene, bar] : cases) {
    for (const Resolution screen : kScreens) {
      SCOPED_TRACE(testing::Message() << scene << " at " << screen.width << "x" << screen.height);
      Open(scene, screen);
      EXPECT_GT(FeetAbove(bar), 0.05f);
      // He turns round and runs back: the camera trails behind him.
      InputQueue::SetKey(KeyCode::S, true);
      StepSeconds(1);
      EXPECT_GT(FeetAbove(bar), 0.02f);
      InputQueue::SetKey(KeyCode::S, false);
    }
  }
}

TEST_F(Framing, TheHeroStandsAboveWhatOsricSays) {
  struct Approach {
    const char* name;
    Vector3 from;    ///< Where the hero stands, from Osric.
    float walkBack;  ///< Seconds he walks towards the camera first, up to Osric.
  };
  const Approach approaches[] = {
      {"a step in front of him, looking at him as the level begins", {0, 0, -1.8f}, 0},
      {"coming back to him, with the camera beyond him", {0, 0, 3.2f}, 0.8f},
  };
  for (const Approach& approach : approaches) {
    for (const Resolution screen : kScreens) {
      SCOPED_TRACE(testing::Message() << approach.name << " at " << screen.width << "x" << screen.height);
      Open("Highlands", screen);
      Find("Player").transform().SetPosition(Find("Osric").transform().Position() + approach.from);
      StepSeconds(1);
      InputQueue::SetKey(KeyCode::S, true);
      StepSeconds(approach.walkBack);
      InputQueue::SetKey(KeyCode::S, false);
      StepSeconds(0.5f);
      InputQueue::SetKey(KeyCode::E, true);
      Step();
      InputQueue::SetKey(KeyCode::E, false);
      StepSeconds(1.5f);
      ASSERT_GT(Find<CanvasGroup>("Message").alpha, 0.9f);
      EXPECT_GT(FeetAbove("Message"), 0);
      const Vector3 head = Find("Player").transform().FindDescendant("Head")->Position();
      EXPECT_LT(Find<Camera>("Main Camera").WorldToScreenPoint(head).y, Screen::Height());
    }
  }
}

TEST_F(Framing, TheSkillTreesTooltipsLeaveItsBarUncovered) {
  // On the way from "Add to bar" down to a slot the pointer crosses the lowest row of skills.
  for (const Resolution screen : kScreens) {
    Open("Highlands", screen);
    InputQueue::SetKey(KeyCode::K, true);
    Step();
    InputQueue::SetKey(KeyCode::K, false);
    StepSeconds(0.5f);
    const std::vector<Handle<SkillUI>> nodes = FindComponents<SkillUI>();
    ASSERT_EQ(nodes.size(), 9u);
    for (const Handle<SkillUI>& node : nodes) {
      SCOPED_TRACE(testing::Message() << node->GetSkill()->skillName.GetText() << " at " << screen.width << "x"
                                      << screen.height);
      InputQueue::MoveMouse(node->GetComponent<RectTransform>()->ScreenRect().Center());
      Step(2);
      const Handle<Transform> tooltip = node->transform().FindDescendant("Tooltip");
      ASSERT_TRUE(tooltip->gameObject().ActiveInHierarchy());
      const Rect rect = tooltip->GetComponent<RectTransform>()->ScreenRect();
      EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.Max().x <= Screen::Width() && rect.Max().y <= Screen::Height());
      for (const char* place : {"Place 1", "Place 2", "Place 3", "Place 4"}) {
        EXPECT_FALSE(Overlaps(rect, Find<RectTransform>(place).ScreenRect())) << place;
      }
    }
  }
}

}  // namespace
}  // namespace quorvel
