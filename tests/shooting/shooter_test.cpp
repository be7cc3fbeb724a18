/*
 * Checks the shooter around the shot itself: ammunition, reloading, drawing and holstering,
 * aiming, charging, and the actions and triggers built on them. Most tests write the weapon files
 * first, then load a turret, which arms it with ten rounds. They then call the shooter directly
 * and step time, since reloads, draws and the fire rate take real frames. Results are read from
 * the ammunition display, the animator, the log or the aim vector.
 */
#include <gmock/gmock.h>

#include "characters/animation/character_animator.h"
#include "characters/character/character.h"
#include "core/actions/actions.h"
#include "core/save/save_load_manager.h"
#include "engine/input/input_queue.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "shooting/shooting_test.h"

namespace quorvel::shooter {
namespace {

using testing::ElementsAre;
using Shooters = ShootingTest;

// Starts with a comma because it is appended to the turret's own object; "#turret" is the id given
// there.
const std::string kDisplay = R"(, {"name": "Display", "components": [
    {"$type": "AmmoUI", "character": "#turret", "ammoInClip": "#clip", "ammoInStorage": "#reserve"}], "children": [
    {"name": "Clip", "id": "clip", "components": [{"$type": "Text"}]},
    {"name": "Reserve", "id": "reserve", "components": [{"$type": "Text"}]}]})";

// Gives clip and storage as the display shows them, such as "9/4", so the tests cover the texts as
// well as the counts.
std::string Shown() { return TestGame::Find<Text>("Clip").text + "/" + TestGame::Find<Text>("Reserve").text; }

TEST(AmmoTable, ReloadMovesWhatFitsAndWhatThereIs) {
  const struct {
    int clip, storage;
    bool infinite;
    int clipAfter, storageAfter;
  } cases[] = {{2, 3, false, 5, 0}, {2, 3, true, 10, 3}, {2, 30, false, 10, 22}, {12, 3, false, 12, 3}};
  for (const auto& c : cases) {
    CharacterAmmoData table;
    table.SetClip("a", c.clip);
    table.SetStorage("a", c.storage);
    table.Reload("a", 10, c.infinite);
    EXPECT_EQ(std::pair(table.GetInClip("a"), table.GetInStorage("a")), std::pair(c.clipAfter, c.storageAfter));
  }
}

TEST_F(Shooters, AnEmptyClipReloadsEvenAfterAnInterruption) {
  WriteGun();
  LoadTurret(kDisplay);
  Shooter().SetAmmoToClip("round", 1);
  Shooter().SetAmmoToStorage("round", 14);
  // A second kind of ammunition, which must not leak into the display or the reload.
  Shooter().SetAmmoToStorage("other", 99);
  Shooter().Shoot();
  // The first shot empties the clip. The second comes too early for the fire rate, which is
  // checked before the empty clip, so no reload starts yet.
  Shooter().Shoot();
  EXPECT_FALSE(Shooter().isReloading) << "the fire rate refuses first";
  StepSeconds(0.25f);
  Shooter().Shoot();
  EXPECT_TRUE(Shooter().isReloading);

  // Switching the object off cuts the running reload short. A reloading mark left behind would
  // block the next one, so the shot after the return has to start it afresh.
  Find("Turret").SetActive(false);
  Step();
  Find("Turret").SetActive(true);
  Shooter().Shoot();
  StepSeconds(0.9f);
  EXPECT_EQ(Shown(), "0/14");
  // The reload needs between 0.9 and 1.1 seconds. It moves 10 of the 14 rounds, and the shot then
  // leaves 9 in the clip and 4 in storage.
  StepSeconds(0.2f);
  Shooter().Shoot();
  EXPECT_EQ(Shown(), "9/4");
}

