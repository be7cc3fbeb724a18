/*
 * Solves a two-bone limb and a head's look as pure geometry, without touching any skeleton. Both
 * functions return turns in the space of their input, which the caller puts before the present
 * rotations.
 */
#include "engine/animation/ik.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr float kTiny = 1e-5f;
constexpr float kGiveUpAngle = 130;  ///< Degrees from the body's forward.

}  // namespace

TwoBoneTurns SolveTwoBone(const TwoBoneInput& input) {
  const Vector3 upper = input.middle - input.root;
  const Vector3 lower = input.end - input.middle;
  const float upperLength = Length(upper);
  const float lowerLength = Length(lower);
  const float span = Length(upper + lower);
  const float distance = Distance(input.root, input.target);
  // A bone or line without length has no direction to turn, so the limb is left to the default
  // turns.
  if (!(std::min({upperLength, lowerLength, span, distance}) > kTiny)) return {};

  const Vector3 along = (upper + lower) / span;
  Vector3 bend = ProjectOnPlane(upper, along);
  // A limb bent by less than a hundredth of its upper length has no reliable plane. If the given
  // direction lies along the limb too, any perpendicular serves.
  if (Length(bend) < 0.01f * upperLength) bend = ProjectOnPlane(input.bendDirection, along);
  bend = Length(bend) > kTiny ? Normalized(bend) : Perpendicular(along);

  // First the triangle that puts the end at the right distance along its present line, then the swing of that line.
  const float reach = std::clamp(distance, std::abs(upperLength - lowerLength), upperLength + lowerLength);
  // The law of cosines gives how far along the line the middle joint stands. Lengths 3 and 4 with
  // reach 5 give 1.8, and a height of 2.4 off the line. A target at 10 is clamped to 7, which
  // gives 3 and height 0, a straight limb.
  const float foot = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
  const Vector3 middle = along * foot + bend * std::sqrt(std::max(0.0f, upperLength * upperLength - foot * foot));
  const Quaternion swing = FromToRotation(along, input.target - input.root);
  return {swing * FromToRotation(upper, middle), swing * FromToRotation(lower, along * reach - middle)};
}

Quaternion SolveLookAt(const LookAtInput& input) {
  Vector3 wanted = input.toTarget;
  if (const float angle = Angle(input.bodyForward, wanted); angle > input.maxAngle) {
    // Up to kGiveUpAngle the head stays at maxAngle, then eases to 0 at 180: with a limit of 85, a
    // target at 155 degrees allows 42.5.
    const float allowed = SmoothStep(input.maxAngle, 0, InverseLerp(kGiveUpAngle, 180, angle)) * kDegToRad;
    const Vector3 side = Normalized(ProjectOnPlane(wanted, input.bodyForward));
    wanted = input.bodyForward * std::cos(allowed) + side * std::sin(allowed);
  }
  // Measured from where the head faces now, so the turn that the pose already has is counted in.
  return Slerp(kIdentity, FromToRotation(input.headForward, wanted), input.weight);
}

}  // namespace quorvel
