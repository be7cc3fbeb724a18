#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace quorvel {

struct ConstraintSource {
  Handle<Transform> sourceTransform;
  float weight = 1;

  static void Describe(TypeBuilder<ConstraintSource>& type);
};

/// Turns its object's z axis to the weighted mean of its sources, after everything has moved.
class LookAtConstraint final : public Component {
public:
  std::vector<ConstraintSource> sources;
  float weight = 1;  ///< 0 is the local rotation that it woke with.
  bool constraintActive = true;
  Quaternion rotationOffset;  ///< A canvas is read from behind: give it `[0, 180, 0]`.

  static void Describe(TypeBuilder<LookAtConstraint>& type);

  void Apply();

  void Awake() override { rest_ = transform().LocalRotation(); }
  void OnEnable() override;
  void OnDisable() override;

private:
  Quaternion rest_;
};

}  // namespace quorvel
