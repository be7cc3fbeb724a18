/*
 * Follows single shots from the trigger to what they strike, mark, push or launch, for the
 * different ways of casting, charging and delaying. Each test writes a weapon with the fields it
 * needs, loads the turret among its targets, fires and steps the frames that the effect takes.
 * Targets log their names when they are struck, so the log gives both what was hit and in which
 * order. Cases in a loop restart the game first, so that nothing carries over from the one before.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "shooting/display/shot_lines.h"
#include "shooting/shooting_test.h"
#include "shooting/shots/shot.h"

namespace quorvel::shooter {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;
using Shots = ShootingTest;

TEST_F(Shots, EachCastStrikesWhatItShouldAndNeverItsShooter) {
  // The turret's own box sits on the line at z = 1 and must not be struck. "Aside" reaches to 0.3
  // m from the line, so a ray misses it and a sphere does not. "Beyond" is out of range and
  // "Picky" wants another type of shot. The targets are listed from far to near, so the order in
  // the log comes from their distance.
  const std::pair<std::string, Lines> cases[] = {{"Raycast", {"Near"}},
                                                 {"RaycastAll", {"Near", "Far"}},
                                                 {"SphereCast", {"Aside"}},
                                                 {"SphereCastAll", {"Aside", "Near", "Far"}}};
  for (const auto& [type, struck] : cases) {
    Restart();
    WriteGun(R"(, "shootType": ")" + type + '"');
    LoadTurret(Target("Far", "[0, 1, 20]") + Target("Near", "[0, 1, 10]") + Target("Aside", "[0.8, 1, 5]") +
               Target("Beyond", "[0, 1, 60]") + Target("Picky", "[0, 1, 30]", R"(, "filterByShotType": "Charge")"));
    // Drops what loading may have logged, so that only the shot is compared.
    infoLines.clear();
    Shooter().Shoot();
    EXPECT_EQ(infoLines, struck) << type;
  }
}

TEST_F(Shots, AHitMarksPushesAndLeavesATrailThatFades) {
  WriteGun(R"(, "pushForce": 3, "shootTrail": {"duration": 0.02})");
  LoadTurret(R"(, {"name": "Crate", "position": [0, 1, 10], "components": [{"$type": "BoxCollider"},
                   {"$type": "Rigidbody", "useGravity": false}]})");
  Shooter().Shoot();
  // The crate's centre is at 10 and its half size is 0.5, so its face is at 9.5. The mark looks
  // back along the surface normal.
  EXPECT_TRUE(Near(Mark(), {0, 1, 9.5f}, 0.01f));
  EXPECT_TRUE(Near(Find("Mark(Clone)").transform().Forward(), kBack));
  Step(6);
  EXPECT_NEAR(Find<Rigidbody>("Crate").velocity.z, 3, 0.05f);
  // After six frames the tail of the trail has come about half way to the hit; seven more end it.
  EXPECT_NEAR(Find<LineRenderer>("ShootingTrailRenderer").positions[0].z, 5, 0.1f);
  Step(7);
  EXPECT_FALSE(Exists("ShootingTrailRenderer"));
}

TEST_F(Shots, ATrailWithoutLengthIsDestroyed) {
  LoadScene("");
  // Both points are the same, so the trail has no length to run along, yet it must not stay
  // behind.
  const Vector3 points[] = {kOne, kOne};
  ShootingTrailRenderer::Create({}, points);
  Step(2);
  EXPECT_FALSE(Exists("ShootingTrailRenderer"));
}

TEST_F(Shots, AChargedShotLandsWhereItsArcEnded) {
  WriteGun(R"(, "shootType": "TrajectoryCast", "aimingMode": "Trajectory", "chargeType": "RequireCharge",
              "delay": 0.1, "trajectory": {"offset": [0, 0, 0]}, "layerMask": ["Ground"])");
  LoadTurret(R"(, {"layer": "Ground", "components": [{"$type": "BoxCollider", "size": [80, 0.01, 80]}]})");
  Shooter().Shoot();
  Shooter().StartChargedShot();
  // Read right after the start, this is the reach without any charge. It is copied because the
  // line goes away with the charge.
  const float slack = Find<LineRenderer>("ArcLineRenderer").positions.back().z;
  Shooter().ExecuteChargedShot();
  EXPECT_EQ(Shooter().GetAmmoInClip("round"), 10) << "neither a plain shot nor too short a charge fires";
  EXPECT_FALSE(Shooter().isChargingShot);
  Step();

  Shooter().StartChargedShot();
  StepSeconds(1.2f);
  const Vector3 end = Find<LineRenderer>("ArcLineRenderer").positions.back();
  // A full charge reaches twice as far as none. The mark has to appear at the end of the arc as
  // last drawn, once the delay of 0.1 seconds has passed.
  EXPECT_NEAR(end.z, 2 * slack, 0.1f);
  Shooter().ExecuteChargedShot();
  StepSeconds(0.2f);
  EXPECT_TRUE(Near(Mark(), end));
  EXPECT_FALSE(Exists("ArcLineRenderer"));
}

TEST_F(Shots, ADelayedShotFollowsTheAimOrElseKeepsThatOfThePull) {
  WriteGun(R"(, "delay": 0.3)");
  LoadTurret(Target("Ahead", "[0, 1, 10]") + Target("Right", "[10, 1, 0]"));
  infoLines.clear();
  Shooter().Shoot();
  // The turret turns between the pull and the shot. While it aims, the shot follows the turn from
  // "Ahead" to "Right".
  Shooter().transform().SetEulerAngles({0, 90, 0});
  StepSeconds(0.4f);
  Shooter().Shoot();
  // Without an aim there is nothing left to follow, so the shot keeps the direction it had at the
  // pull, although the turret turns back to "Ahead".
  Shooter().StopAiming();
  Shooter().transform().SetEulerAngles({0, 0, 0});
  StepSeconds(0.4f);
  EXPECT_THAT(infoLines, ElementsAre("Right", "Right"));
}

TEST_F(Shots, ATurretFiresAProjectileAtItsTargetsChest) {
  WriteGun(R"(, "shootType": "Projectile", "prefabProjectile": "Shell", "projectileVelocity": 5)");
  LoadTurret(R"(, {"name": "Foe", "position": [4, 2.8, 0], "components": [
                   {"$type": "CharacterController", "height": 1.8}]})");
  TargetGameObject foe;
  foe.gameObject = Find("Foe");
  Shooter().StartAiming(std::make_shared<AimingAtPosition>(Shooter(), foe));
  // The foe moves after the aim was taken. Aiming at a position keeps the old place: the chest is
  // 1.2 m above (4, 2.8, 0), which from the muzzle at height 1 is (4, 3, 0), exactly the speed of
  // 5. Aiming at the target, further down, follows the foe.
  Find("Foe").transform().SetPosition({0, 0, 9});
  Shooter().Shoot();
  Step(3);
  EXPECT_TRUE(Near(Find<Rigidbody>("Shell(Clone)").velocity, {4, 3, 0}));

  Shooter().StartAiming(std::make_shared<AimingAtTarget>(Shooter(), foe));
  Step();
  EXPECT_TRUE(Near(Shooter().aiming->GetAimingPosition(), {0, 1.2f, 9}));
}

// The radius of 0.42 keeps the capsule just clear of the muzzle, which is 0.5 to the side.
std::string Foe(float z) {
  return R"(, {"name": "Foe", "position": [0, 0, )" + std::to_string(z) + R"(], "components": [
    {"$type": "CharacterController", "radius": 0.42, "height": 1.8, "center": [0, 0.9, 0]}]})";
}

// The camera looks along z from 3 m back; the weapon is half a metre to the right of its line, level with z = 0.
TEST_F(Shots, AWeaponTurnsToWhatIsInTheMiddleOfTheScreenHoweverNear) {
  // A character in the middle is faced even when it stands behind the weapon. The wall, from z =
  // -1.3 to -0.7, also lies behind the weapon but is looked past, so the backdrop is faced
  // instead.
  const std::pair<std::string, std::string> cases[] = {
      {Foe(6), "Foe"},
      {Foe(0.1f), "Foe"},   // At arm's length.
      {Foe(-0.6f), "Foe"},  // Pressed against the holder, nearer the camera than the weapon.
      {R"(, {"name": "Wall", "position": [0, 1, -1], "components": [{"$type": "BoxCollider", "size": [4, 3, 0.6]}]})",
       "Backdrop"}};
  for (const auto& [others, faced] : cases) {
    Restart();
    LoadScene(R"({"name": "Eye", "position": [0, 1, -3], "components": [{"$type": "Camera"}, {"$type": "HookCamera"}]},
      {"name": "Backdrop", "position": [0, 1, 20], "components": [{"$type": "BoxCollider", "size": [10, 10, 1]}]},
      {"name": "Muzzle", "position": [0.5, 1, 0], "components": [{"$type": "TurnToCrosshair", "keepTurning": true}]})" +
              others);
    Step();
    const Transform& muzzle = Find("Muzzle").transform();
    // Cast from the muzzle itself, to test what the weapon would hit, not what the camera sees.
    const auto hit = Physics::Raycast({muzzle.Position(), muzzle.Forward()}, 100);
    ASSERT_TRUE(hit) << others;
    EXPECT_EQ(hit->collider->gameObject().name, faced) << others;
  }
}

TEST_F(Shots, MissingPiecesFireNothing) {
  // The flag tells whether the weapon gets its model and thereby a muzzle. The first three lack a
  // projectile or have a resolution too small to build an arc, and fire nothing without a report;
  // the last two have to name the missing muzzle.
  const std::tuple<std::string, bool> cases[] = {
      {R"("shootType": "Projectile")", true},
      {R"("shootType": "TrajectoryCast", "trajectory": {"resolution": 0})", true},
      {R"("shootType": "TrajectoryCast", "trajectory": {"resolution": 1e-9, "offset": [0, 0, 0]})", true},
      {R"("shootType": "Projectile", "prefabProjectile": "Shell", "aimingMode": "Trajectory")", false},
      {R"("shootType": "Raycast", "prefabMuzzleFlash": "Shell")", false}};
  for (const auto& [fields, hasMuzzle] : cases) {
    SCOPED_TRACE(fields);
    Restart();
    WriteGun(", " + fields, hasMuzzle ? kModel : "");
    LoadTurret(Target("Ahead", "[0, 0, 10]"));
    Shooter().Shoot();
    Step();
    if (!hasMuzzle) ExpectProblem("Weapon does not have a muzzle component");
    EXPECT_FALSE(Exists("Shell(Clone)") || Exists("Mark(Clone)"));
  }
}

TEST_F(Shots, SpreadIsNormalAndFinite) {
  EXPECT_TRUE(std::isfinite(NormalDistribution(1, 0.25f)));
  LoadScene("");
  const Handle<Ammo> ammo = CreateAsset<Ammo>();
  float squares = 0;
  for (int i = 0; i < 2000; ++i) squares += LengthSquared(CalculateError(*ammo, {}, kZero, kForward * 50.f, 7));
  // 2000 samples with three axes each make 6000 values, so this root is the deviation along one
  // axis. Chance alone moves it by about 0.07, well within the tolerance.
  EXPECT_NEAR(std::sqrt(squares / 6000), 7.5f, 0.25f);
}

}  // namespace
}  // namespace quorvel::shooter
