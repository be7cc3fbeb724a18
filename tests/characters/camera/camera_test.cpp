#include "engine/render/camera.h"
#include "characters/camera/adventure_motor.h"
#include "characters/camera/camera_controller.h"
#include "core/actions/actions.h"
#include "engine/input/input_queue.h"
#include "support/game_test.h"
#include "support/physics_scenes.h"

namespace quorvel {
namespace {

constexpr std::string_view kPlayer = R"({"name": "Player", "components": [{"$type": "HookPlayer"},
  {"$type": "CapsuleCollider", "radius": 0.3, "height": 2, "center": [0, 1, 0]}]})";

class CameraTest : public GameTest {
protected:
  /// The camera follows "First"; "Second" stands at (10, 0, 0) facing +x; "List" holds the actions.
  void Load(std::string_view motor, std::string_view actions = "") {
    LoadScene(std::string(kPlayer) + R"(,
      {"name": "First", "id": "first", "position": [0, 0, -10], "components": [
        {"$type": "CameraMotor", "isMainCameraMotor": true, "cameraMotorType": {"$type": )" +
              std::string(motor) + R"(}}]},
      {"name": "Second", "id": "second", "position": [10, 0, 0], "rotation": [0, 90, 0], "components": [
        {"$type": "CameraMotor", "cameraMotorType":
          {"$type": "CameraMotorTypeFixed", "setCameraProperties": true, "fieldOfView": 30}}]},
      {"name": "Main Camera", "components": [{"$type": "Camera"}, {"$type": "HookCamera"},
        {"$type": "CameraController", "currentCameraMotor": "#first"}]},
      {"name": "List", "components": [{"$type": "Actions", "actionsList": [)" +
              std::string(actions) + "]}]}");
    Step();
  }
  void LoadTemplate(std::string_view more = "") {
    LoadScene(std::string(kPlayer) + R"(, {"template": "Characters/Camera"})" + std::string(more));
    StepSeconds(1);
  }

  void Act() { Find<Actions>("List").Execute(Find("List")); }
  static Transform& View() { return Find("Main Camera").transform(); }
  static CameraMotorTypeAdventure& Orbit() {
    return *(*CameraMotor::MAIN_MOTOR)->cameraMotorType.As<CameraMotorTypeAdventure>();
  }
};

TEST_F(CameraTest, MotorsFrameThePlayer) {
  const struct {
    std::string_view motor;
    Vector3 position, direction;
  } cases[] = {
      {R"("CameraMotorTypeFixed", "lookAt": "Player")", {0, 0, -10}, {2, 0, 10}},
      {R"("CameraMotorTypeFollow")", {2, 2, -3}, {0, -2, 3}},
      {R"("CameraMotorTypeTarget", "target": [2, 0, 9])", {2.5f, 0, -3}, kForward},
      {R"("CameraMotorTypeRailway")", {2, 0, -6}, kForward},
      {R"("CameraMotorTypeRailway", "targetPoints": [[1, 0, 0], [1, 0, 0]])", {0, 0, -10}, {2, 0, 10}},
      {R"("CameraMotorTypeTween")", {5, 0, 0}, kForward},
      {R"("CameraMotorTypeTween", "duration": 0)", {5, 0, 0}, kForward},
      {R"("CameraMotorTypeAdventure")", {2, 1, -3}, kForward},
  };
  for (const auto& [motor, position, direction] : cases) {
    SCOPED_TRACE(motor);
    Load(motor);
    Find("Player").transform().SetPosition({2, 0, 0});
    StepSeconds(4);
    EXPECT_TRUE(Near(View().Position(), position, 0.01f));
    EXPECT_TRUE(Near(View().Forward(), Normalized(direction), 0.01f));
  }
}

TEST_F(CameraTest, BlendsToAnotherMotorAndIgnoresTheCurrentOne) {
  Load(R"("CameraMotorTypeFixed")",
       R"({"$type": "ActionCameraChange", "cameraMotor": "#second", "transitionTime": 2})");
  Act();
  StepSeconds(0.5f);
  Act();
  StepSeconds(0.5f);
  EXPECT_TRUE(Near(View().Position(), {5, 0, -5}, 0.01f));
  EXPECT_NEAR(View().EulerAngles().y, 45, 0.1f);
  StepSeconds(1.1f);
  EXPECT_EQ(Find<Camera>("Main Camera").fieldOfView, 30);

  Find<CameraController>("Main Camera").ChangeCameraMotor(Find<CameraMotor>("First"), 0);
  EXPECT_TRUE(Near(View().Position(), {0, 0, -10}));
}

TEST_F(CameraTest, OrbitFollowsTheMouseWithinItsLimitsAndRecovers) {
  Load(R"("CameraMotorTypeAdventure")");
  InputQueue::MoveMouse({}, Vector2(90, -500));
  InputQueue::TurnWheel(-4);
  StepSeconds(1);
  EXPECT_TRUE(Near(View().EulerAngles(), {60, 90, 0}, 0.1f));
  EXPECT_NEAR(Distance(View().Position(), kUp), 5, 0.01f);
  StepSeconds(15);
  EXPECT_TRUE(Near(View().Forward(), kForward, 0.01f));
}

TEST_F(CameraTest, OrbitComesInFrontOfAWallUnlessAnActionSaysOtherwise) {
  Load(R"("CameraMotorTypeAdventure")", R"({"$type": "ActionAdventureCamera", "mainCameraMotor": true,
    "avoidWallClip": false, "changeTargetOffset": true, "targetOffset": [0, 2, 0], "duration": 0},
    {"$type": "ActionFixedCamera", "mainCameraMotor": true})");
  AddBox({0, 0, -2.5f}, {10, 10, 1});
  StepSeconds(1);
  EXPECT_TRUE(Near(View().Position(), {0, 1, -1.6f}, 0.02f));
  Act();
  StepSeconds(1);
  EXPECT_TRUE(Near(View().Position(), {0, 2, -3}, 0.02f));
}

TEST_F(CameraTest, TheTemplateNeverEntersAWallHoweverFastItTurns) {
  LoadTemplate();
  EXPECT_NEAR(View().EulerAngles().x, 12, 0.1f);
  AddBox({0.85f, 0, 0}, {1, 30, 30});
  for (int frame = 0; frame < 120; ++frame) {
    InputQueue::MoveMouse({}, Vector2(130, 0));
    Step();
    ASSERT_LT(View().Position().x, 0.25f);
  }
}

TEST_F(CameraTest, TheTemplateKeepsTheHeadInThePictureWhereThereIsLittleRoom) {
  // Under a roof it stays at the head's height rather than come in over it; against a wall it looks down at the head.
  const struct {
    Vector3 center, size;
    float fartherThan;
  } cases[] = {{{0, 2.3f, -2.5f}, {4, 0.6f, 3}, 1.2f}, {{0, 1.5f, -0.8f}, {4, 3, 0.2f}, -0.01f}};
  for (const auto& [center, size, fartherThan] : cases) {
    LoadTemplate();
    AddBox(center, size);
    StepSeconds(1);
    const Vector3 head{0, 1.55f, 0};
    EXPECT_LT(View().Position().z, -fartherThan);
    EXPECT_LT(Angle(View().Forward(), head - View().Position()), 25);
  }
}

TEST_F(CameraTest, TheTemplateNeverPassesByTheHeadOnItsWayRoundAWall) {
  // A wall too tall to rise over stands right behind: the camera turns to a side. Then a post closes that side, and it
  // goes to the other, which it would reach past the back of the head.
  LoadTemplate();
  AddBox({0, 5, -0.8f}, {10, 10, 0.2f});
  const Vector3 head{0, 1.55f, 0};
  const auto step = [&] {
    Step();
    const Vector3 at = View().Position();
    ASSERT_GT(Distance(at, head), 1) << "at " << at.x << ", " << at.y << ", " << at.z;
  };
  for (int frame = 0; frame < 60; ++frame) ASSERT_NO_FATAL_FAILURE(step());
  const float side = View().Position().x;
  ASSERT_GT(std::abs(side), 1);
  AddBox(Normalized(Flat(View().Position())) * 0.7f, {0.5f, 10, 0.5f});
  for (int frame = 0; frame < 60; ++frame) ASSERT_NO_FATAL_FAILURE(step());
  EXPECT_LT(View().Position().x * side, -1);
  EXPECT_LT(Angle(View().Forward(), head - View().Position()), 25);
}

TEST_F(CameraTest, TheTemplateRisesOverFoesCloseBehindRatherThanComeIntoTheHead) {
  // A foe as tall as the head stands right behind; the camera goes up and back over him, looking down at the head.
  LoadTemplate();
  AddBox({0, 0.95f, -0.8f}, {0.8f, 1.9f, 0.5f}).SetLayer(*LayerNamed("Enemy"));
  StepSeconds(1);
  const Vector3 head{0, 1.55f, 0};
  EXPECT_GT(Distance(View().Position(), head), 1.2f);
  EXPECT_GT(View().Position().y, 2.1f);
  EXPECT_LT(View().Position().z, -1.2f);
  EXPECT_LT(Angle(View().Forward(), head - View().Position()), 25);
  // The hand still turns the view the way it goes, though less while the rise grows with it.
  InputQueue::MoveMouse({}, Vector2(0, 1));  // The first move after the pointer is locked is let go.
  StepSeconds(0.5f);
  const float pitch = View().EulerAngles().x;
  InputQueue::MoveMouse({}, Vector2(0, 100));
  StepSeconds(0.5f);
  EXPECT_LT(DeltaAngle(pitch, View().EulerAngles().x), -2);
}

TEST_F(CameraTest, TheTemplateKeepsAFoeInMeleeFromBeforeTheHerosBody) {
  // A foe as tall as the hero stands right behind him: over the foe's head only the hero's head would show, so the
  // camera swings to a side from which his body does too. Ringed by foes, it has no such side and rises over them.
  const auto foe = [](float degrees) {
    const Vector3 at = AngleAxis(degrees, kUp) * Vector3(0, 0, -0.8f);
    return fmt::format(R"(, {{"name": "Foe", "layer": "Enemy", "position": [{}, 0, {}], "components": [
        {{"$type": "CharacterController", "radius": 0.35, "height": 2, "center": [0, 1, 0]}}]}})",
                       at.x, at.z);
  };
  std::string ring;
  for (float degrees = 0; degrees < 360; degrees += 45) ring += foe(degrees);
  const Vector3 body{0, 0.92f, 0};
  for (const bool ringed : {false, true}) {
    LoadTemplate(ringed ? ring : foe(0));
    StepSeconds(1.5f);
    const Vector3 at = View().Position();
    EXPECT_GT(Distance(at, {0, 1.55f, 0}), 1.2f) << ringed;
    EXPECT_LT(Angle(View().Forward(), body - at), 25) << ringed;
    if (ringed) {
      EXPECT_GT(at.y, 2.1f);
      continue;
    }
    // On the free side it goes as far back as ever, not as close as the foe behind had brought it.
    EXPECT_GT(std::abs(at.x), 0.6f);
    EXPECT_GT(Distance(at, {0, 1.55f, 0}), 3.5f);
    RaycastHit buffer[4];
    for (const RaycastHit& hit : Physics::RaycastAll({at, body - at}, buffer, Distance(at, body))) {
      EXPECT_NE(hit.collider->gameObject().name, "Foe") << "at " << at.x << ", " << at.y << ", " << at.z;
    }
  }
}

TEST_F(CameraTest, TheHandTurnsTheTemplateOnPastAFoeBesideTheHeroToWhereHisBodyShows) {
  // A foe as tall as the hero stands at his side, where a quick turn of the hand brings the camera behind them both.
  // Straight away and while the hand rests, the body shows past the foe, and the view never turns back against the
  // hand.
  const Vector3 body{0, 0.92f, 0};
  for (const float way : {1.f, -1.f}) {
    const auto turn = [&] {
      InputQueue::MoveMouse({}, Vector2(way, 0));  // The first move after the pointer is locked is let go.
      Step();
      for (int frame = 0; frame < 12; ++frame) {
        InputQueue::MoveMouse({}, Vector2(40 * way, 0));
        Step();
      }
    };
    // Where the turn leaves the camera with nobody about.
    LoadTemplate();
    turn();
    const Vector3 behind = Normalized(Flat(View().Position()));
    LoadTemplate(fmt::format(R"(, {{"name": "Foe", "layer": "Enemy", "position": [{}, 0, {}], "components": [
        {{"$type": "CharacterController", "radius": 0.35, "height": 2, "center": [0, 1, 0]}}]}})",
                             behind.x * 0.8f, behind.z * 0.8f));
    turn();
    float yaw = View().EulerAngles().y;
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      const Vector3 at = View().Position();
      const float now = View().EulerAngles().y;
      ASSERT_GT(DeltaAngle(yaw, now) * way, -1) << "way " << way << ", frame " << frame;
      yaw = now;
      if (frame < 10) continue;
      ASSERT_GT(Distance(at, {0, 1.85f, 0}), 1.2f) << "way " << way << ", frame " << frame;
      RaycastHit buffer[4];
      for (const RaycastHit& hit : Physics::RaycastAll({at, body - at}, buffer, Distance(at, body))) {
        ASSERT_NE(hit.collider->gameObject().name, "Foe") << "way " << way << ", frame " << frame;
      }
    }
  }
}

