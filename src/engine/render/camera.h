#pragma once

#include <span>

#include "engine/math/shapes.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace quorvel {

enum class CameraClearFlags {
  Skybox,
  SolidColor,
  Depth,  ///< Draws over what the cameras before it drew.
};

/// Looks along its object's forward axis and fills the screen.
class Camera final : public Component {
public:
  bool orthographic = false;
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float orthographicSize = 5;  ///< Half the height of the view, in metres.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  LayerMask cullingMask = kAllLayers;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.1f, 0.12f, 0.16f, 1};
  float depth = 0;  ///< Cameras draw from the lowest to the highest.

  static void Describe(TypeBuilder<Camera>& type);

  /// The first enabled camera tagged "MainCamera", if any.
  static Camera* Main();

  /// The enabled cameras.
  static std::span<Camera* const> All();

  View GetView() const;

  /// Pixels from the screen's lower left; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vector2 point) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorvel
