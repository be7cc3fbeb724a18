#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/avatar_mask.h"
#include "engine/animation/parameters.h"
#include "engine/animation/skeleton.h"

namespace quorvel {

/// Ties clips to the objects under one animator. Each bone, curve and field that a clip has gets a slot of the pose.
/// Binding may add slots, so all of a frame's binding comes before its sampling.
class Rig {
public:
  Rig(Transform& model, const Avatar* avatar, ParameterTable& parameters);

  const Skeleton& GetSkeleton() const { return skeleton_; }
  const Pose& Rest() const { return rest_; }

  /// Gives the number that `Sample` knows the clip by.
  int Bind(AnimationClip& clip);
  void Bind(AvatarMask& mask);

  void Sample(int clip, double phase, Pose& pose) const;
  /// Null for no mask.
  const PoseMask* MaskOf(Handle<AvatarMask> mask) const;

  void Write(const Pose& pose);

private:
  struct BoneSlot {
    Handle<Transform> transform;
    const Skeleton::Bone* turned = nullptr;  ///< Set for a humanoid bone whose axes at rest are not the model's.
  };

  struct FieldSlot {
    ObjectHandle target;
    FieldPath path;
    int blendShape = -1;  ///< In place of `path`.
    bool driven = false;
    Vector4 held;  ///< What it had when clips last drove all of it, or took it up.
  };

  /// The slot of each track, or -1.
  struct BoundClip {
    Handle<AnimationClip> clip;
    std::vector<int> bones, curves, fields, blendShapes;
  };

  struct BoundMask {
    Handle<AvatarMask> mask;
    PoseMask weights;
  };

  int BindBone(Handle<Transform> transform);
  int BindCurve(ParameterId id);
  int BindField(const AnimationClip& clip, const FieldTrack& track);
  int BindField(FieldSlot slot);
  void Weigh(BoundMask& bound) const;
  static void WriteField(FieldSlot& slot, const FieldPose& pose);

  Handle<Transform> model_;
  Skeleton skeleton_;
  ParameterTable& parameters_;
  Pose rest_;
  std::vector<BoneSlot> bones_;
  std::vector<ParameterId> curves_;
  std::vector<FieldSlot> fields_;
  std::vector<BoundClip> clips_;
  std::vector<BoundMask> masks_;
  bool warnedOfBones_ = false;
};

/// A pose on loan from a stack that all animators share, which keeps it warm and its memory allocated.
class ScratchPose {
public:
  ScratchPose();
  ~ScratchPose();
  ScratchPose(const ScratchPose&) = delete;

  Pose& operator*() const { return pose_; }

private:
  Pose& pose_;
};

/// Leaves in `result` the weighted mean of the poses that are added; the rest pose when there are none.
class PoseMix {
public:
  PoseMix(const Rig& rig, Pose& result, float totalWeight) : result_(result), totalWeight_(totalWeight) {
    if (!(totalWeight > 0)) result = rig.Rest();
  }
  ~PoseMix() {
    if (summing_) NormalizePose(result_, totalWeight_);
  }

  /// `sample` fills the pose that it is given.
  void Add(float weight, FunctionRef<void(Pose&)> sample);

private:
  Pose& result_;
  float totalWeight_;
  bool summing_ = false;
};

}  // namespace quorvel
