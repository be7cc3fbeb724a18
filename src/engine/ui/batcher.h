#pragma once

#include "engine/render/canvas_drawing.h"
#include "engine/ui/polygons.h"

namespace quorvel {

/// Gathers shapes, given from the back to the front, into few draw calls: a shape joins an earlier batch of its texture
/// when it overlaps nothing that is drawn after that batch.
class Batcher {
public:
  void Begin(CanvasGeometry& geometry);
  void Add(const Texture2D* texture, const Polygons& shape);
  void End();

private:
  struct Batch {
    const Texture2D* texture = nullptr;
    std::vector<Rect> covered;
    std::vector<uint32_t> indices;
  };

  Batch& BatchFor(const Texture2D* texture, const Rect& bound);

  CanvasGeometry* geometry_ = nullptr;
  std::vector<Batch> batches_;  ///< Those from `used_` on only keep their memory.
  size_t used_ = 0;
};

}  // namespace quorvel
