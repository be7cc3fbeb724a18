#pragma once

#include <span>

#include "engine/graphics/device_copy.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace quorvel {

/// A picture of all that surrounds its object, which smooth surfaces inside its box reflect in place of the sky.
/// It is taken in the first frame drawn, and again in the first one after each `RenderProbe`.
class ReflectionProbe final : public Component {
public:
  Vector3 size{10, 10, 10};  ///< Of the box around the object, along the world's axes.
  int resolution = 128;      ///< Pixels along a side of each of its six faces.
  float nearClipPlane = 0.3f;
  float farClipPlane = 200;
  DeviceSlot device;

  static void Describe(TypeBuilder<ReflectionProbe>& type);

  /// The enabled probes.
  static std::span<ReflectionProbe* const> All();

  /// The nearest one whose box holds `point`, if any.
  static const ReflectionProbe* At(const Vector3& point);

  /// Asks for a new picture, and returns the id of the request.
  int RenderProbe();

  /// True from the frame after the request, whether or not anything is being drawn.
  bool IsFinishedRendering(int renderID) const;

  View FaceView(const Quaternion& rotation) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorvel
