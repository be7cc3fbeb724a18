/*
 * Stores convex polygons in two flat lists and trims them along straight lines. Cutting to a
 * rectangle or a sector comes down to calls of Cut, which walks the vertices by the sizes, so
 * these must add up to the number of vertices. Static scratch copies save allocations but allow
 * only one thread at a time.
 */
#include "engine/ui/polygons.h"

#include <span>

#include "engine/ui/geometry.h"

namespace quorvel {

void Polygons::Clear() {
  vertices.clear();
  sizes.clear();
}

void Polygons::AddQuad(const Rect& rect, Vector2 uvMin, Vector2 uvMax, const Color& color) {
  // Put this way round, the test also refuses sizes that are not a number.
  if (!(rect.width > 0 && rect.height > 0)) return;
  const Vector2 min = rect.Min(), max = rect.Max();
  vertices.push_back({min, uvMin, color});
  vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
  vertices.push_back({max, uvMax, color});
  vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
  sizes.push_back(4);
}

void Polygons::Append(const Polygons& other) {
  // The other object must not be this one, since a vector cannot insert its own range.
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  sizes.insert(sizes.end(), other.sizes.begin(), other.sizes.end());
}

Rect Polygons::Bound() const {
  if (vertices.empty()) return {};
  Vector2 min(kInfinity), max(-kInfinity);
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return RectBetween(min, max);
}

void Polygons::Cut(Vector2 point, Vector2 normal) {
  static Polygons whole;
  whole = *this;
  Clear();
  const Vertex* first = whole.vertices.data();
  for (const uint8_t size : whole.sizes) {
    const size_t begin = vertices.size();
    // Starts at the last vertex, so the closing edge is cut like the others.
    const Vertex* from = first + size - 1;
    for (const Vertex& to : std::span(first, size)) {
      const float fromSide = Dot(from->position - point, normal), toSide = Dot(to.position - point, normal);
      if ((fromSide > 0) != (toSide > 0)) {
        // The signs differ, so the divisor is not zero. From 3 inside to 1 outside, t = 3 / (3 +
        // 1) = 0.75.
        const float t = fromSide / (fromSide - toSide);
        vertices.push_back(
            {Lerp(from->position, to.position, t), Lerp(from->uv, to.uv, t), Lerp(from->color, to.color, t)});
      }
      if (toSide > 0) vertices.push_back(to);
      from = &to;
    }
    // A polygon that was cut away entirely leaves no size behind.
    if (vertices.size() > begin) sizes.push_back(static_cast<uint8_t>(vertices.size() - begin));
    first += size;
  }
}

void Polygons::CutTo(const Rect& rect) {
  // Measured once: cuts only shrink the shape, so at worst one is made needlessly.
  const Rect bound = Bound();
  if (!Overlaps(bound, rect)) return Clear();
  for (int axis = 0; axis < 2; ++axis) {
    const Vector2 normal(axis == 0, axis == 1);
    if (bound.Min()[axis] < rect.Min()[axis]) Cut(rect.Min(), normal);
    if (bound.Max()[axis] > rect.Max()[axis]) Cut(rect.Max(), -normal);
  }
}

void Polygons::CutToSector(Vector2 center, float turn, bool clockwise) {
  if (turn >= 1) return;
  if (turn <= 0) return Clear();
  const float side = clockwise ? 1 : -1;
  const Vector2 firstHalf(side, 0);
  // Points back into the sector from its end line. A clockwise quarter gives (0, 1), which leaves
  // the upper part of the right half.
  const Vector2 beforeEnd(-side * std::cos(turn * 2 * kPi), std::sin(turn * 2 * kPi));
  static Polygons rest;
  rest = *this;
  Cut(center, firstHalf);
  // Up to half a turn, the sector is where two half-planes meet. A larger one is not convex, so it
  // is put together from the whole first half and a cut of the second.
  if (turn <= 0.5f) return Cut(center, beforeEnd);
  rest.Cut(center, -firstHalf);
  rest.Cut(center, beforeEnd);
  Append(rest);
}

}  // namespace quorvel
