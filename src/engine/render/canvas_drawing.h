#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/shapes.h"

namespace quorvel {

class Camera;

struct CanvasVertex {
  Vector3 position;  ///< In the canvas's own space.
  Vector2 uv;        ///< From the texture's upper left.
  Color color;       ///< Multiplies the texture; alpha is not premultiplied.
};

/// A run of triangles that costs one draw call.
struct CanvasBatch {
  const Texture2D* texture = nullptr;  ///< None is plain white.
  std::optional<Rect> clip;            ///< In the canvas's own space.
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// The triangles of one canvas, drawn in order, unlit, from both sides.
struct CanvasGeometry {
  std::vector<CanvasVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<CanvasBatch> batches;

  /// Empties the lists and keeps their memory.
  void Clear();

  /// Appends the quad a-b-c-d, to the last batch where its texture and clip are the same.
  void AddQuad(const Texture2D* texture, const std::optional<Rect>& clip, const CanvasVertex& a, const CanvasVertex& b,
               const CanvasVertex& c, const CanvasVertex& d);
};

enum class CanvasSpace {
  Overlay,  ///< Over every camera and image effect; `matrix` leads to pixels from the screen's lower left.
  Camera,   ///< Over what `camera` draws and under its image effects; `matrix` leads to pixels.
  World,    ///< After the transparent things of each camera that sees `layer`; `matrix` leads to the world.
};

struct CanvasDrawing {
  const CanvasGeometry* geometry = nullptr;  ///< Must last until the frame is drawn.
  CanvasSpace space = CanvasSpace::Overlay;
  Matrix4 matrix{1};
  const Camera* camera = nullptr;
  int layer = 0;
};

/// Appends the canvases to draw, the hindmost first. It is called only for a frame that is really drawn, so geometry
/// built here costs a headless run nothing.
using CanvasSource = void (*)(std::vector<CanvasDrawing>& drawings);

/// Define one at namespace scope to have `source` asked in every drawn frame.
struct CanvasHook {
  explicit CanvasHook(CanvasSource source);
};

/// Asks every source.
void CollectCanvases(std::vector<CanvasDrawing>& drawings);

}  // namespace quorvel
