/*
 * Cuts a ground polygon into triangles by repeatedly clipping ears, and offers the area and
 * segment-distance helpers that go with it. Triangulate drops the height, lets a Triangulator work
 * on x and z alone, and uses the returned indices to pick the full 3D vertices again. The
 * Triangulator can be used for one cut only, since CutIndices eats up its outline.
 */
#include "game/spawner/triangles.h"

#include <numeric>

#include "engine/base/log.h"

namespace quorvel {
namespace {

/// Positive when `c` lies to the left of the line from `a` to `b`.
float Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
  // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, and swapping the last two
  // gives -1.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

class Triangulator {
public:
  explicit Triangulator(std::vector<Vector2> points) : points_(std::move(points)), outline_(points_.size()) {
    std::iota(outline_.begin(), outline_.end(), 0);
    // The ear test takes a left turn for a convex corner, so a clockwise outline has to be turned
    // round first.
    if (!(SignedArea() > 0)) std::reverse(outline_.begin(), outline_.end());
  }

  /// Three for each triangle.
  std::vector<size_t> CutIndices() {
    std::vector<size_t> indices;
    const auto wrapped = [&](size_t place) { return place < outline_.size() ? place : 0; };
    size_t v = outline_.size() - 1;
    // The tries bound two laps without a cut, after which a polygon with no ear left ends the
    // loop. Fewer than three points never enter it, so the wrapped-round v of an empty outline
    // goes unused.
    for (size_t tries = 2 * outline_.size(); outline_.size() > 2 && tries > 0;) {
      --tries;
      const size_t u = wrapped(v);
      v = wrapped(u + 1);
      const size_t w = wrapped(v + 1);
      if (!IsEar(u, v, w)) continue;
      indices.insert(indices.end(), {outline_[u], outline_[v], outline_[w]});
      // The next corner slides into place v, which the next pass takes as its u.
      outline_.erase(outline_.begin() + static_cast<std::ptrdiff_t>(v));
      tries = 2 * outline_.size();
    }
    // Turns each triple clockwise: a square 0 1 2 3 is cut as 3 0 1 and 1 2 3, and comes out as 3
    // 2 1 and 1 0 3.
    std::reverse(indices.begin(), indices.end());
    return indices;
  }

private:
  float SignedArea() const {
    float sum = 0;
    for (size_t q = 0, p = points_.size() - 1; q < points_.size(); p = q++) sum += Turn({}, points_[p], points_[q]);
    return sum / 2;
  }

  bool IsEar(size_t u, size_t v, size_t w) const {
    const Vector2 a = points_[outline_[u]], b = points_[outline_[v]], c = points_[outline_[w]];
    // Reflex corners and straight ones, whose turn is 0, are no ears.
    if (!(Turn(a, b, c) > 0)) return false;
    for (size_t place = 0; place < outline_.size(); ++place) {
      if (place == u || place == v || place == w) continue;
      const Vector2 p = points_[outline_[place]];
      // A corner on the border counts as inside and blocks the cut.
      if (Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0 && Turn(a, b, p) >= 0) return false;
    }
    return true;
  }

  // Must stay declared before outline_, whose size is read from it during construction.
  std::vector<Vector2> points_;
  std::vector<size_t> outline_;  // The corners not yet cut off, counter-clockwise.
};

}  // namespace

Triangle::Triangle(const Vector3& a, const Vector3& b, const Vector3& c)
    : a(a), b(b), c(c), area(GetArea(Distance(a, b), Distance(a, c), Distance(b, c))) {}

float Triangle::GetArea(float a, float b, float c) {
  // Degenerate triangles, such as sides 1, 2 and 3, are refused too.
  if (a < 0 || b < 0 || c < 0 || a + b <= c || a + c <= b || b + c <= a) {
    LogInfo("Not a valid triangle");
    return 0;
  }
  // Heron's formula: sides 3, 4 and 5 give s = 6 and the root of 36, an area of 6. The max keeps a
  // rounding error from putting a negative number under the root.
  const float s = (a + b + c) * 0.5f;
  return std::sqrt(std::max(0.f, s * (s - a) * (s - b) * (s - c)));
}

std::vector<Triangle> Triangulate(std::span<const Vector3> vertices) {
  std::vector<Vector2> points;
  for (const Vector3& vertex : vertices) points.emplace_back(vertex.x, vertex.z);
  const std::vector<size_t> indices = Triangulator(std::move(points)).CutIndices();

  std::vector<Triangle> triangles;
  for (size_t i = 0; i < indices.size(); i += 3) {
    triangles.emplace_back(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
  }
  return triangles;
}

V3LineSeg::V3LineSeg(const Vector3& from, const Vector3& to)
    : Point0(from),
      Point1(to),
      Center((from + to) / 2.f),
      Direction(Normalized(to - from)),
      Extent(Distance(from, to) / 2) {}

float V3LineSeg::DistanceTo(const Vector3& point) const {
  // The signed distance from the centre along the segment, which picks an end point or the foot of
  // the perpendicular. From (0,0,0) to (4,0,0), the point (7,0,4) has along = 5, beyond the extent
  // of 2, so it is measured from Point1 and gives 5.
  const float along = Dot(Direction, point - Center);
  return Distance(point, along <= -Extent ? Point0 : along >= Extent ? Point1 : Center + along * Direction);
}

}  // namespace quorvel