TEST_F(CameraTest, TheTemplateSwungFromAWallKeepsTheViewThatTheHandTurnsItTo) {
  // With a tall wall close behind the standing hero, the camera swings round him once the hand rests. The hand then
  // turns the view on past the swing, and rests again: the view stays where the hand left it.
  LoadTemplate();
  AddBox({0, 5, -1}, {20, 10, 0.2f});
  StepSeconds(2.5f);
  const float swung = DeltaAngle(0, View().EulerAngles().y);
  ASSERT_GT(std::abs(swung), 20);
  InputQueue::MoveMouse({}, Vector2(1, 0));  // The first move after the pointer is locked is let go.
  Step();
  for (int frame = 0; frame < 10; ++frame) {
    InputQueue::MoveMouse({}, Vector2(swung > 0 ? 20.f : -20.f, 0));
    Step();
  }
  StepSeconds(0.5f);
  const float turned = View().EulerAngles().y;
  EXPECT_GT(std::abs(DeltaAngle(swung, turned)), 20);
  StepSeconds(3);
  EXPECT_NEAR(DeltaAngle(turned, View().EulerAngles().y), 0, 3);
  EXPECT_GT(Distance(View().Position(), {0, 1.85f, 0}), 1.2f);
}

TEST_F(CameraTest, TheHandTurnsTheTemplatePastAPillarBesideTheHeroWithoutComingIntoTheHead) {
  // A pillar too tall to rise over stands at the hero's side, and the hand turns the view steadily round towards it.
  // The camera never comes near the head, nor turns back against the hand, and goes on round past the pillar.
  LoadTemplate();
  AddBox({-1.1f, 5, 0}, {0.8f, 10, 0.8f});
  InputQueue::MoveMouse({}, Vector2(1, 0));  // The first move after the pointer is locked is let go.
  Step();
  const Vector3 head{0, 1.55f, 0};
  float yaw = View().EulerAngles().y;
  float turned = 0;
  for (int frame = 0; frame < 90; ++frame) {
    InputQueue::MoveMouse({}, Vector2(15, 0));
    Step();
    const float now = View().EulerAngles().y;
    ASSERT_GT(Distance(View().Position(), head), 1) << "frame " << frame;
    ASSERT_GT(DeltaAngle(yaw, now), -1) << "frame " << frame;
    turned += DeltaAngle(yaw, now);
    yaw = now;
  }
  EXPECT_GT(turned, 150);
}

