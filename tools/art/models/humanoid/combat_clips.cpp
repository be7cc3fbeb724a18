/*
 * Builds the humanoid's combat clips from hand-placed poses. Pose helpers set a stance and the
 * grip on a weapon, the Motion functions hand such poses to Through as timed keys, and CombatClips
 * names the results and samples them with Once and Loop. A call on a pose returns an altered copy
 * and replaces what it sets, so one key can start from another, and a later Reach undoes an
 * earlier Hold of that hand. Held and aimed poses are shared between the clips that follow one
 * another, so changing one also changes its reload, recoil or draw.
 */
#include "art/models/humanoid/motion.h"

// The hips face ahead in every clip that holds a weapon, so that it can be laid over the upper body alone.
namespace quorvel::art {
namespace {

// The left foot is 18 cm ahead, the right one 20 cm behind and turned out. Poses built on this
// move the hips and the trunk but leave the feet alone, which keeps both planted through an
// attack.
Pose Braced() {
  return Pose().Pelvis({0, 0.87f, 0}).Foot(Left, {-0.15f, 0, 0.18f}, 0, 5).Foot(Right, {0.17f, 0, -0.2f}, 0, 35);
}

/// A gun in the right hand, with the left under its barrel.
Pose WithGun(Pose pose, Vector3 grip, Vector3 turn) {
  // The left hand is placed in the gun's own frame, 23 cm along it, so it follows when `turn` tips
  // the gun. With no turn, as in RifleAimed(0), it lands at z 0.22 + 0.23 = 0.45.
  return pose.Hold(Right, grip, turn, {0.8f, -0.7f, -0.2f})
      .Hold(Left, grip + Euler(turn) * Vector3(0, 0.01f, 0.23f), turn + Vector3(0, 35, 60), {0.3f, -1, 0});
}

Pose RifleHeld() { return WithGun(Pose().Torso(3, 15), {0.14f, 1.08f, 0.2f}, {14, -48, 0}); }
// `kick` runs from 0, steady, to 1, the peak of the recoil, where the trunk's pitch has gone from
// 5 to -1, the grip has come back 6 cm and the muzzle has tipped up 5 degrees.
Pose RifleAimed(float kick = 0) {
  return WithGun(Braced().Torso(5 - 6 * kick, 38).Gaze(3, 0, -8), {0.17f, 1.29f, 0.22f - 0.06f * kick},
                 {-5 * kick, 0, 0});
}

// The left arm is left hanging, so a blend from here to a pose that places the left hand relies on
// Through to turn hanging arms into positions first.
Pose BazookaHeld() { return Pose().Torso(0, 8).Hold(Right, {0.29f, 1.37f, 0.25f}, {-24, 0, 0}, {0.3f, -1, 0}); }
Pose BazookaAimed(float kick = 0) {
  return WithGun(Braced().Torso(3 - 16 * kick, 42).Gaze(-8 * kick, 0, 4),
                 {0.25f, 1.3f + 0.06f * kick, 0.17f - 0.12f * kick}, {-16 * kick, 0, 0});
}

Pose BowHeld() { return Pose().Hold(Left, {-0.31f, 0.92f, 0.2f}, {42, 8, 0}); }
// As `draw` goes from 0 to 1, the bow hand moves ahead from z 0.55 to 0.68 and the string hand
// back from 0.38 to 0.11, which opens the gap between them from 0.17 to 0.57.
Pose BowAimed(float draw) {
  const Vector3 grip{0.1f, 1.39f, 0.55f + 0.13f * draw};
  return Braced()
      .Torso(0, 32 + 34 * draw)
      .Gaze(0, 6 * draw)
      .Hold(Left, grip, {0, 0, -8}, {0.8f, -0.5f, 0})
      .Reach(Right, grip - Vector3(0, -0.03f, 0.17f + 0.4f * draw), {1, 0.1f, -0.3f});
}

// A function pointer loses the default argument, so the steady pose is asked for as aimed(0). The
// shot ends on the pose it began with, which is the one the aiming loop breathes around.
Motion Recoil(Pose (*aimed)(float kick)) { return Through({{0, aimed(0)}, {0.16f, aimed(1)}, {1, aimed(0)}}); }

Motion ReloadingRifle() {
  // The trunk, the right hand and the gun are the same in the keys from 0.16 to 0.82, so the gun
  // stays still while the left hand works.
  const Pose raised = WithGun(Pose().Torso(6, 15).Gaze(22, 8), {0.15f, 1.14f, 0.24f}, {-24, -28, -20});
  const Pose atMagazine = raised.Reach(Left, {0.07f, 1.12f, 0.37f});
  // The left hand goes to the magazine, down beside the hip, then to a point 13 cm below the
  // magazine and up into it. Without the key at 0.6 it would come in slantwise from the hip.
  return Through({{0, RifleHeld()},
                  {0.16f, atMagazine},
                  {0.4f, raised.Reach(Left, {-0.24f, 0.94f, 0.06f})},
                  {0.6f, raised.Reach(Left, {0.04f, 0.99f, 0.36f})},
                  {0.68f, atMagazine},
                  {0.82f, raised},
                  {1, RifleHeld()}});
}

Motion ReloadingBazooka() {
  const Pose lowered = Pose().Torso(10, 25).Gaze(20, 10).Hold(Right, {0.26f, 0.88f, 0.1f}, {-35, -25, 0});
  // The left hand goes behind the back, then up ahead of the grip, and by 0.72 has moved 13 cm
  // down and 10 cm back.
  return Through({{0, BazookaHeld()},
                  {0.22f, lowered.Reach(Left, {-0.22f, 0.95f, -0.12f})},
                  {0.55f, lowered.Reach(Left, {0, 1.45f, 0.55f})},
                  {0.72f, lowered.Reach(Left, {0.08f, 1.32f, 0.45f})},
                  {1, BazookaHeld()}});
}

// Replaces the trunk's turn and the right hand, along with anything that hand held, and keeps the
// rest, so a bow stays in the left hand.
Pose HandOverShoulder(Pose pose) { return pose.Torso(0, 14).Reach(Right, {0.25f, 1.56f, -0.14f}, {0.6f, 0, 1}); }

Pose SwordHeld() { return Pose().Hold(Right, {0.32f, 0.94f, 0.22f}, {48, 10, 0}); }

Motion Slashing() {
  const Pose windUp = Braced().Torso(-8, 48).Hold(Right, {0.42f, 1.62f, -0.12f}, {-55, 30, -25}).Arm(Left, 40, 60, 20);
  // The hips sink as they go forward, or the rear foot at z -0.2 would get too far away: from the
  // hips to that foot's height and depth is 0.85 m here, but would be 0.92 m at the stance's 0.87.
  const Pose cut = Braced()
                       .Pelvis({0, 0.8f, 0.1f})
                       .Torso(16, -10)
                       .Hold(Right, {0.12f, 1.25f, 0.72f}, {65, -10, 0})
                       .Arm(Left, -15, 60, 25);
  // Angles blend as plain numbers, so the pitch is written as 115 to carry on from 65 in the same
  // direction.
  const Pose through = cut.Torso(26, -45).Hold(Right, {-0.28f, 0.88f, 0.5f}, {115, -65, 0}).Arm(Left, -35, 50, 25);
  // Repeats SwordHeld's grip on the braced stance. If the two drift apart, the sword jumps as the
  // attack begins.
  const Pose ready = Braced().Hold(Right, {0.32f, 0.94f, 0.22f}, {48, 10, 0});
  return Through({{0, ready}, {0.28f, windUp}, {0.42f, cut}, {0.54f, through}, {1, ready}});
}

Motion Thrusting() {
  const Pose ready = Braced().Hold(Right, {0.32f, 0.98f, 0.2f}, {30, 0, 0});
  // The spear has the same turn here as in the lunge, so between them it is carried by the hand
  // alone, from z -0.3 to 0.8.
  const Pose back = Braced().Torso(0, 45).Hold(Right, {0.3f, 1.08f, -0.3f}, {88, -5, 0}).Arm(Left, 45, 50, 20);
  const Pose lunge = Braced()
                         .Pelvis({0, 0.8f, 0.12f})
                         .Torso(20, -35)
                         .Hold(Right, {0.12f, 1.15f, 0.8f}, {88, -5, 0})
                         .Arm(Left, -35, 50, 25);
  // Listing the lunge twice holds it, since nothing moves between equal keys: 0.15 of a 0.8 s clip
  // is 0.12 s.
  return Through({{0, ready}, {0.3f, back}, {0.45f, lunge}, {0.6f, lunge}, {1, ready}});
}

Motion Clawing() {
  const Pose ready = Braced().Torso(20).Arms(45, 45, 20);
  const Pose windUp = Braced().Torso(-8, 40, 10).Gaze(-8).Reach(Right, {0.55f, 1.7f, -0.2f}).Arm(Left, 55, 40, 25);
  const Pose swipe =
      Braced().Pelvis({0, 0.8f, 0.12f}).Torso(28, -15).Reach(Right, {0.15f, 1.25f, 0.9f}).Arm(Left, 0, 50, 35);
  return Through({{0, ready},
                  {0.35f, windUp},
                  {0.48f, swipe},
                  {0.6f, swipe.Torso(38, -48).Reach(Right, {-0.35f, 0.8f, 0.55f})},
                  {1, ready}});
}

Motion Smashing() {
  const Pose ready = Braced().Torso(12).Arms(4, 40, 30);
  const Pose raised = Braced().Torso(-22).Gaze(-18).ReachBoth({0.16f, 1.85f, -0.2f});
  const Pose down = Braced().Pelvis({0, 0.6f, 0}).Torso(62).Gaze(30).ReachBoth({0.11f, 0.42f, 0.72f});
  // Hands travel straight between keys. The one at 0.47 swings them out to z 0.65; straight from
  // `raised` to `down` they would pass about 0.26 ahead of the origin, close to the body.
  return Through({{0, ready},
                  {0.18f, ready.Torso(0).ReachBoth({0.3f, 1.45f, 0.42f})},
                  {0.38f, raised},
                  {0.47f, ready.Torso(22).ReachBoth({0.12f, 1.5f, 0.65f})},
                  {0.54f, down},
                  {0.7f, down},
                  {1, ready}});
}

Motion Casting() {
  // Both hands gather on the right, the left one crossing over. Reach takes points in the model's
  // space, so turning the trunk does not carry them along.
  const Pose gather =
      Braced().Torso(4, 45).Gaze(12, 20).Reach(Right, {0.3f, 1.05f, -0.08f}).Reach(Left, {0.2f, 1.2f, 0.1f});
  const Pose release = Braced().Pelvis({0, 0.82f, 0.08f}).Torso(14).ReachBoth({0.09f, 1.3f, 0.72f});
  return Through({{0, Braced()}, {0.32f, gather}, {0.48f, release}, {0.68f, release}, {1, Braced()}});
}

// The gaze is also in the model's space, not relative to the chest, so it needs its own -85 for
// the head to lie back with the body.
Pose OnBack() {
  return Pose()
      .Pelvis({0, 0.14f, 0}, {-90, 0, 0})
      .Gaze(-85, 0, 15)
      .Reach(Left, {-0.55f, 0.06f, 0}, {1, 0, -0.2f})
      .Reach(Right, {0.66f, 0.06f, -0.2f}, {1, 0, -0.2f})
      .Foot(Left, {-0.2f, 0, 0.93f}, -65, -15)
      .Foot(Right, {0.18f, 0, 0.78f}, -40, 15);
}

Motion Dying() {
  const Pose struck = Pose().Pelvis({0, 0.88f, -0.06f}).Torso(-24, 10).Gaze(-35).Arms(35, 30, 45);
  const Pose buckle = Pose().Pelvis({0, 0.56f, -0.25f}, {-20, 0, 0}).Torso(12).Gaze(12).Arms(45, 30, 25);
  const Pose seat = buckle.Pelvis({0, 0.16f, -0.25f}, {-55, 0, 0}).Gaze(-20).Feet({0.17f, 0.1f, 0.42f}, -35);
  // Hips, feet and hands are separate points, so shifting the body takes all five. At z -0.3 the
  // hips land near the -0.25 of `seat`; unshifted, they would slide 0.25 m forward while lying
  // down.
  Pose lying = OnBack();
  for (Vector3* place : {&lying.hips, &lying.leftFoot.at, &lying.rightFoot.at, &lying.leftHand.at, &lying.rightHand.at})
    place->z -= 0.3f;
  return Through({{0, Pose()},
                  {0.14f, struck},
                  {0.42f, buckle},
                  {0.6f, seat},
                  {0.76f, lying},
                  {0.86f, lying.Torso(8).Gaze(-70)},
                  {1, lying}});
}

Pose Squatting() { return Pose().Pelvis({0, 0.5f, -0.14f}, {15, 0, 0}).Torso(38).Gaze(15).Arms(55, 35, 18); }

/// Starts with the head behind the origin.
Motion RisingFromBack() {
  const Pose sitting = Pose()
                           .Pelvis({0, 0.15f, -0.12f}, {-35, 0, 0})
                           .Torso(28)
                           .Gaze(10)
                           .ReachBoth({0.34f, 0.06f, -0.3f})
                           .Feet({0.16f, 0, 0.36f});
  const Pose push = Pose()
                        .Pelvis({0.04f, 0.34f, -0.26f})
                        .Torso(38, 15)
                        .Gaze(12)
                        .Reach(Right, {0.34f, 0.12f, -0.2f})
                        .Arm(Left, 80, 30);
  return Through({{0, OnBack()}, {0.3f, sitting}, {0.52f, push}, {0.7f, Squatting()}, {1, Pose()}});
}

/// Starts with the head ahead of the origin.
Motion RisingFromFront() {
  const Pose prone = Pose()
                         .Pelvis({0, 0.15f, 0}, {90, 0, 0})
                         .Gaze(70, 20)
                         .Feet({0.15f, 0, -1.04f}, 100)
                         .ReachBoth({0.36f, 0.05f, 0.42f});
  // Keeps the hands of `prone`, so they stay on the ground while the hips rise from 0.15 to 0.45.
  const Pose kneeling = prone.Pelvis({0, 0.45f, -0.15f}, {70, 0, 0}).Torso(8).Gaze(50).Feet({0.15f, 0, -0.76f}, 80);
  const Pose lunge = kneeling.Pelvis({0, 0.48f, -0.2f}, {35, 0, 0})
                         .Torso(22)
                         .Gaze(20)
                         .Foot(Left, Pose().leftFoot.at, 0, -10)
                         .Arms(50, 25, 18);
  return Through(
      {{0, prone}, {0.3f, kneeling}, {0.54f, lunge}, {0.76f, Squatting().Pelvis({0, 0.68f, -0.1f})}, {1, Pose()}});
}

/// Keeps the character from walking off until it is nearly over.
Clip Rooted(Clip clip) {
  // The last value is a time in seconds: for a 1.7 s clip, 1.445.
  clip.events.push_back({0, "Event_KeepPosition", clip.length * 0.85f});
  return clip;
}

}  // namespace

Clips CombatClips() {
  const Pose loosed = BowAimed(1).Reach(Right, {0.3f, 1.46f, -0.1f}, {1, 0, -0.5f});
  const Pose flinch = Pose().Pelvis({0, 0.87f, -0.07f}).Torso(-20, -14, 5).Gaze(-24, -10).Arms(18, 60, 32);
  // Clips that lie on the ground pass Footing::Free, which skips the reach check and zeroes the
  // foot curves. The others are built as planted, so a pose that overstretches a standing leg
  // throws here.
  return {
      Loop("RifleHold", 2.5f, Breathing(RifleHeld())),
      Loop("RifleAim", 2.5f, Breathing(RifleAimed())),
      Once("RifleShoot", 0.2f, Recoil(RifleAimed)),
      Once("RifleReload", 1.4f, ReloadingRifle()),
      Loop("BazookaHold", 2.5f, Breathing(BazookaHeld())),
      Loop("BazookaAim", 2.5f, Breathing(BazookaAimed())),
      Once("BazookaShoot", 0.6f, Recoil(BazookaAimed)),
      Once("BazookaReload", 1.8f, ReloadingBazooka()),
      Loop("BowHold", 2.5f, Breathing(BowHeld())),
      Loop("BowAim", 2.5f, Breathing(BowAimed(0))),
      Once("BowDraw", 0.8f, Through({{0, BowAimed(0)}, {1, BowAimed(1)}})),
      Loop("BowDrawn", 2.5f, Breathing(BowAimed(1))),
      Once("BowShoot", 0.45f, Through({{0, BowAimed(1)}, {0.15f, loosed}, {0.4f, loosed}, {1, BowAimed(0)}})),
      Once("BowReload", 0.6f, Through({{0, BowAimed(0)}, {0.45f, HandOverShoulder(BowAimed(0))}, {1, BowAimed(0)}})),
      Once("Draw", 0.6f, Through({{0, Pose()}, {0.45f, HandOverShoulder({})}, {1, RifleHeld()}})),
      Once("Holster", 0.6f, Through({{0, RifleHeld()}, {0.5f, HandOverShoulder({})}, {1, Pose()}})),
      Loop("SwordHold", 2.5f, Breathing(SwordHeld())),
      Once("SwordAttack", 0.7f, Slashing()),
      Loop("SpearHold", 2.5f, Breathing(Pose().Hold(Right, {0.34f, 1.05f, 0.26f}, {4, 10, 0}))),
      Once("SpearAttack", 0.8f, Thrusting()),
      Once("ClawAttack", 0.9f, Clawing()),
      Once("SmashAttack", 1.3f, Smashing()),
      Once("Cast", 0.9f, Casting()),
      Once("Hit", 0.4f, Through({{0, Pose()}, {0.22f, flinch}, {1, Pose()}})),
      Once("Death", 1.3f, Dying(), Footing::Free),
      Rooted(Once("GetUpFaceUp", 1.7f, RisingFromBack(), Footing::Free)),
      Rooted(Once("GetUpFaceDown", 1.7f, RisingFromFront(), Footing::Free)),
  };
}

}  // namespace quorvel::art
