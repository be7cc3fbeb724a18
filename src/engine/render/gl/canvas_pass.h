#pragma once

#include "engine/render/canvas_drawing.h"
#include "engine/render/gl/gl.h"

namespace quorvel::gl {

class CanvasPass {
public:
  CanvasPass();

  /// Blends the canvas into the bound target. `toClip` continues from where the drawing's own matrix leads.
  void Draw(const CanvasDrawing& drawing, const Matrix4& toClip) const;

private:
  Program program_;
  VertexArray array_;
  Buffer vertices_;
  Buffer indices_;
  Texture white_;
};

}  // namespace quorvel::gl
