/*
 * Fits colliders, bodies and joints to the bones of a humanoid, with sizes measured from the pose
 * it is in when built. Builder first looks up the bone transforms, then shapes limbs as capsules,
 * hips and spine as boxes and the head as a sphere, and last adds a body to each bone and a joint
 * to each but the hips. All of it starts dormant, with colliders off and bodies kinematic, until
 * the owner of the returned parts wakes them. A model that is not humanoid yields an empty list.
 */
#include "characters/rig/ragdoll_builder.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace quorvel {
namespace {

using enum RagdollBone;
using Human = HumanBodyBones;

// How one bone hangs on its parent and what it weighs. A radiusScale of 0 marks a bone whose shape
// is no capsule.
struct BoneData {
  Human human;
  RagdollBone parent;
  Vector3 axis, swingAxis;               ///< As the hips see them.
  float minLimit, maxLimit, swingLimit;  ///< Degrees.
  float radiusScale;                     ///< Of a limb's length.
  float massShare;
};

// The rows stand in the order of RagdollBone, whose values index both this table and the parts. A
// parent must come before its children, since a joint needs the parent's body. The shares add up
// to 1, so a mass of 80 gives the hips 8 and the spine 16.
constexpr BoneData kBones[] = {
    {Human::Hips, Root, kZero, kZero, 0, 0, 0, 0, 0.1f},
    {Human::LeftUpperLeg, Root, kRight, kForward, -20, 70, 30, 0.3f, 0.1f},
    {Human::LeftLowerLeg, L_Hip, kRight, kForward, -80, 0, 0, 0.25f, 0.05f},
    {Human::RightUpperLeg, Root, kRight, kForward, -20, 70, 30, 0.3f, 0.1f},
    {Human::RightLowerLeg, R_Hip, kRight, kForward, -80, 0, 0, 0.25f, 0.05f},
    {Human::Spine, Root, kRight, kForward, -20, 20, 10, 0, 0.2f},
    {Human::LeftUpperArm, Spine, kUp, kForward, -70, 10, 50, 0.25f, 0.075f},
    {Human::LeftLowerArm, L_Arm, kForward, kUp, -90, 0, 0, 0.25f, 0.075f},
    {Human::RightUpperArm, Spine, kUp, kForward, -70, 10, 50, 0.25f, 0.075f},
    {Human::RightLowerArm, R_Arm, kForward, kUp, -90, 0, 0, 0.2f, 0.075f},
    {Human::Head, Spine, kRight, kForward, -40, 25, 25, 0, 0.1f},
};

// Compares sizes without signs: (1, -3, 2) gives 1. On a tie the earlier axis wins.
int LargestComponent(const Vector3& v) {
  const int axis = std::abs(v.y) > std::abs(v.x) ? 1 : 0;
  return std::abs(v.z) > std::abs(v[axis]) ? 2 : axis;
}

int SmallestComponent(const Vector3& v) {
  const int axis = std::abs(v.y) < std::abs(v.x) ? 1 : 0;
  return std::abs(v.z) < std::abs(v[axis]) ? 2 : axis;
}

/// The axis that lies nearest to it, with its sign.
Vector3 GetDirectionAxis(const Vector3& v) {
  Vector3 direction;
  const int axis = LargestComponent(v);
  // For example, (0.2, -0.9, 0.1) becomes (0, -1, 0); a zero vector stays zero.
  if (v[axis] != 0) direction[axis] = Sign(v[axis]);
  return direction;
}

void EncapsulateDescendants(Bounds& bounds, const Transform& origin, const Transform& parent) {
  for (const Transform* child : parent.Children()) {
    // Measured in the space of origin at every depth, so that the bounds fit a collider on that
    // bone.
    bounds.Encapsulate(origin.InverseTransformPoint(child->Position()));
    EncapsulateDescendants(bounds, origin, *child);
  }
}

class Builder {
public:
  explicit Builder(const Animator& animator) : soles_(animator.transform().Position()) {
    for (const BoneData& bone : kBones) parts_.push_back({animator.GetBoneTransform(bone.human)});
  }

  std::vector<RagdollPart> Build(float mass) {
    AddLimb(L_Hip, L_Knee);
    AddLimb(R_Hip, R_Knee);
    AddLimb(L_Arm, L_Elbow);
    AddLimb(R_Arm, R_Elbow);
    AddTrunk(Root);
    AddTrunk(Spine);
    AddHead();
    for (size_t i = 0; i < parts_.size(); ++i) {
      GameObject& object = parts_[i].anchor->gameObject();
      object.SetLayer(kIgnoreRaycastLayer);
      parts_[i].rigidbody = object.AddComponent<Rigidbody>([&](Rigidbody& body) {
        body.mass = kBones[i].massShare * mass;
        body.isKinematic = true;
      });
      // The hips are the root and hang on nothing. For the others the parent's body was made
      // earlier in this loop.
      if (i > 0) AddJoint(*parts_[i].anchor, kBones[i]);
    }
    // Empties the builder, so Build works once per instance.
    return std::move(parts_);
  }

private:
  RagdollPart& Part(RagdollBone bone) { return parts_[static_cast<int>(bone)]; }
  Transform& Anchor(RagdollBone bone) { return *Part(bone).anchor; }
  Vector3 SeenFrom(RagdollBone origin, RagdollBone bone) {
    return Anchor(origin).InverseTransformPoint(Anchor(bone).Position());
  }

