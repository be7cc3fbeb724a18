#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace quorvel {

/// A ".frag" file: a GLSL ES 3.00 fragment shader without the version and precision lines. It is given the picture
/// as `uniform sampler2D _MainTex` and the place in it as `in vec2 vUv`.
class EffectShader final : public Asset {
public:
  std::string source;
  DeviceSlot device;
};

/// Base of the components that draw the cameras' whole picture through a shader, before overlay canvases cover it.
/// It belongs on a camera's object, and works while that camera is enabled.
class ImageEffect : public Component {
public:
  Handle<EffectShader> shader;  ///< When none, the effect's own.

  static void Describe(TypeBuilder<ImageEffect>& type);

  /// The enabled effects, in the order in which they were enabled.
  static std::span<ImageEffect* const> All();

  /// Called for each frame drawn. Each float set on `material` goes to the shader's uniform of that name.
  /// Returning false saves the pass when it would change nothing.
  virtual bool OnRenderImage(Material& material) = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

protected:
  /// The resource path of the effect's own shader.
  virtual std::string_view DefaultShader() const = 0;
};

}  // namespace quorvel
