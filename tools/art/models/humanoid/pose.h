#pragma once

#include "art/models/humanoid/skeleton.h"

namespace quorvel::art {

struct FootPose {
  Vector3 at;       ///< Under the ankle, were the sole flat. The foot is planted when this is on the ground.
  float pitch = 0;  ///< Positive rises onto the toes, negative rocks back on the heel; either stays put.
  float yaw = 0;    ///< Turns the knee too.
};

struct HandPose {
  Vector3 at;      ///< The middle of the fist.
  Vector3 elbow;   ///< Where the elbow points, in the chest's space.
  Vector3 turn;    ///< Euler angles of the thing held.
  float firm = 0;  ///< 1 obeys `turn`, 0 keeps the wrist straight.
  /// While this is set, the arm is placed by its angles to the chest and not by `at` and `elbow`.
  bool hanging = true;
  float swing = -4, bend = 16, spread = 12;
};

/// A pose told by where the hips, feet and hands are in the model's space; the limbs follow by inverse kinematics.
/// It starts as standing at ease, and each operation returns a changed copy.
struct [[nodiscard]] Pose {
  Vector3 hips{0, 0.905f, 0};
  Vector3 tilt;    ///< Euler angles of the hips.
  Vector3 torso;   ///< Euler angles of the chest against the hips.
  Vector3 gaze;    ///< Euler angles of the head in the model's space.
  float spin = 0;  ///< A forward tumble of the finished pose about the hips.
  FootPose leftFoot{{-0.14f, 0, 0.02f}, 0, -10}, rightFoot{{0.14f, 0, -0.03f}, 0, 10};
  HandPose leftHand, rightHand;

  Pose Pelvis(Vector3 position, Vector3 angles = {}) const;
  Pose Torso(float pitch, float yaw = 0, float roll = 0) const;
  Pose Gaze(float pitch, float yaw = 0, float roll = 0) const;
  Pose Spin(float degrees) const;
  Pose Foot(Side side, Vector3 at, float pitch = 0, float yaw = 0) const;
  /// Both feet, the left mirroring the right.
  Pose Feet(Vector3 at, float pitch = 0, float yaw = 8) const;
  /// Swings an arm forward from hanging, bends its elbow and spreads it from the body.
  Pose Arm(Side side, float swing, float bend, float spread = 12) const;
  Pose Arms(float swing, float bend, float spread = 12) const;
  /// Puts a fist somewhere. `elbow` is given as for the right arm.
  Pose Reach(Side side, Vector3 at, Vector3 elbow = kElbowAtEase) const;
  Pose ReachBoth(Vector3 at) const;
  /// As `Reach`, with the held thing turned to `turn`.
  Pose Hold(Side side, Vector3 at, Vector3 turn, Vector3 elbow = kElbowAtEase) const;
  /// Left for right.
  Pose Mirrored() const;
  /// The same pose with no arm left hanging, which blends with any other.
  Pose Resolved() const;

  static inline const Vector3 kElbowAtEase{0.6f, -0.7f, -0.4f};
};

struct SolvedPose {
  std::array<Quaternion, kBoneCount> rotations;  ///< Of each bone against its parent.
  float plantedMiss = 0;                         ///< Metres by which a leg falls short of a planted foot.
};

SolvedPose Solve(const Pose& pose);

}  // namespace quorvel::art
