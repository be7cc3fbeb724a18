#pragma once

#include <vector>

#include "engine/math/quaternion.h"

namespace quorvel {

/// A bone's place relative to its parent.
struct BonePose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = kOne;
};

/// What the playing clips ask of one field. Unlike a bone, a field that no clip animates is left alone.
struct FieldPose {
  Vector4 sum;                 ///< The numeric values, each times its weight.
  float weight = 0;            ///< The share of the field that clips drive; the rest is the value that it had.
  const void* step = nullptr;  ///< For a field that is not numeric: the value that the heaviest clip has.
  float stepWeight = 0;
};

/// Everything that an animator writes in a frame, indexed by its rig's slots.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<float> curves;
  std::vector<FieldPose> fields;
};

/// Empties a pose, so that weighted poses can be added to it.
void ClearPose(Pose& pose);

inline void AddBone(BonePose& sum, const BonePose& bone, float weight) {
  sum.position += bone.position * weight;
  sum.scale += bone.scale * weight;
  // q and -q are one rotation, and only those of the same half add up to something between them.
  sum.rotation += bone.rotation * (Dot(sum.rotation, bone.rotation) < 0 ? -weight : weight);
}

void AddField(FieldPose& sum, const FieldPose& field, float weight);
void AddPose(Pose& sum, const Pose& pose, float weight);

/// Makes a pose of a sum whose weights came to `totalWeight`, which must be above zero.
void NormalizePose(Pose& sum, float totalWeight);

/// How much of each slot a masked layer lets through, from 0 to 1.
struct PoseMask {
  std::vector<float> bones;
  std::vector<float> curves;
};

struct LayerInput {
  const Pose& layer;
  float weight = 1;
  const PoseMask* mask = nullptr;  ///< None lets everything through.
};

/// Lays a pose over `base`.
void BlendLayer(Pose& base, const LayerInput& input);

}  // namespace quorvel