TEST_F(Shooters, CountsAreShownAndFireAfterARestartAndALoad) {
  WriteGun();
  WriteFile("Quorvel/Databases/DatabaseGeneral.json", R"({"$type": "DatabaseGeneral", "saveScenes": false})");
  LoadTurret(kDisplay);
  // This run's shot falls five seconds in, the next run's only a few frames after its start; the
  // fire rate must not hold that one back.
  StepSeconds(5);
  Shooter().SetAmmoToStorage("round", 7);
  Shooter().Shoot();
  SaveLoadManager::Instance()->Save(0);
  Step();

  Restart();
  OpenScene("Test");
  Step();
  Arm();
  // Arming filled the clip again, so it is emptied first: the 9/7 below can only come from the
  // saved game.
  Shooter().ResetData();
  EXPECT_EQ(Shown(), "0/0");
  SaveLoadManager::Instance()->Load(0);
  Step(5);
  EXPECT_EQ(Shown(), "9/7");
  Shooter().Shoot();
  EXPECT_EQ(Shown(), "8/7");
}

TEST_F(Shooters, HolsteringEndsTheHoldingStateAndTakesAsLongAsItsClip) {
  // These fields take the place of the default model, so the gun has no prefab; only its holding
  // state and the one-second clip matter.
  WriteGun("", R"(, "ease": {"state": {"type": "Other", "rtcOther": {"states": [{"clip": {"length": 1}}]},
                                       "enterClip": {"length": 1}}})");
  LoadScene(R"({"name": "Turret", "components": [{"$type": "Character"}, {"$type": "CharacterShooter"},
    {"$type": "CharacterAnimator", "model": "Models/Characters/Ranger",
     "defaultState": {"type": "Other", "rtcOther": {"states": [{"clip": "Models/Characters/Clips#Idle"}]}}}]})");
  Step();
  const float start = Time::Now();
  Draw("Gun");
  EXPECT_NEAR(Time::Now() - start, 1, 0.1f);
  EXPECT_TRUE(Shooter().animator->GetState(0));
  // An empty name draws no weapon, which amounts to holstering.
  Draw("");
  StepSeconds(0.5f);
  EXPECT_FALSE(Shooter().animator->GetState(0));
  EXPECT_FALSE(Shooter().currentWeapon);
}

TEST_F(Shooters, StoppingTheAimEndsAChargeAndFreesTheFacing) {
  WriteGun(R"(, "chargeType": "RequireCharge", "actionsOnEndCharge": [{"$type": "ActionComment"}])");
  // The usual turret has no Character, and the facing is kept there, so this scene brings its own.
  LoadScene(R"({"name": "Turret", "components": [{"$type": "Character"}, {"$type": "CharacterShooter"}]})");
  Step();
  Arm();
  Shooter().StartAiming(std::make_shared<AimingAtTarget>(Shooter(), TargetGameObject()));
  Shooter().StartChargedShot();
  Step();
  using Facing = CharacterLocomotion::OVERRIDE_FACE_DIRECTION;
  EXPECT_EQ(Shooter().character->characterLocomotion.overrideFaceDirection, Facing::Target);
  // This single call has to undo both the facing and the charge, which was never released.
  Shooter().StopAiming();
  EXPECT_EQ(Shooter().character->characterLocomotion.overrideFaceDirection, Facing::None);
  EXPECT_FALSE(Shooter().isChargingShot);
}

