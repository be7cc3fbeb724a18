/*
 * Fires the player's weapons at a bare wall and floor and compares where the effect appears with
 * where the aim pointed. TakeAndAim sets up the scene, hands over the weapon and turns the view;
 * the test then notes the aimed point, shoots, and has AwaitEffect step the game until the effect
 * is seen.
 */
#include "core/services/event_dispatch_manager.h"
#include "core/services/pool_manager.h"
#include "engine/input/input_queue.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

/// The game's own player and weapons, before a wall that is 25 m away.
class Weapons : public GameTest {
protected:
  void TakeAndAim(const std::string& weapon, Vector2 mouseMotion) {
    Restart();
    // The floor's box is 1 thick about -0.5, so its top is at 0; the wall's near face is at 25.5 -
    // 0.5 = 25.
    LoadScene(R"({"position": [0, -0.5, 0], "components": [{"$type": "BoxCollider", "size": [80, 1, 80]}]},
      {"position": [0, 0, 25.5], "components": [{"$type": "BoxCollider", "size": [80, 40, 1]}]},
      {"name": "Player", "template": "Characters/Player", "components": [{"$type": "PlayerShooter"}]},
      {"template": "Characters/Camera"}, {"template": "Weapons/Arsenal"})");
    Step(5);
    EventDispatchManager::Instance()->Dispatch("give-" + weapon, {});
    InputQueue::MoveMouse({}, Vector2(1));  // The first motion of a locked pointer is ignored.
    Step();
    InputQueue::MoveMouse({}, mouseMotion);
    StepSeconds(4);
  }

  /// Where a pooled effect first appears.
  Vector3 AwaitEffect(std::string_view name) {
    std::optional<Vector3> place;
    const auto isShown = [&] {
      for (const auto& copy : PoolManager::Instance()->gameObject().GetComponentsInChildren<PoolObject>()) {
        if (copy->Name() == name) place = copy->transform().Position();
      }
      return place.has_value();
    };
    StepUntil(isShown, 120);
    // Throws if the effect did not appear in time, which fails the test instead of comparing a
    // made-up place.
    return place.value();
  }
};

TEST_F(Weapons, ShotsLandWhereTheCrosshairPoints) {
  const std::tuple<std::string, std::string, float> cases[] = {
      {"rifle", "Impact(Clone)", 0.2f}, {"sniper", "Impact(Clone)", 0.05f}, {"bazooka", "Explosion(Clone)", 0.4f}};
  for (const auto& [weapon, effect, tolerance] : cases) {
    for (const Vector2& motion : {Vector2(120, 160), Vector2(-200, -60)}) {
      TakeAndAim(weapon, motion);
      const Transform& eye = Find("Main Camera").transform();
      // Taken before the trigger is pressed, since the view may move during the steps that follow.
      const Vector3 sighted = Physics::Raycast({eye.Position(), eye.Forward()}).value().point;
      InputQueue::SetKey(KeyCode::Mouse0, true);
      EXPECT_TRUE(Near(AwaitEffect(effect), sighted, tolerance)) << weapon;
    }
  }
}

TEST_F(Weapons, AnArrowLandsWhereItsArcEnded) {
  // On the ground it skids for the rest of a physics step.
  const std::tuple<float, int, float> cases[] = {{200, 50, 0.2f}, {160, 10, 0.2f}, {-60, 20, 0.7f}};
  for (const auto& [lift, frames, tolerance] : cases) {
    TakeAndAim("bow", {60, lift});
    InputQueue::SetKey(KeyCode::Mouse0, true);
    Step(frames);
    // The arc's last point has to be read while the button is still held: letting go shoots the
    // arrow.
    const Vector3 end = Find<LineRenderer>("ArcLineRenderer").positions.back();
    InputQueue::SetKey(KeyCode::Mouse0, false);
    EXPECT_TRUE(Near(AwaitEffect("Impact(Clone)"), end, tolerance)) << lift;
  }
}

}  // namespace
}  // namespace quorvel
