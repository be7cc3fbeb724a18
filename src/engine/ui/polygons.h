#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace quorvel {

/// Flat, convex, textured polygons: the shape of one graphic.
struct Polygons {
  struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
  };

  std::vector<Vertex> vertices;
  std::vector<uint8_t> sizes;  ///< How many of the vertices each polygon takes, in turn.

  /// Keeps the memory.
  void Clear();

  /// `uvMin` goes to the lower left corner. A rectangle without area adds nothing.
  void AddQuad(const Rect& rect, Vector2 uvMin, Vector2 uvMax, const Color& color);
  void Append(const Polygons& other);

  Rect Bound() const;

  /// Keeps what lies on the side of the line through `point` that `normal` points to.
  void Cut(Vector2 point, Vector2 normal);
  void CutTo(const Rect& rect);

  /// Keeps that fraction of a turn about `center`, starting straight up.
  void CutToSector(Vector2 center, float turn, bool clockwise);
};

}  // namespace quorvel