TEST_F(CameraTest, TheHandTurnsTheTemplateRoundBesideALongWallWithoutTheViewStopping) {
  // A long wall too tall to rise over runs along the hero's side, and the hand turns the view steadily round through
  // it, both ways. The view goes round with the hand the whole way, never stopping nor turning back against it.
  for (const float way : {1.f, -1.f}) {
    LoadTemplate();
    AddBox({-1.1f * way, 5, 0}, {0.8f, 10, 12});
    InputQueue::MoveMouse({}, Vector2(way, 0));  // The first move after the pointer is locked is let go.
    Step();
    float yaw = View().EulerAngles().y;
    float turned = 0;
    for (int frame = 0; frame < 120; ++frame) {
      InputQueue::MoveMouse({}, Vector2(15 * way, 0));
      Step();
      const float now = View().EulerAngles().y;
      ASSERT_GT(DeltaAngle(yaw, now) * way, 0.5f) << "way " << way << ", frame " << frame;
      turned += DeltaAngle(yaw, now) * way;
      yaw = now;
    }
    EXPECT_GT(turned, 300) << way;
  }
}

TEST_F(CameraTest, OnlyAFreeFingerOnTheRightHalfTurnsTheView) {
  Input::SetPlatform(Platform::Mobile);
  LoadTemplate(R"(, {"components": [{"$type": "Canvas"}], "children": [{"components": [
    {"$type": "RectTransform", "anchor": "Center", "offset": [400, 0], "size": [200, 200]}, {"$type": "Image"}, {"$type": "OnScreenButton"}]}]})");
  const Vector2 fingers[] = {{200, 200}, {1040, 360}, {800, 600}};
  for (int finger = 0; finger < 3; ++finger) InputQueue::SetTouch(finger, TouchPhase::Began, fingers[finger]);
  Step();
  for (int finger = 0; finger < 3; ++finger) {
    InputQueue::SetTouch(finger, TouchPhase::Moved, fingers[finger] + Vector2(finger == 2 ? 128 : -30, 0));
  }
  StepSeconds(1);
  EXPECT_NEAR(View().EulerAngles().y, 34, 0.1f);
}

