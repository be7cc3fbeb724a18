/*
 * Does the arithmetic of blending poses. A weighted mean is made by `ClearPose`, an `AddPose` for
 * each part and `NormalizePose` at the end, while `BlendLayer` lays one finished pose over
 * another. Fields carry a weight of their own, so that a field driven only in part can later be
 * mixed with its own value.
 */
#include "engine/animation/pose.h"

#include <algorithm>

namespace quorvel {

void ClearPose(Pose& pose) {
  // The rotation is all zeros and not the identity, which would count as a part of the sum.
  std::fill(pose.bones.begin(), pose.bones.end(), BonePose{Vector3(0), Quaternion(0, 0, 0, 0), Vector3(0)});
  std::fill(pose.curves.begin(), pose.curves.end(), 0.0f);
  std::fill(pose.fields.begin(), pose.fields.end(), FieldPose{});
}

void AddField(FieldPose& sum, const FieldPose& field, float weight) {
  sum.sum += field.sum * weight;
  sum.weight += field.weight * weight;
  // Steps cannot be mixed, so the heaviest wins, and of two equals the one added later.
  if (field.step && field.stepWeight * weight >= sum.stepWeight) {
    sum.step = field.step;
    sum.stepWeight = field.stepWeight * weight;
  }
}

void AddPose(Pose& sum, const Pose& pose, float weight) {
  for (size_t i = 0; i < sum.bones.size(); ++i) AddBone(sum.bones[i], pose.bones[i], weight);
  for (size_t i = 0; i < sum.curves.size(); ++i) sum.curves[i] += pose.curves[i] * weight;
  for (size_t i = 0; i < sum.fields.size(); ++i) AddField(sum.fields[i], pose.fields[i], weight);
}

static void Scale(FieldPose& field, float factor) {
  field.sum *= factor;
  field.weight *= factor;
  field.stepWeight *= factor;
}

void NormalizePose(Pose& sum, float totalWeight) {
  const float factor = 1 / totalWeight;
  for (BonePose& bone : sum.bones) {
    bone.position *= factor;
    bone.scale *= factor;
    // Divided by its own length, since rotations that differ add up to less than the total weight.
    bone.rotation = Normalized(bone.rotation);
  }
  for (float& curve : sum.curves) curve *= factor;
  for (FieldPose& field : sum.fields) Scale(field, factor);
}

void BlendLayer(Pose& base, const LayerInput& input) {
  for (size_t i = 0; i < base.bones.size(); ++i) {
    const float weight = input.weight * (input.mask ? input.mask->bones[i] : 1);
    if (weight <= 0) continue;
    BonePose& bone = base.bones[i];
    bone = {bone.position * (1 - weight), bone.rotation * (1 - weight), bone.scale * (1 - weight)};
    AddBone(bone, input.layer.bones[i], weight);
    bone.rotation = Normalized(bone.rotation);
  }
  for (size_t i = 0; i < base.curves.size(); ++i) {
    const float weight = input.weight * (input.mask ? input.mask->curves[i] : 1);
    base.curves[i] = LerpUnclamped(base.curves[i], input.layer.curves[i], weight);
  }
  for (size_t i = 0; i < base.fields.size(); ++i) {
    // The base gives way only as far as the layer drives the field. A layer at 0.5 with a field
    // weight of 1 halves the base, and one with 0 leaves it whole. Masks have no say over fields.
    Scale(base.fields[i], 1 - input.weight * input.layer.fields[i].weight);
    AddField(base.fields[i], input.layer.fields[i], input.weight);
  }
}

}  // namespace quorvel