TEST_F(Shooters, ActionsDriveItAndSourcesHearIt) {
  WriteGun(R"(, "chargeType": "OptionalCharge", "clipSize": 4, "fireRate": 20, "minChargeTime": 0)");
  std::string sources;
  // Builds one trigger per event, each logging the event's name, so the log shows the order in
  // which they were raised.
  for (const std::string name : {"Holster", "Draw", "Reload", "Aim", "Shoot", "ChargedShotStart", "ChargedShotStop"}) {
    sources += R"(, {"$type": "Trigger", "igniters": {"All": {"$type": "IgniterOn)" + name + R"("}},
      "items": [{"actions": [{"$type": "ActionDebugMessage", "message": ")" +
               name + R"("}]}]})";
  }
  // The amount of 3.9 counts as 3 rounds, fewer than the clip's 4. The last action holsters only
  // if the weapon is armed and its clip empty, so it also proves that the three rounds were spent.
  LoadScene(R"({"name": "Turret", "components": [{"$type": "HookPlayer"}, {"$type": "PlayerShooter"},
    {"$type": "Actions", "actionsList": [
      {"$type": "ActionAmmo", "ammo": "Round", "amount": 3.9},
      {"$type": "ActionWeaponDraw", "weapon": "Gun"},
      {"$type": "ActionWeaponReload", "waitTillComplete": true},
      {"$type": "ActionWeaponAim", "aim": "AimMuzzleForward"},
      {"$type": "ActionWeaponStartChargedShot"},
      {"$type": "ActionWeaponChargedShotExecute"},
      {"$type": "ActionWeaponShoot", "mode": "Burst"},
      {"$type": "ActionNotifyShot", "shooter": "Player", "targetType": "AreaOfEffect", "position": "Player"},
      {"$type": "ActionConditions", "conditions": {"clauses": [{
        "conditionsList": [{"$type": "ConditionIsArmed"},
                           {"$type": "ConditionClipIsFull", "character": "Player", "state": "IsEmpty"}],
        "actions": [{"$type": "ActionWeaponHolster"}]}]}}]})" +
            sources + "]}" + Target("Beside", "[3, 0, 0]", R"(, "filterByWeapon": "Gun")") +
            Target("Away", "[9, 0, 0]") + Target("Picky", "[-3, 0, 0]", R"(, "filterByTag": "Enemy")"));
  Step();
  infoLines.clear();
  Find<Actions>("Turret").Execute();
  // The aim brings up the crosshair; waiting for it first gives its absence at the end a meaning.
  ASSERT_TRUE(StepUntil([] { return Exists("Crosshair(Clone)"); }));
  StepSeconds(1);
  // Drawing raises "Holster" first, even with empty hands. The charged shot takes one round and
  // the burst the two that are left. Of the targets only "Beside" hears the notice: "Away" is too
  // far off and "Picky" asks for another tag.
  EXPECT_THAT(infoLines, ElementsAre("Holster", "Draw", "Reload", "Aim", "ChargedShotStart", "Shoot", "ChargedShotStop",
                                     "Shoot", "Shoot", "Beside", "Holster"));
  EXPECT_FALSE(Exists("Crosshair(Clone)"));
}

TEST_F(Shooters, PointerStrategiesAimWhereThePointerIs) {
  WriteGun();
  LoadTurret(R"(, {"components": [{"$type": "BoxCollider", "size": [80, 0.001, 80]}]},
    {"name": "Eye", "position": [0, 10, -10], "rotation": [45, 0, 0],
     "components": [{"$type": "Camera"}, {"$type": "HookCamera"}]})");
  // Puts the pointer where the camera sees the given point, then steps one frame so that the
  // strategy can read it.
  const auto aim = [&](std::shared_ptr<AimingBase> strategy, Vector3 point) {
    InputQueue::MoveMouse(Vector2(Find<Camera>("Eye").WorldToScreenPoint(point)));
    Shooter().StartAiming(strategy);
    Step();
    return strategy->aimToVector;
  };
  using Plane = AimingSideScrollPlane;
  // The floor strategy gives the point itself. The plane strategies give a vector of length 50:
  // (0.3, 0.4) has length 0.5 and becomes (30, 40). On the XY plane the muzzle's height of 1 is
  // taken off first, so (-4, 4) becomes (-4, 3), of length 5, and then (-40, 30).
  EXPECT_TRUE(Near(aim(std::make_shared<AimingGroundFloor>(Shooter()), {3, 0, 4}), {3, 0, 4}, 0.05f));
  EXPECT_TRUE(Near(aim(std::make_shared<AimingGroundPlane>(Shooter()), {0.3f, 0, 0.4f}), {30, 0, 40}, 0.2f));
  EXPECT_TRUE(Near(aim(std::make_shared<Plane>(Shooter(), Plane::Coordinates::XY), {-4, 4, 0}), {-40, 30, 0}, 0.2f));
}

}  // namespace
}  // namespace quorvel::shooter
