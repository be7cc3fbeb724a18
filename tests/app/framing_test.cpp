#include "characters/camera/adventure_motor.h"
#include "characters/character/character.h"
#include "engine/input/input_queue.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/geometry/convex.h"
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

TEST_F(Framing, InATalkTheHeroStandsAboveWhatIsSaidAndTheSpeakerBesideHim) {
  struct Approach {
    const char* name;
    Vector3 from;    ///< Where the hero stands, in the speaker's axes.
    bool facing;     ///< Whether he faces the speaker, or turns his back on him; the camera is behind him.
    float walkBack;  ///< Seconds he walks towards the camera first.
  };
  const Approach approaches[] = {
      {"a step in front of the speaker, facing him", {0, 0, 1.8f}, true, 0},
      {"with his back to the speaker", {0, 0, 1.4f}, false, 0},
      {"coming back to the speaker, with the camera beyond him", {0, 0, 3.2f}, false, 0.8f},
      // By Wren, the well then stands in the camera's way back and brings it in.
      {"at the speaker's right hand, facing him", {0.76f, 0, 0.56f}, true, 0},
  };
  for (const char* speakerName : {"Osric", "Wren"}) {
    for (const Approach& approach : approaches) {
      for (const Resolution screen : kScreens) {
        SCOPED_TRACE(testing::Message() << speakerName << ", " << approach.name << " at " << screen.width << "x"
                                        << screen.height);
        Open("Highlands", screen);
        const Transform& speaker = Find(speakerName).transform();
        const Vector3 place = speaker.TransformPoint(approach.from);
        const Vector3 way = Flat(speaker.Position() - place) * (approach.facing ? 1.f : -1.f);
        Find<Character>("Player").characterLocomotion.Teleport(place, LookRotation(way));
        Find<CameraMotorTypeAdventure>("Orbit").targetRotationX = EulerAngles(LookRotation(way)).y + 180;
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
        const Camera& camera = Find<Camera>("Main Camera");
        const Transform& hero = Find("Player").transform();
        const auto& body = Find<CharacterController>("Player");
        // The top of his head, and his hood over it, well inside the picture.
        const Vector3 crown = hero.TransformPoint(body.center + kUp * (body.height / 2));
        EXPECT_LT(camera.WorldToScreenPoint(crown).y, 0.9f * Screen::Height());
        // The speaker's head and body are in the picture, above what he says, and not behind the hero.
        const float boxTop = Find<RectTransform>("Message").ScreenRect().Max().y;
        const Vector3 centre = hero.TransformPoint(body.center);
        const Vector3 reach = kUp * (body.height / 2 - body.radius);
        const geometry::Capsule heroShape{centre - reach, centre + reach, body.radius};
        for (const char* bone : {"Head", "Hips"}) {
          SCOPED_TRACE(bone);
          const Vector3 point = speaker.FindDescendant(bone)->Position();
          const Vector3 seen = camera.WorldToScreenPoint(point);
          EXPECT_GT(seen.z, 0);
          EXPECT_GT(seen.x, 0);
          EXPECT_LT(seen.x, Screen::Width());
          EXPECT_GT(seen.y, boxTop);
          EXPECT_LT(seen.y, Screen::Height());
          // His arms and quiver stand out of his collider by about a hand's breadth.
          const geometry::Capsule sight{camera.transform().Position(), point, 0};
          EXPECT_GT(geometry::Separate(sight, heroShape).distance, 0.1f);
        }
      }
    }
  }
}

TEST_F(Framing, TheBarredGateSpeaksOverTheTopOfTheScreenClearOfTheHero) {
  for (const bool backing : {false, true}) {
    for (const Resolution screen : kScreens) {
      SCOPED_TRACE(testing::Message() << (backing ? "backing into the gate" : "walking up to the gate") << " at "
                                      << screen.width << "x" << screen.height);
      Open("Highlands", screen);
      const Vector3 zone = Find("Warning").transform().Position();
      const Vector3 way = Flat(Find("West gate").transform().Position() - zone) * (backing ? -1.f : 1.f);
      Find<Character>("Player").characterLocomotion.Teleport({zone.x, 0.05f, zone.z}, LookRotation(way));
      Find<CameraMotorTypeAdventure>("Orbit").targetRotationX = EulerAngles(LookRotation(way)).y + 180;
      StepSeconds(1.5f);
      ASSERT_GT(Find<CanvasGroup>("Barred/Plate").alpha, 0.9f);
      // The hero from his soles to the top of his head, and from hand to hand.
      const Camera& camera = Find<Camera>("Main Camera");
      const Transform& hero = Find("Player").transform();
      Vector2 low(kInfinity), high(-kInfinity);
      for (const char* bone : {"Head", "LeftFoot", "RightFoot", "LeftHand", "RightHand"}) {
        Vector3 point = hero.FindDescendant(bone)->Position();
        if (std::string_view(bone) == "Head") point += kUp * 0.3f;
        const Vector3 seen = camera.WorldToScreenPoint(point);
        low = glm::min(low, Vector2(seen));
        high = glm::max(high, Vector2(seen));
      }
      const Rect plate = Find<RectTransform>("Barred/Plate").ScreenRect();
      EXPECT_TRUE(plate.Min().y > high.y || plate.Max().y < low.y || plate.Min().x > high.x || plate.Max().x < low.x)
          << "the plate spans " << plate.Min().x << " to " << plate.Max().x << " and " << plate.Min().y << " to "
          << plate.Max().y << ", the hero " << low.x << " to " << high.x << " and " << low.y << " to " << high.y;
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
