/*
 * Builds canvas geometry and keeps the list of sources that hooks fill and CollectCanvases asks in
 * order of registration.
 */
#include "engine/render/canvas_drawing.h"

namespace quorvel {
namespace {

std::vector<CanvasSource>& Sources() {
  // Made on first use, as hooks in other files may be constructed before this file's own globals.
  static std::vector<CanvasSource> sources;
  return sources;
}

}  // namespace

void CanvasGeometry::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void CanvasGeometry::AddQuad(const Texture2D* texture, const std::optional<Rect>& clip, const CanvasVertex& a,
                             const CanvasVertex& b, const CanvasVertex& c, const CanvasVertex& d) {
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    batches.push_back({texture, clip, static_cast<uint32_t>(indices.size())});
  }
  // Indices count from the start of the whole list: the second quad gives 4, 5, 6 and 4, 6, 7.
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  batches.back().indexCount += 6;
}

CanvasHook::CanvasHook(CanvasSource source) { Sources().push_back(source); }

void CollectCanvases(std::vector<CanvasDrawing>& drawings) {
  for (const CanvasSource source : Sources()) source(drawings);
}

}  // namespace quorvel