TEST_F(CameraTest, ShakesAreBoundedAndFade) {
  const struct {
    std::string_view actions;
    float during, after;  ///< The most that the camera may stray; 0 for not at all.
  } cases[] = {
      {R"({"$type": "ActionCameraShakeBurst"})", 0.25f, 0},
      {R"({"$type": "ActionCameraShakeBurst", "duration": 0})", 0, 0},
      {R"({"$type": "ActionCameraShakeBurst", "shakePosition": false})", 0, 0},
      {R"({"$type": "ActionCameraShakeBurst", "setOrigin": true, "radius": 0})", 0, 0},
      {R"({"$type": "ActionCameraShakeBurst", "setOrigin": true, "origin": "#second"})", 0, 0},
      {R"({"$type": "ActionCameraShakeSustain"})", 0.1f, 0.1f},
      {R"({"$type": "ActionCameraShakeSustain"}, {"$type": "ActionCameraShakeSustain", "type": "StopShake", "fadeTime": 1})",
       0.1f, 0},
  };
  for (const auto& [actions, during, after] : cases) {
    SCOPED_TRACE(actions);
    Load(R"("CameraMotorTypeAdventure")", actions);
    Act();
    for (const float limit : {during, after}) {
      float strayed = 0;
      for (int frame = 0; frame < 65; ++frame) {
        Step();
        strayed = std::max(strayed, std::abs(View().Position().x));
      }
      EXPECT_LE(strayed, limit + 1e-4f);
      EXPECT_GE(strayed, limit / 10);
    }
  }
}

}  // namespace
}  // namespace quorvel
