/*
 * Drives a first-person camera motor through a CameraController with queued mouse and key input,
 * in one test that runs through looking, eye height, sway at a run, and a view that no longer
 * turns once control is taken away.
 */
#include "characters/camera/camera_controller.h"
#include "characters/character_test.h"
#include "engine/input/input_queue.h"

namespace quorvel {
namespace {

using FirstPersonTest = CharacterTest;

TEST_F(FirstPersonTest, TurnsWhileThePlayerIsControllableAndBobsAtARun) {
  Stand("PlayerCharacter", "", R"({"name": "Eyes", "components": [
    {"$type": "CameraMotor", "cameraMotorType": {"$type": "CameraMotorTypeFirstPerson"}}]})");
  const Transform& view = Find("Camera").transform();
  Find("Camera").AddComponent<CameraController>()->currentCameraMotor = Find<CameraMotor>("Eyes");
  InputQueue::MoveMouse({}, Vector2(450, 1000));
  StepSeconds(1);
  EXPECT_TRUE(Near(view.EulerAngles(), {300, 90, 0}, 0.1f));
  EXPECT_TRUE(Near(view.Position(), Hero().transform().Position() + kUp * 2.f));

  InputQueue::SetKey(KeyCode::W, true);
  float sway = 0;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    // In the character's own space x is the sideways offset whichever way it has turned. The
    // maximum over the frames catches the peak of the swing, which a single sample would miss.
    sway = std::max(sway, Hero().transform().InverseTransformPoint(view.Position()).x);
  }
  EXPECT_NEAR(sway, 0.1f, 0.005f);

  Legs().SetIsControllable(false);
  InputQueue::MoveMouse({}, Vector2(450, 0));
  StepSeconds(1);
  EXPECT_NEAR(view.EulerAngles().y, 90, 0.1f);
}

}  // namespace
}  // namespace quorvel
