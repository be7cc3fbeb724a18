#include "core/services/event_dispatch_manager.h"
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
    LoadScene(R"({"position": [0, -0.5, 0], "components": [{"$type": "BoxCollider", "size": [80, 1, 80]}]},
      {"position": [0, 0, 25.5], "components": [{"$type": "BoxCollider", "size": [80, 40, 1]}]},
      {"name": "Player", "template": "Characters/Player", "components": [{"$type": "PlayerShooter"}]},
      {"template": "Characters/Camera"}, {"template": "Weapons/Arsenal"})");
    Step(5);
    EventDispatchManager::Instance()->Dispatch("give-" + weapon, {});
    InputQueue::MoveMouse({}, mouseMotion);
    StepSeconds(4);
  }

  Vector3 AwaitEffect(std::string_view name) {
    Handle<GameObject> effect;
    const auto isShown = [&] {
      try {
        effect = Find(name);
      } catch (const Error&) {
      }
      return effect && effect->ActiveInHierarchy();
    };
    return StepUntil(isShown, 120) ? effect->transform().Position() : kZero;
  }
};

TEST_F(Weapons, ShotsLandWhereTheCrosshairPoints) {
  const std::tuple<std::string, std::string, float> cases[] = {
      {"rifle", "Impact(Clone)", 0.2f}, {"sniper", "Impact(Clone)", 0.05f}, {"bazooka", "Explosion(Clone)", 0.4f}};
  for (const auto& [weapon, effect, tolerance] : cases) {
    for (const Vector2 motion : {Vector2(120, 160), Vector2(-200, -60)}) {
      TakeAndAim(weapon, motion);
      const Transform& eye = Find("Main Camera").transform();
      const Vector3 sighted = Physics::Raycast({eye.Position(), eye.Forward()}).value().point;
      InputQueue::SetKey(KeyCode::Mouse0, true);
      EXPECT_TRUE(Near(AwaitEffect(effect), sighted, tolerance)) << weapon;
    }
  }
}

TEST_F(Weapons, AnArrowLandsWhereItsArcEnded) {
  for (const auto& [lift, frames] : {std::pair(200.f, 50), {160.f, 10}, {-60.f, 20}}) {
    TakeAndAim("bow", {60, lift});
    InputQueue::SetKey(KeyCode::Mouse0, true);
    Step(frames);
    const Vector3 end = Find<LineRenderer>("ArcLineRenderer").positions.back();
    InputQueue::SetKey(KeyCode::Mouse0, false);
    EXPECT_TRUE(Near(AwaitEffect("Impact(Clone)"), end, 0.3f)) << lift;
  }
}

}  // namespace
}  // namespace quorvel
