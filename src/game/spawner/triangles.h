#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace quorvel {

struct Triangle {
  Triangle(const Vector3& a, const Vector3& b, const Vector3& c);

  /// From the lengths of its sides. Lengths that make no triangle are logged, and give 0.
  static float GetArea(float a, float b, float c);

  Vector3 a, b, c;
  float area;
};

/// Cuts a polygon into triangles by clipping its ears, as seen from above. Its vertices may run either way round; one
/// that crosses itself gives the triangles that could be cut.
std::vector<Triangle> Triangulate(std::span<const Vector3> vertices);

struct V3LineSeg {
  V3LineSeg(const Vector3& from, const Vector3& to);

  float DistanceTo(const Vector3& point) const;

  Vector3 Point0, Point1, Center, Direction;
  float Extent;  ///< Half its length.
};

}  // namespace quorvel
