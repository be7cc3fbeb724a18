#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/scene/layers.h"

namespace quorvel {

/// One look at the world: a camera's, a face of a reflection probe, or the sun's.
struct View {
  Vector3 position;
  Quaternion rotation;
  Matrix4 projection;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  LayerMask layers = kAllLayers;
  bool sky = true;                  ///< Whether the sky lies behind everything.
  std::optional<Color> background;  ///< Otherwise this, or else what was drawn before.

  Vector3 Forward() const { return rotation * kForward; }
  bool IsOrthographic() const { return projection[3][3] != 0; }
  /// The direction from `point` to the eye.
  Vector3 Facing(const Vector3& point) const { return IsOrthographic() ? -Forward() : Normalized(position - point); }

  Matrix4 WorldToView() const {
    const Quaternion back = Inverse(rotation);
    return ComposeMatrix(back * -position, back, kOne);
  }
  Matrix4 WorldToClip() const { return projection * WorldToView(); }
};

}  // namespace quorvel
