/*
 * Turns a list of points into a camera-facing or object-facing ribbon of quads, with optional
 * round ends. `Submit` measures the line first, because widths, colours and stretched texture
 * coordinates depend on the share of the length covered so far. It then adds two vertices for each
 * point, joins them to the pair before, and lets `AddCap` fan out triangles from the first and
 * last pair.
 */
#include "engine/render/line_renderer.h"

#include "engine/graphics/color_space.h"
#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

/// Rounds off the end whose two corners are the vertices at `left` and after it.
void AddCap(DrawList& list, size_t left, const Vector3& outward, int corners) {
  // This is a copy, not a reference, because the `push_back` below may move the vertices. The
  // cap's vertices inherit the colour, normal and `uv.x` of this corner.
  SurfaceVertex vertex = list.vertices[left];
  const Vector3 middle = (vertex.position + list.vertices[left + 1].position) / 2.f;
  const Vector3 side = list.vertices[left + 1].position - middle;
  // As long as half the width, so that the cap is a half circle and not an ellipse.
  const Vector3 ahead = Normalized(outward) * Length(side);
  size_t previous = left + 1;
  for (int i = 1; i <= corners; ++i) {
    // The angle runs from the corner after `left` round to `left`, leaving out both ends since
    // those vertices exist already. Three corners stand at 45, 90 and 135 degrees; a single one
    // stands at 90, making a pointed tip.
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(corners + 1);
    vertex.position = middle + side * std::cos(angle) + ahead * std::sin(angle);
    vertex.uv.y = 0.5f + 0.5f * std::cos(angle);
    list.vertices.push_back(vertex);
    list.AddTriangle(left, previous, list.vertices.size() - 1);
    previous = list.vertices.size() - 1;
  }
}

}  // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
  type.Field("positions", &LineRenderer::positions);
  type.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  type.Field("startWidth", &LineRenderer::startWidth);
  type.Field("endWidth", &LineRenderer::endWidth);
  type.Field("startColor", &LineRenderer::startColor);
  type.Field("endColor", &LineRenderer::endColor);
  type.Field("numCapVertices", &LineRenderer::numCapVertices);
  type.Field("textureMode", &LineRenderer::textureMode);
  type.Field("alignment", &LineRenderer::alignment);
}

Vector3 LineRenderer::WorldPoint(size_t index) const {
  return useWorldSpace ? positions[index] : MultiplyPoint(transform().LocalToWorld(), positions[index]);
}

Bounds LineRenderer::WorldBounds() const {
  if (positions.empty()) return {};
  Bounds bounds{WorldPoint(0), WorldPoint(0)};
  for (size_t i = 1; i < positions.size(); ++i) bounds.Encapsulate(WorldPoint(i));
  // Grown by half of the larger width, because the points lie on the ribbon's middle.
  return Grown(bounds, std::max(startWidth, endWidth) / 2);
}

void LineRenderer::Submit(DrawList& list) {
  float length = 0;
  for (size_t i = 1; i < positions.size(); ++i) length += Distance(WorldPoint(i - 1), WorldPoint(i));
  // Catches lines of no points, one point or coinciding points, and a length that is not a number.
  // Beyond here `positions.size() - 1` cannot wrap round and dividing by `length` is sound.
  if (!(length > 0)) return;

  const size_t first = list.vertices.size(), last = positions.size() - 1;
  float covered = 0;
  Vector3 side;
  for (size_t i = 0; i <= last; ++i) {
    const Vector3 point = WorldPoint(i);
    const Vector3 behind = point - WorldPoint(i > 0 ? i - 1 : 0);
    // The sum of the unit directions of both neighbouring segments, so a bend is split evenly
    // whatever their lengths. At either end one of the two differences is zero and the other
    // segment decides alone.
    const Vector3 along = Normalized(behind) + Normalized(WorldPoint(std::min(i + 1, last)) - point);
    const Vector3 facing = alignment == LineAlignment::View ? list.GetView().Facing(point) : -transform().Forward();
    // Where the line runs straight at the eye its side flips over, which would pinch the ribbon.
    if (const Vector3 across = Normalized(Cross(facing, along)); across != kZero) {
      // Where `facing` and `along` are parallel this is skipped, and the point keeps the side of
      // the one before.
      side = across * Sign(Dot(across, side));
    }

    covered += Length(behind);
    const float share = covered / length;
    // Widths go by distance covered, not by point number: from 0.2 to 0.4, the half width midway
    // along is 0.15, however the points are spaced.
    const Vector3 half = side * (Lerp(startWidth, endWidth, share) / 2);
    const float u = textureMode == LineTextureMode::Tile ? covered : share;
    const auto color = SurfaceVertex::Pack(ToLinear(Lerp(startColor, endColor, share)));
    // Normals that lean outwards shade a lit line as a round rope.
    list.vertices.push_back({point - half, facing - side, {u, 0}, color});
    list.vertices.push_back({point + half, facing + side, {u, 1}, color});
    // Point i owns the vertices `first + 2 * i` and the next. With `first` 10, point 1 joins 10,
    // 11, 13 and 12, in order round the quad, so exactly two vertices must be pushed for each
    // point.
    if (const size_t left = first + 2 * i; i > 0) list.AddQuad(left - 2, left - 1, left + 1, left);
  }

  // With 0 corners `AddCap` adds nothing and the end stays straight.
  const int corners = Clamp(numCapVertices, 0, 32);
  AddCap(list, first, WorldPoint(0) - WorldPoint(1), corners);
  AddCap(list, first + 2 * last, WorldPoint(last) - WorldPoint(last - 1), corners);
  list.EndShape(*this);
}

const Material& LineRenderer::DefaultMaterial() const { return PlainMaterial(Shading::Unlit, BlendMode::Alpha); }

QUORVEL_REGISTER(LineRenderer);

}  // namespace quorvel
