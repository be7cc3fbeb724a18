#pragma once

#include "engine/render/renderer.h"

namespace quorvel {

enum class LineTextureMode {
  Stretch,  ///< Once over the whole line.
  Tile,     ///< Once a metre.
};

enum class LineAlignment {
  View,        ///< The ribbon faces the camera.
  TransformZ,  ///< It faces along the object's forward axis.
};

/// Draws a ribbon through points. Without a material it is unlit, white and blended by its alpha.
class LineRenderer final : public Renderer {
public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  int numCapVertices = 0;  ///< How finely the ends are rounded; 0 cuts them straight.
  LineTextureMode textureMode = LineTextureMode::Stretch;
  LineAlignment alignment = LineAlignment::View;

  static void Describe(TypeBuilder<LineRenderer>& type);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

private:
  Vector3 WorldPoint(size_t index) const;
  const Material& DefaultMaterial() const override;
};

}  // namespace quorvel
