/*
 * Builds the clips for ladders, ledges, vaults, ropes and zip lines. Poses place the hips, hands
 * and feet in the character's own space, either as a function of phase for loops or as keys given
 * to Through for single moves. Since the object does the travelling, a limb that holds on to
 * something has to move the opposite way in the pose. TraversalClips names each motion, gives it a
 * length and derives some from others by mirroring or reversing.
 */
#include "art/models/humanoid/motion.h"

// The character's own object is carried along the obstacle; these clips stay on the spot.
namespace quorvel::art {
namespace {

/// How far ahead of the character the rungs, or the lip of a ledge, are.
constexpr float kWall = 0.35f;
/// How far above the character's origin a hanging hand is.
constexpr float kHandhold = 1.88f;

// Speed times cycle is the way covered per cycle: 1.5 * 0.8 = 1.2 m on a ladder, 1 * 0.6 = 0.6 m
// along a ledge. The object has to be carried at these speeds, or the holding hands and feet slide
// on the wall.
constexpr float kLadderSpeed = 1.5f, kLadderCycle = 0.8f;
constexpr float kShimmySpeed = 1, kShimmyCycle = 0.6f;

/// A limb that holds still on the wall for half of the cycle and moves on in the other half. x is its place along
/// the way and y how far it has let go, from 0 to 1.
Vector2 HandOverHand(float phase, float distancePerCycle) {
  // On the ladder `travel` is 0.6 m: for 0.4 s the limb drifts from 0.3 to -0.3, which is 1.5 m/s
  // against the climb, and for the next 0.4 s it eases back to 0.3. The halves meet in the same
  // place with nothing let go, so the loop does not jump.
  const float half = Wrap(phase) * 2, travel = distancePerCycle / 2;
  if (half < 1) return {travel * (0.5f - half), 0};
  return {travel * (glm::smoothstep(1.0f, 2.0f, half) - 0.5f), Sin(180 * (half - 1))};
}

Pose OnLadder(float phase) {
  const float sway = Sin(360 * phase);
  Pose pose = Pose().Pelvis({0.03f * sway, 0.92f, -0.08f}).Torso(6, 0, 5 * Cos(360 * phase)).Gaze(-18);
  for (Side side : {Left, Right}) {
    // The sides are half a cycle apart, and so are the hand and foot of one side, so the left hand
    // moves together with the right foot. The way along is height here: the hands range from 1.2
    // to 1.8 m.
    const float own = phase + (side == Left ? 0 : 0.5f), sign = static_cast<float>(side);
    const Vector2 foot = HandOverHand(own, kLadderSpeed * kLadderCycle),
                  hand = HandOverHand(own + 0.5f, kLadderSpeed * kLadderCycle);
    pose = pose.Foot(side, {0.13f * sign, 0.36f + foot.x, kWall - 0.15f - 0.12f * foot.y}, 12, 20 * sign)
               .Reach(side, {0.2f * sign, 1.5f + hand.x, kWall - 0.08f * hand.y});
  }
  return pose;
}

// LedgeGrab and the leaps begin and end in this pose and ClimbOver begins in it, so that they join
// up. A pose derived from it keeps its hands on the hold until it reaches anew.
Pose Hanging() {
  return Pose()
      .Pelvis({0, 0.9f, 0.03f})
      .Torso(5)
      .Gaze(-20)
      .ReachBoth({0.24f, kHandhold, kWall})
      .Foot(Left, {-0.15f, 0.3f, kWall - 0.19f}, -10, -22)
      .Foot(Right, {0.15f, 0.14f, kWall - 0.19f}, 10, 22);
}

Pose Shimmying(float phase) {
  Pose pose = Hanging().Pelvis({0.03f * Sin(360 * phase), 0.92f, 0.05f}, {0, 0, 4 * Cos(360 * phase)}).Gaze(-8, 45);
  for (Side side : {Left, Right}) {
    const float own = phase + (side == Left ? 0 : 0.5f), sign = static_cast<float>(side);
    // The way along is x here. A holding hand slides from 0.15 to -0.15 m about its place as the
    // body moves right, and the feet follow the hands 0.15 of a cycle later.
    const Vector2 hand = HandOverHand(own, kShimmySpeed * kShimmyCycle),
                  foot = HandOverHand(own - 0.15f, kShimmySpeed * kShimmyCycle);
    pose =
        pose.Reach(side, {0.24f * sign + hand.x, kHandhold + 0.04f * hand.y, kWall - 0.06f * hand.y})
            .Foot(side, {0.22f * sign + foot.x, 0.2f + 0.05f * foot.y, kWall - 0.19f - 0.05f * foot.y}, 0, 22 * sign);
  }
  return pose;
}

/// Coils, then flings itself at a hold: `across` is 1 for one to the right and 0 for one overhead.
Motion Leaping(float across) {
  const Pose coil = Hanging()
                        .Pelvis({-0.14f * across, 0.86f, -0.02f})
                        .Gaze(-35 + 25 * across, 55 * across)
                        .Feet({0.15f, 0.36f, kWall - 0.19f}, -10, 22);
  // Built on the coil, so the chest and gaze carry over. The right hand goes to x 0.82, y 1.8 when
  // `across` is 1, and to x 0.22, y 2.1 when it is 0.
  const Pose flight = coil.Pelvis({0.05f * across, 1.02f, 0}, {0, 0, -22 * across})
                          .Reach(Right, {0.22f + 0.6f * across, 2.1f - 0.3f * across, kWall - 0.1f})
                          .Reach(Left, {-0.25f + 0.2f * across, 1.85f - 0.25f * across, kWall})
                          .Foot(Left, {-0.12f - 0.4f * across, 0.14f + 0.1f * across, -0.05f}, 55)
                          .Foot(Right, {0.14f, 0.4f, 0.05f}, 30, 20);
  return Through({{0, Hanging()}, {0.2f, coil}, {0.5f, flight}, {1, Hanging()}});
}

Motion Mirror(Motion motion) {
  return [motion = std::move(motion)](float phase) { return motion(phase).Mirrored(); };
}

// Runs from phase 1 back to 0, so ClimbDown starts standing and ends hanging.
Motion Reverse(Motion motion) {
  return [motion = std::move(motion)](float phase) { return motion(1 - phase); };
}

/// For a path that rises to the top in the first half of the time and moves forward onto it in the second.
Motion ClimbingOver() {
  // The hands stay on the lip while the origin rises towards it, so their height in the pose falls
  // from 1.88 to 1.1 and then to 0.04 m. By `press` the origin is level with the top, and a left
  // foot at -0.5 is still below the lip.
  const Pose pull = Hanging().Pelvis({0, 0.8f, 0}).Torso(22).Gaze(0).ReachBoth({0.28f, 1.1f, kWall + 0.03f});
  const Pose press = Pose()
                         .Pelvis({0, 0.3f, 0.05f}, {25, 0, 0})
                         .Torso(35)
                         .Gaze(25)
                         .ReachBoth({0.27f, 0.04f, kWall + 0.08f})
                         .Foot(Left, {-0.12f, -0.5f, -0.1f}, 50)
                         .Foot(Right, {0.25f, -0.08f, 0.1f}, 15, 30);
  const Pose kneel = Pose()
                         .Pelvis({0, 0.5f, -0.12f}, {20, 0, 0})
                         .Torso(35)
                         .Gaze(15)
                         .Arms(40, 25, 20)
                         .Foot(Left, {-0.13f, 0.02f, -0.4f}, 55)
                         .Foot(Right, {0.15f, 0, 0.08f}, 0, 12);
  return Through({{0, Hanging()}, {0.22f, pull}, {0.5f, press}, {0.72f, kneel}, {1, Pose()}});
}

/// Over a waist-high rail on the left hand, for a path that arcs 0.5 m up.
Motion Vaulting() {
  const Pose takeOff = Pose()
                           .Pelvis({0, 0.84f, 0})
                           .Torso(28, 12)
                           .Reach(Left, {-0.2f, 1, 0.6f})
                           .Arm(Right, -35, 60, 20)
                           .Foot(Left, {-0.1f, 0, -0.35f}, 40)
                           .Foot(Right, {0.12f, 0.3f, 0.2f}, 20);
  // Near the top of the arc the origin is almost 0.5 m up, so a hand at 0.52 in the pose is still
  // at about the 1 m where it took the rail.
  const Pose over = Pose()
                        .Pelvis({0.1f, 0.74f, 0}, {-8, 0, 52})
                        .Torso(22, 0, -12)
                        .Gaze(8, 0, 12)
                        .Reach(Left, {-0.36f, 0.52f, 0.05f})
                        .Arm(Right, 20, 30, 80)
                        .Foot(Left, {0.5f, 0.58f, 0.42f}, -10, 20)
                        .Foot(Right, {0.68f, 0.74f, 0.24f}, 10, 30);
  const Pose drop = Pose()
                        .Pelvis({0.03f, 0.86f, 0}, {-8, 0, 14})
                        .Torso(10)
                        .Arm(Left, -50, 20, 30)
                        .Arm(Right, 30, 40, 55)
                        .Foot(Left, {0, 0.12f, 0.38f}, -10)
                        .Foot(Right, {0.26f, 0.3f, 0.1f}, 25);
  return Through({{0, takeOff},
                  {0.38f, over},
                  {0.66f, drop},
                  {0.84f, Pose().Pelvis({0, 0.74f, -0.04f}).Torso(22).Arms(25, 55, 25)},
                  {1, Pose().Torso(6)}});
}

/// The rope leaves the left hand.
Pose OnRope(float phase) {
  const float wave = Sin(360 * phase);
  return Pose()
      .Pelvis({0, 0.95f, -0.05f}, {18, 0, 0})
      .Torso(-8, 15)
      .Gaze(-22)
      .Reach(Left, {-0.14f, 1.84f, 0.45f})
      .Arm(Right, -25, 35, 45 + 5 * wave)
      .Foot(Left, {-0.1f, 0.35f + 0.03f * wave, -0.2f}, 55)
      .Foot(Right, {0.12f, 0.2f - 0.03f * wave, -0.55f}, 80);
}

Motion ThrowingHook() {
  const Pose windUp = Pose()
                          .Pelvis({0, 0.86f, -0.06f})
                          .Torso(-10, -40)
                          .Gaze(-20)
                          .Reach(Left, {-0.4f, 1.6f, -0.4f})
                          .Arm(Right, 55, 40, 20);
  const Pose release = Pose()
                           .Pelvis({0, 0.86f, 0.06f})
                           .Torso(10, 28)
                           .Gaze(-22)
                           .Reach(Left, {-0.14f, 1.7f, 0.65f})
                           .Arm(Right, -30, 45, 25);
  return Through({{0, Pose()}, {0.3f, windUp}, {0.52f, release}, {1, release.Torso(4, 22)}});
}

/// The whole crossing in one: the throw takes the first quarter.
Motion Grappling() {
  // The phases 0.3, 0.52 and 1 are those of ThrowingHook's own keys. The throw ends at 0.25 of 2.4
  // s, which is 0.6 s, the length of GrappleThrow. OnRope at 0.25 and 0.75 gives the two extremes
  // of the leg swing, so the crossing has one slow kick.
  const Motion throwing = ThrowingHook();
  return Through({{0, Pose()},
                  {0.08f, throwing(0.3f)},
                  {0.14f, throwing(0.52f)},
                  {0.25f, throwing(1)},
                  {0.36f, OnRope(0.25f)},
                  {0.75f, OnRope(0.75f)},
                  {0.9f, OnRope(0).Pelvis({0, 0.9f, 0}, {-10, 0, 0}).Feet({0.13f, 0.2f, 0.25f})},
                  {1, Pose()}});
}

Pose OnZipLine(float phase) {
  // The hands stay fixed while the hips sway 2 cm and the feet 5 cm to the same side, so the body
  // swings from the grip.
  const float wave = Sin(360 * phase);
  return Pose()
      .Pelvis({0.02f * wave, 0.95f, 0.06f}, {-10, 0, 2 * wave})
      .Torso(6)
      .Gaze(6)
      .Reach(Left, {-0.13f, 1.95f, 0.08f}, {1, 0, 0.4f})
      .Reach(Right, {0.13f, 1.95f, 0.08f}, {1, 0, 0.4f})
      .Foot(Left, {-0.09f + 0.05f * wave, 0.42f, 0.42f}, 5)
      .Foot(Right, {0.09f + 0.05f * wave, 0.32f, 0.34f}, 20);
}

}  // namespace

// LadderDown plays OnLadder backwards, so that holding limbs rise against the body as it descends.
// Starting from 0.5 and not 0 keeps the left foot holding through the first half, as in LadderUp.
Clips TraversalClips() {
  // GrappleThrow goes without this: its poses leave the feet where Pose plants them.
  constexpr Footing kFree = Footing::Free;
  const Pose sag = Hanging().Pelvis({0, 0.86f, 0.1f}).Gaze(0).Feet({0.13f, 0.1f, 0.12f}, 25);
  return {
      Loop("LadderIdle", 2.5f, Breathing(OnLadder(0.1f)), kFree),
      WithSteps(Loop("LadderUp", kLadderCycle, OnLadder, kFree)),
      WithSteps(Loop(
          "LadderDown", kLadderCycle, [](float phase) { return OnLadder(0.5f - phase).Gaze(22, 20); }, kFree)),
      Loop("LedgeHang", 2.5f, Breathing(Hanging()), kFree),
      Loop("LedgeRight", kShimmyCycle, Shimmying, kFree),
      Loop("LedgeLeft", kShimmyCycle, Mirror(Shimmying), kFree),
      Once("LedgeGrab", 0.35f, Through({{0, Hanging()}, {0.35f, sag}, {1, Hanging()}}), kFree),
      Once("ReachUp", 1, Leaping(0), kFree),
      Once("ReachRight", 1, Leaping(1), kFree),
      Once("ReachLeft", 1, Mirror(Leaping(1)), kFree),
      Once("ClimbOver", 1.1f, ClimbingOver(), kFree),
      Once("ClimbDown", 1.1f, Reverse(ClimbingOver()), kFree),
      WithEvent(Once("Vault", 0.8f, Vaulting(), kFree), 0.8f, "Event_BothSteps"),
      Once("GrappleThrow", 0.6f, ThrowingHook()),
      Loop("GrappleHang", 0.8f, OnRope, kFree),
      Once("Grapple", 2.4f, Grappling(), kFree),
      Loop("ZipLine", 1.4f, OnZipLine, kFree),
  };
}

}  // namespace quorvel::art
