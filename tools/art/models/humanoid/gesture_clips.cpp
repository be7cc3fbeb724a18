/*
 * Builds the everyday gesture clips: a motion function lists keys for Through, and GestureClips
 * samples the result. Most keys vary one base pose, so what they share stays still while the hands
 * and the head move. Talk ends on its first key because it loops; the others begin and end in the
 * plain standing pose.
 */
#include "art/models/humanoid/motion.h"

namespace quorvel::art {
namespace {

Motion Gathering() {
  const Pose stoop =
      Pose().Pelvis({0, 0.48f, -0.18f}, {22, 0, 0}).Torso(42, -15).Gaze(42).Reach(Left, {-0.2f, 0.5f, 0.28f});
  return Through({{0, Pose()},
                  {0.3f, stoop.Reach(Right, {0.1f, 0.18f, 0.48f})},
                  {0.48f, stoop.Reach(Right, {0.08f, 0.16f, 0.42f})},
                  {0.62f, stoop.Torso(28, 8).Reach(Right, {0.22f, 0.6f, 0.35f})},
                  {1, Pose()}});
}

Motion Talking() {
  const Pose open = Pose().Torso(2, -6).Gaze(4, 0, 4).Arm(Right, 14, 80, 24);
  // Mirrored() passes the gesture to the other hand, so the second half answers the first without
  // poses of its own.
  return Through({{0, open},
                  {0.14f, open.Gaze(-5).Arm(Right, 24, 100, 18)},
                  {0.28f, open.Gaze(7)},
                  {0.5f, Pose().Torso(-3).Gaze(-4, 0, -6).Arms(10, 88, 34)},
                  {0.68f, open.Mirrored().Gaze(8, -5)},
                  {0.84f, open.Mirrored().Arm(Left, 20, 98, 18)},
                  {1, open}});
}

Motion Cheering() {
  const Pose dip = Pose().Pelvis({0, 0.76f, -0.04f}).Torso(14).Arms(25, 120, 18);
  Pose hop = Pose().Pelvis({0, 1.08f, 0}).Torso(-10).Gaze(-20).ReachBoth({0.46f, 2.02f, 0.08f});
  // Sets the height and the pitch alone, so the feet hang where they stood, toes down. As they
  // leave the ground, the clip is sampled with Footing::Free.
  for (FootPose* foot : {&hop.leftFoot, &hop.rightFoot}) {
    foot->at.y = 0.15f;
    foot->pitch = 35;
  }
  return Through({{0, Pose()}, {0.14f, dip}, {0.32f, hop}, {0.5f, dip}, {0.68f, hop}, {0.85f, dip}, {1, Pose()}});
}

Motion Waving() {
  const auto hand = [](float x) { return Pose().Torso(0, 0, 4).Gaze(0, 0, 6).Reach(Right, {x, 1.74f, 0.16f}); };
  return Through({{0, Pose()},
                  {0.12f, Pose().Arm(Right, 40, 80, 30)},
                  {0.24f, hand(0.55f)},
                  {0.38f, hand(0.3f)},
                  {0.52f, hand(0.55f)},
                  {0.66f, hand(0.3f)},
                  {0.82f, Pose().Arm(Right, 40, 80, 30)},
                  {1, Pose()}});
}

Motion Using() {
  const Pose reach = Pose().Pelvis({0, 0.84f, -0.03f}).Torso(30).Gaze(25).ReachBoth({0.2f, 0.8f, 0.55f});
  return Through({{0, Pose()}, {0.35f, reach}, {0.65f, reach.Torso(14).ReachBoth({0.2f, 1.15f, 0.58f})}, {1, Pose()}});
}

}  // namespace

Clips GestureClips() {
  return {Once("Gather", 1.3f, Gathering()), Loop("Talk", 3.2f, Talking()),
          Once("Cheer", 1.6f, Cheering(), Footing::Free), Once("Wave", 1.6f, Waving()), Once("Use", 0.9f, Using())};
}

}  // namespace quorvel::art
