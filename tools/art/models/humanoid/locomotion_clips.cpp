/*
 * Builds the clips for standing, going, jumping, falling, dashing and rolling. The walking cycles
 * are computed: a Gait feeds Stride, which gives one foot's path, Going sets both feet, the hips,
 * the trunk and the arms from it, and Cycle samples that into a loop with footfall events, after
 * an optional style function has changed the pose. The other clips use keys or simple waves. Phase
 * 0 must stay the left foot's landing, since the step events and the blending between gaits count
 * on it.
 */
#include <cmath>

#include "art/models/humanoid/motion.h"

namespace quorvel::art {
namespace {

/// A way of going. Every cycle begins as the left foot lands, so that any two blend in step.
struct Gait {
  float speed;    ///< Metres a second.
  float cycle;    ///< Seconds for two steps.
  float contact;  ///< The fraction of the cycle for which a foot is down.
  float lift;     ///< Of the swinging foot.
  float hipHeight;
  float bob;  ///< How far the hips rise over the planted foot; a run sinks there instead.
  float lean, armSwing, elbow;
};

constexpr Gait kStroll{1.2f, 1.0f, 0.56f, 0.06f, 0.895f, 0.018f, 2, 16, 18};
constexpr Gait kWalk{2, 0.76f, 0.52f, 0.09f, 0.882f, 0.026f, 5, 27, 32};
constexpr Gait kRun{4, 0.62f, 0.31f, 0.27f, 0.878f, -0.022f, 18, 44, 85};
constexpr Gait kSprint{6, 0.52f, 0.26f, 0.34f, 0.845f, -0.03f, 26, 58, 90};
// No arm swing or elbow, as Shambling sets the arms itself.
constexpr Gait kShamble{1.4f, 1.0f, 0.58f, 0.05f, 0.835f, 0.015f, 22, 0, 0};
constexpr Gait kProwl{4.5f, 0.52f, 0.33f, 0.24f, 0.78f, -0.035f, 42, 30, 45};
constexpr Gait kStomp{1.6f, 0.95f, 0.54f, 0.17f, 0.815f, 0.035f, 14, 24, 42};

/// A foot at `phase` of its own cycle: x is the distance along the way, y the height, z the pitch.
Vector3 Stride(const Gait& gait, float phase) {
  // How far the body goes while the foot is down. The foot moves back by as much in that time, so
  // it stands still on the ground at the gait's speed. For kWalk this is 2 * 0.76 * 0.52 = 0.79 m,
  // from 0.32 ahead to 0.47 behind.
  const float travel = gait.speed * gait.cycle * gait.contact;
  const float front = travel * 0.41f, back = front - travel;
  constexpr float kHeelStrike = -16, kToeOff = 42;
  if (phase < gait.contact) {
    // The heel's pitch fades in the first quarter, and the push off the toe builds in the second
    // half. The max matters, because a fractional power of a negative number is NaN.
    const float t = phase / gait.contact;
    return {
        glm::mix(front, back, t), 0,
        kHeelStrike * (1 - glm::smoothstep(0.0f, 0.25f, t)) + kToeOff * std::pow(std::max(t - 0.5f, 0.0f) * 2, 1.6f)};
  }
  // The foot trails on behind, is tucked under, and reaches ahead before it comes back down.
  const float t = (phase - gait.contact) / (1 - gait.contact), ease = glm::smoothstep(0.0f, 1.0f, t);
  // Zero at both ends, so the swing meets the planted path without a jump. It pulls the foot back
  // in the first half and pushes it ahead in the second.
  const float followThrough = gait.speed * gait.cycle * (1 - gait.contact) * 0.6f * t * (1 - t) * (2 * t - 1);
  return {glm::mix(back, front, ease) + followThrough, gait.lift * std::max(Sin(180 * std::pow(t, 0.8f)), 0.0f),
          glm::mix(kToeOff, kHeelStrike, ease) + gait.lift * 170 * Sin(180 * t) * (1 - t)};
}

/// Going towards `heading` while facing forward. The hips keep facing ahead too, so that a weapon's pose laid over
/// the upper body still aims true.
Pose Going(const Gait& gait, float heading, float phase) {
  // Going backwards is going forwards in reverse.
  const bool backwards = std::abs(heading) > 90;
  const float line = backwards ? heading - std::copysign(180.0f, heading) : heading;
  // A heading of 135 becomes a line of -45 walked in reverse. Phase 0 then falls on the forward
  // stride's lift-off, which played backwards is a landing. The result may be negative, which Wrap
  // handles.
  if (backwards) phase = gait.contact - phase;

  // Zero when the left foot is halfway through its contact. The hips use twice this angle, so they
  // peak or sink over the right foot too, half a cycle later.
  const float midStance = 360 * (phase - gait.contact / 2), sideways = std::abs(Sin(heading));
  const float swing = Sin(midStance + 10) * (1 - 0.4f * sideways), legsYaw = line * 0.65f;
  // Full when going ahead, 0.3 of it sideways and -0.4 straight back, so kRun's 18 degrees become
  // 5.4 and -7.2.
  const float lean = gait.lean * (0.3f + 0.7f * Cos(heading));
  Pose pose =
      Pose()
          .Pelvis({-0.012f * Cos(midStance), gait.hipHeight - 0.04f * sideways + gait.bob * Cos(2 * midStance), 0},
                  {0, -3 * swing, 0})
          .Torso(lean + Cos(2 * midStance) * 1.5f, gait.armSwing * 0.33f * swing + line * 0.15f,
                 -gait.lean * 0.4f * Sin(heading))
          .Gaze(lean * 0.25f);
  for (Side side : {Left, Right}) {
    const Vector3 stride = Stride(gait, Wrap(phase + (side == Left ? 0 : 0.5f)));
    // An arm goes ahead while the foot on its own side goes back.
    const float sign = static_cast<float>(side), forward = -sign * swing;
    // Sets the feet to either side of the legs' direction, 9.5 cm out and up to 3 cm more when
    // going sideways, where they would come closer.
    const Vector3 lane = Around(legsYaw + 90, sign * (0.095f + 0.03f * sideways));
    pose = pose.Foot(side, lane + Around(line, stride.x, stride.y), stride.z, legsYaw + 4 * sign)
               .Arm(side, gait.armSwing * (forward - 0.2f), gait.elbow * (1 + 0.2f * forward), 13);
  }
  return pose;
}

Clip Cycle(std::string name, const Gait& gait, float heading = 0, Pose (*style)(Pose, float sway) = nullptr) {
  // Loop samples the motion before it returns, so capturing by reference is enough. A Motion that
  // is kept would need copies.
  return WithSteps(Loop(std::move(name), gait.cycle, [&](float phase) {
    const Pose pose = Going(gait, heading, phase);
    return style ? style(pose, Sin(360 * phase)) : pose;
  }));
}

Pose Shambling(Pose pose, float sway) {
  return pose.Torso(22, 8 * sway, 5 + 7 * sway)
      .Gaze(8, 0, -16 + 6 * sway)
      .Arm(Right, 92 + 7 * sway, 18, 6)
      .Arm(Left, 62 - 12 * sway, 32, 8);
}

Pose Prowling(Pose pose, float sway) {
  return pose.Gaze(0).Arm(Right, 5 - 45 * sway, 55, 34).Arm(Left, 5 + 45 * sway, 55, 34);
}

// Edits single fields to keep the gait's arm swing, lean and turn. The spread has an effect
// because the arms are still hanging at this point.
Pose Stomping(Pose pose, float sway) {
  pose.leftFoot.at.x -= 0.07f;
  pose.rightFoot.at.x += 0.07f;
  pose.leftHand.spread = pose.rightHand.spread = 30;
  pose.torso.z = 7 * sway;
  return pose;
}

// `depth` is in metres below a hip height of 0.9. At 0.42 the hips are at 0.48 and 0.126 back, and
// the trunk leans 46 degrees.
Pose Crouch(float depth) {
  return Pose().Pelvis({0, 0.9f - depth, -depth * 0.3f}).Torso(depth * 110).Gaze(depth * 40).Arms(depth * 110, 45, 24);
}

Pose Idling(float phase) {
  const float shift = Sin(360 * phase);
  // Two breaths to one shift of weight. The phase passed on reaches 2, which works because
  // Breathing is a sine of it.
  return Breathing(Pose()
                       .Pelvis({0.014f * shift, 0.908f, 0}, {0, 0, 1.2f * shift})
                       .Torso(1, 2 * shift, -2 * shift)
                       .Gaze(1, 4 * shift))(2 * phase);
}

Motion Jumping() {
  // The hips stay at 0.95 in the three keys, so the clip itself does not lift the body.
  const Pose push = Pose().Pelvis({0, 0.95f, 0}).Feet({0.11f, 0, -0.08f}, 45).Torso(6).Arms(-20, 40, 20);
  const Pose rise = Pose()
                        .Pelvis({0, 0.95f, 0})
                        .Foot(Left, {-0.11f, 0.42f, 0.16f}, 25)
                        .Foot(Right, {0.11f, 0.14f, -0.38f}, 65)
                        .Torso(8, -10)
                        .Gaze(-6)
                        .Arm(Right, 70, 70, 20)
                        .Arm(Left, -45, 55, 30);
  return Through({{0, push},
                  {0.45f, rise},
                  {1, rise.Foot(Right, {0.11f, 0.24f, -0.3f}, 55).Arm(Right, 50, 55, 40).Arm(Left, -25, 50, 50)}});
}

Pose Falling(float phase) {
  const float wave = Sin(360 * phase), lag = Cos(360 * phase);
  return Pose()
      .Pelvis({0, 0.95f, 0})
      .Torso(8, 3 * wave)
      .Gaze(14)
      .Foot(Left, {-0.15f, 0.2f + 0.04f * lag, 0.1f + 0.06f * wave}, 20, -10)
      .Foot(Right, {0.15f, 0.14f - 0.04f * lag, -0.18f - 0.06f * wave}, 40, 10)
      .Arm(Left, 12 * wave, 35, 85 + 9 * lag)
      .Arm(Right, -12 * wave, 35, 85 - 9 * lag);
}

Motion Dashing() {
  const Pose lunge = Pose()
                         .Pelvis({0, 0.72f, 0.05f}, {22, 0, 0})
                         .Torso(24, 18)
                         .Gaze(8)
                         .Foot(Left, {-0.11f, 0.1f, 0.34f}, 10)
                         .Foot(Right, {0.11f, 0.06f, -0.7f}, 75)
                         .Arm(Left, 60, 100, 25)
                         .Arm(Right, -45, 15, 25);
  return Through({{0, Crouch(0.12f)}, {0.2f, lunge}, {0.7f, lunge.Torso(28, 22)}, {1, Crouch(0.1f)}});
}

Motion Rolling() {
  // The feet and hands are set relative to the hip height, so the tuck keeps its shape as the body
  // sinks. They are placed as if upright, since Solve applies the spin last.
  const auto tuck = [](float height, float spin) {
    return Pose()
        .Pelvis({0, height, 0})
        .Torso(75)
        .Gaze(105)
        .Feet({0.13f, height - 0.36f, 0.12f}, 50)
        .ReachBoth({0.2f, height - 0.05f, 0.42f})
        .Spin(spin);
  };
  // The spin blends as a plain number and has to end at 360. With 0 there, the body would unroll
  // backwards.
  return Through({{0, Crouch(0.15f)},
                  {0.2f, tuck(0.74f, 55)},
                  {0.4f, tuck(0.6f, 160)},
                  {0.6f, tuck(0.22f, 265)},
                  {0.8f, Crouch(0.46f).Spin(360)},
                  {1, Crouch(0.08f).Spin(360)}});
}

}  // namespace

Clips LocomotionClips() {
  const Pose wide = Pose().Feet({0.2f, 0, 0}, 0, 18);
  const Pose slide = Crouch(0.2f)
                         .Foot(Left, {-0.12f, 0, 0.35f}, 0, 30)
                         .Foot(Right, {0.16f, 0, -0.25f}, 0, 50)
                         .Torso(10, 30)
                         .Arms(10, 25, 60);
  // Both landings sound about 0.018 s in: 0.05 of 0.35 s and 0.03 of 0.6 s.
  Clips clips{
      Loop("Idle", 4, Idling),
      Cycle("Stroll", kStroll),
      Cycle("Sprint", kSprint),
      Once("Jump", 0.5f, Jumping(), Footing::Free),
      Loop("Fall", 0.8f, Falling, Footing::Free),
      WithEvent(Once("Land", 0.35f, Through({{0, Crouch(0.04f)}, {0.28f, Crouch(0.14f)}, {1, Pose()}})), 0.05f,
                "Event_BothSteps"),
      WithEvent(Once("LandHard", 0.6f,
                     Through({{0, Crouch(0.08f)}, {0.2f, Crouch(0.42f)}, {0.4f, Crouch(0.38f)}, {1, Pose()}})),
                0.03f, "Event_BothSteps"),
      Loop("Slide", 0.6f, Breathing(slide)),
      Once("Dash", 0.45f, Dashing(), Footing::Free),
      Once("Roll", 0.7f, Rolling(), Footing::Free),
      Cycle("Shamble", kShamble, 0, Shambling),
      Loop("ShambleIdle", 2.6f,
           [](float phase) { return Shambling(Crouch(0.05f), 0.5f * Sin(360 * phase)).Arms(26, 14, 8); }),
      Cycle("Prowl", kProwl, 0, Prowling),
      Loop("ProwlIdle", 0.9f, Breathing(wide.Pelvis({0, 0.72f, -0.08f}).Torso(42).Arms(30, 60, 32))),
      Cycle("Stomp", kStomp, 0, Stomping),
      Loop("StompIdle", 2, Breathing(wide.Pelvis({0, 0.86f, 0}).Torso(12).Arms(4, 40, 30))),
  };
  // Degrees from straight ahead, positive to the right. One gait serves the eight directions, so
  // they share its cycle length and stay in step when blended.
  const std::pair<std::string, float> headings[] = {
      {"", 0},       {"ForwardRight", 45}, {"Right", 90}, {"BackRight", 135},
      {"Back", 180}, {"BackLeft", -135},   {"Left", -90}, {"ForwardLeft", -45}};
  for (const auto& [suffix, heading] : headings) {
    clips.push_back(Cycle("Walk" + suffix, kWalk, heading));
    clips.push_back(Cycle("Run" + suffix, kRun, heading));
  }
  return clips;
}

}  // namespace quorvel::art
