/*
 * Merges shapes into one vertex list and a few index ranges, each with one texture. Begin selects
 * and clears the output, Add appends vertices to it at once but collects indices per batch, and
 * End joins those indices in drawing order. The geometry given to Begin must therefore live until
 * End.
 */
#include "engine/ui/batcher.h"

#include "engine/ui/geometry.h"

namespace quorvel {

void Batcher::Begin(CanvasGeometry& geometry) {
  geometry_ = &geometry;
  geometry.Clear();
  used_ = 0;
}

Batcher::Batch& Batcher::BatchFor(const Texture2D* texture, const Rect& bound) {
  const auto overlaps = [&bound](const Rect& other) { return Overlaps(bound, other); };
  Batch* earliest = nullptr;
  // Looks from the newest batch back to the oldest. The texture is compared before the overlap,
  // since a shape may join a batch that it overlaps: its indices come later there. With batches A
  // and B, a further shape of texture A joins the first unless it overlaps something in B.
  for (size_t i = used_; i-- > 0;) {
    if (batches_[i].texture == texture) earliest = &batches_[i];
    if (std::any_of(batches_[i].covered.begin(), batches_[i].covered.end(), overlaps)) break;
  }
  if (earliest) return *earliest;

  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.texture = texture;
  batch.covered.clear();
  batch.indices.clear();
  return batch;
}

void Batcher::Add(const Texture2D* texture, const Polygons& shape) {
  if (shape.vertices.empty()) return;
  const Rect bound = shape.Bound();
  Batch& batch = BatchFor(texture, bound);
  batch.covered.push_back(bound);
  auto first = static_cast<uint32_t>(geometry_->vertices.size());
  for (const uint8_t size : shape.sizes) {
    // Splits each polygon into a fan around its first corner: four corners from vertex 10 give 10,
    // 11, 12 and 10, 12, 13.
    for (uint32_t corner = 2; corner < size; ++corner) {
      batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
    }
    first += size;
  }
  for (const Polygons::Vertex& vertex : shape.vertices) {
    geometry_->vertices.push_back({Vector3(vertex.position, 0), vertex.uv, vertex.color});
  }
}

void Batcher::End() {
  std::vector<uint32_t>& indices = geometry_->indices;
  // Batches beyond used_ are left from earlier rounds and must not be drawn.
  for (const Batch& batch : std::span(batches_).first(used_)) {
    geometry_->batches.push_back({.texture = batch.texture,
                                  .firstIndex = static_cast<uint32_t>(indices.size()),
                                  .indexCount = static_cast<uint32_t>(batch.indices.size())});
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  }
}

}  // namespace quorvel