  template <class Shape>
  Shape& AddCollider(RagdollBone bone) {
    const Handle<Shape> shape = Anchor(bone).gameObject().AddComponent<Shape>([](Shape& s) { s.SetEnabled(false); });
    Part(bone).collider = shape;
    return *shape;
  }

  // The sign of distance tells which way the bone runs: -0.4 gives a centre of -0.2 and a height
  // of 0.4, and with a scale of 0.25 a radius of 0.1.
  void AddCapsule(RagdollBone bone, int axis, float distance) {
    CapsuleCollider& capsule = AddCollider<CapsuleCollider>(bone);
    capsule.direction = axis;
    capsule.center[axis] = distance / 2;
    capsule.height = std::abs(distance);
    capsule.radius = std::abs(distance) * kBones[static_cast<int>(bone)].radiusScale;
  }

  /// The lower bone reaches as far as what hangs on it, and a shin down to the soles.
  void AddLimb(RagdollBone upper, RagdollBone lower) {
    const Vector3 joint = SeenFrom(upper, lower);
    AddCapsule(upper, LargestComponent(joint), joint[LargestComponent(joint)]);

    // No single bone marks the end of the lower part, so its direction is taken as straight on
    // from the upper joint. If that joint lies at +0.4 on y, the limb runs towards -y and the
    // capsule reaches to below.min.
    const Vector3 onward = -SeenFrom(lower, upper);
    const int axis = LargestComponent(onward);
    Bounds below;
    EncapsulateDescendants(below, Anchor(lower), Anchor(lower));
    if (lower == L_Knee || lower == R_Knee) below.Encapsulate(Anchor(lower).InverseTransformPoint(soles_));
    AddCapsule(lower, axis, onward[axis] > 0 ? below.max[axis] : below.min[axis]);
  }

  /// The box between hips and shoulders is cut at the spine, and each of the two bones gets its own side.
  void AddTrunk(RagdollBone bone) {
    Bounds box;
    for (const RagdollBone corner : {L_Hip, R_Hip, L_Arm, R_Arm}) box.Encapsulate(SeenFrom(bone, corner));
    const int thin = SmallestComponent(box.Size());
    const float middle = box.Center()[thin];
    // The four corners lie nearly in a plane, so the thin side is set to half the largest one: a
    // box of 0.4 by 0.6 by 0.05 becomes 0.3 thick, 0.15 to either side of its middle.
    const float depth = box.Size()[LargestComponent(box.Size())] / 2;
    box.min[thin] = middle - depth / 2;
    box.max[thin] = middle + depth / 2;

    // Tells which end of the box is up in this bone's own space. If up is +y, the hips have their
    // max.y lowered to the spine, and the spine has its min.y set to its own origin.
    const Vector3 upward = SeenFrom(bone, Head) - SeenFrom(bone, Root);
    const int axis = LargestComponent(upward);
    ((upward[axis] > 0) == (bone == Root) ? box.max : box.min)[axis] = SeenFrom(bone, Spine)[axis];

    BoxCollider& collider = AddCollider<BoxCollider>(bone);
    collider.center = box.Center();
    collider.size = box.Size();
  }

  void AddHead() {
    SphereCollider& sphere = AddCollider<SphereCollider>(Head);
    // A quarter of the distance between the upper arms, so 0.4 gives 0.1.
    sphere.radius = Distance(SeenFrom(Head, L_Arm), SeenFrom(Head, R_Arm)) / 4;
    // Moved one radius away from the hips, so that the sphere sits on the bone's origin and not
    // around it.
    sphere.center = -GetDirectionAxis(SeenFrom(Head, Root)) * sphere.radius;
  }

  void AddJoint(Transform& anchor, const BoneData& bone) {
    // Turns an axis from the hips' space into the bone's own and snaps it to the nearest of the
    // bone's axes, as bones may be oriented differently from the hips.
    const auto local = [&](const Vector3& axis) {
      return GetDirectionAxis(anchor.InverseTransformDirection(Anchor(Root).TransformDirection(axis)));
    };
    anchor.gameObject().AddComponent<CharacterJoint>([&](CharacterJoint& joint) {
      joint.connectedBody = Part(bone.parent).rigidbody;
      joint.axis = local(bone.axis);
      joint.swingAxis = local(bone.swingAxis);
      joint.lowTwistLimit = bone.minLimit;
      joint.highTwistLimit = bone.maxLimit;
      joint.swing1Limit = bone.swingLimit;
      joint.swing2Limit = 0;
    });
  }

  Vector3 soles_;
  std::vector<RagdollPart> parts_;
};

}  // namespace

std::vector<RagdollPart> BuildRagdoll(const Animator& animator, float mass) {
  return animator.IsHuman() ? Builder(animator).Build(mass) : std::vector<RagdollPart>();
}

}  // namespace quorvel
