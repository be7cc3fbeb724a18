#include "engine/physics/simulation/joint_link.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/geometry/bullet_math.h"

namespace quorvel {
namespace {

constexpr int kSolverIterations = 24;
/// The share of a broken limit that a step mends. Animations break limits freely, and a limb should sag back in
/// rather than lash out.
constexpr float kLimitStiffness = 0.1f;
constexpr float kFrictionPerKilogram = 0.02f;  ///< Newton metres.

/// The joint in its object's space: x is the axis of twist, y that of the first swing.
btTransform FrameOf(const CharacterJoint& joint) {
  Vector3 x = Normalized(joint.axis);
  if (x == kZero) x = kRight;
  Vector3 y = Normalized(ProjectOnPlane(joint.swingAxis, x));
  if (y == kZero) y = Perpendicular(x);
  return ToBullet(joint.anchor * joint.transform().LossyScale(), LookRotation(Cross(x, y), y));
}

void Limit(btGeneric6DofSpring2Constraint& constraint, int axis, float low, float high, float friction) {
  const int index = 3 + axis;
  if (high - low >= 360) return constraint.setLimit(index, 1, -1);
  constraint.setLimit(index, low * kDegToRad, std::max(low, high) * kDegToRad);
  constraint.setParam(BT_CONSTRAINT_STOP_ERP, kLimitStiffness, index);
  constraint.enableMotor(index, high > low);
  constraint.setMaxMotorForce(index, friction);
}

}  // namespace

JointLink::JointLink(btDiscreteDynamicsWorld& world, CharacterJoint& joint, Actor& own, Actor* connected)
    : world_(world), fields_(FieldsOf(joint)) {
  joint.JoinIfChanged();
  const btTransform frame = FrameOf(joint), rest = ToBullet(joint.restPosition_, joint.restRotation_) * frame;

  // The middle one of three Euler angles breaks down at 90 degrees, so that is the tighter swing.
  const float swing1 = std::abs(joint.swing1Limit), swing2 = std::abs(joint.swing2Limit);
  const bool secondIsTighter = swing2 <= swing1;
  const auto middle = [](float swing) { return swing >= 180 ? swing : std::min(swing, 85.f); };
  auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      connected ? connected->Body() : btTypedConstraint::getFixedBody(), own.Body(),
      connected ? connected->ObjectToBody() * rest : rest, own.ObjectToBody() * frame,
      secondIsTighter ? RO_XZY : RO_XYZ);
  const float y = secondIsTighter ? swing1 : middle(swing1), z = secondIsTighter ? middle(swing2) : swing2;
  const float friction = kFrictionPerKilogram * own.Body().getMass();
  Limit(*constraint, 0, joint.lowTwistLimit, joint.highTwistLimit, friction);
  Limit(*constraint, 1, -y, y, friction);
  Limit(*constraint, 2, -z, z, friction);
  constraint->setOverrideNumSolverIterations(kSolverIterations);
  constraint_ = std::move(constraint);
  world_.addConstraint(constraint_.get(), connected != nullptr);
  own.Body().activate();
}

JointLink::~JointLink() {
  constraint_->getRigidBodyA().activate();
  constraint_->getRigidBodyB().activate();
  world_.removeConstraint(constraint_.get());
}

JointLink::Fields JointLink::FieldsOf(const CharacterJoint& joint) {
  return {joint.connectedBody, joint.anchor, joint.axis, joint.swingAxis,
          Vector4(joint.lowTwistLimit, joint.highTwistLimit, joint.swing1Limit, joint.swing2Limit)};
}

}  // namespace quorvel
