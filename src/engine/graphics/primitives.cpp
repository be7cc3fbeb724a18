/*
 * Builds the simple shapes when a mesh without vertices is loaded. Flat sides come from
 * `AddSquare`, while round shapes are an outline that `Turn` sweeps about the vertical axis. Both
 * only append to the lists, and `Apply` then adds the bounds and the sub-mesh.
 */
#include "engine/graphics/mesh.h"

namespace quorvel {
namespace {

/// A point of the outline that a round mesh is turned from: distance from the axis and height, and the normal likewise.
struct OutlinePoint {
  Vector2 place;
  Vector2 normal;
};

void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
}

void AddSquare(Mesh& mesh, const Vector3& center, const Vector3& normal, float side) {
  // A square that faces up or down needs another direction, since the cross product with a
  // parallel one is zero.
  const Vector3 up = normal.y == 0 ? kUp : kForward;
  const Vector3 right = Cross(normal, up);
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // Lower left, upper left, upper right, lower right: clockwise from the front, as the triangles
  // need. v grows downwards, hence `0.5f - uv.y`.
  for (const Vector2& uv : {Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}) {
    mesh.vertices.push_back(center + (right * (uv.x - 0.5f) + up * (0.5f - uv.y)) * side);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(uv);
  }
  AddQuad(mesh, first, first + 1, first + 2, first + 3);
}

/// The outline runs from the top down.
void Turn(Mesh& mesh, const std::vector<OutlinePoint>& outline) {
  constexpr uint32_t kSegments = 20;
  const float top = outline.front().place.y;
  for (const auto& [place, normal] : outline) {
    // One vertex more than there are segments: the last lies on the first but has u = 1, so the
    // texture does not run backwards across the seam.
    for (uint32_t i = 0; i <= kSegments; ++i) {
      const float around = static_cast<float>(i) / kSegments;
      const Vector3 outward(std::cos(around * 2 * kPi), 0, std::sin(around * 2 * kPi));
      const auto index = static_cast<uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back(outward * place.x + kUp * place.y);
      mesh.normals.push_back(outward * normal.x + kUp * normal.y);
      mesh.uv.emplace_back(around, InverseLerp(top, -top, place.y));
      // Joins this ring to the one above, 21 vertices earlier; index 22 gives the corners 21, 0,
      // 1, 22. The first ring has none above, and the test for it needs a mesh that started empty.
      if (i > 0 && index > kSegments) AddQuad(mesh, index - 1, index - kSegments - 2, index - kSegments - 1, index);
    }
  }
}

/// Two half circles whose centres lie `gap` apart.
std::vector<OutlinePoint> RoundOutline(float gap) {
  constexpr int kSteps = 6;
  std::vector<OutlinePoint> outline;
  for (const int half : {0, 1}) {
    for (int i = 0; i <= kSteps; ++i) {
      // Runs from 0 at the top to pi at the bottom, with pi / 2 in both halves. In a capsule those
      // two rings lie at heights 0.5 and -0.5, and the straight side spans them.
      const float angle = static_cast<float>(half * kSteps + i) * kPi / (2 * kSteps);
      const Vector2 normal(std::sin(angle), std::cos(angle));
      outline.push_back({normal * 0.5f + Vector2(0, half == 0 ? gap : -gap) / 2.f, normal});
    }
  }
  return outline;
}

}  // namespace

void Mesh::OnLoaded(const LoadInfo&) {
  if (!vertices.empty()) return;
  switch (primitive) {
    case Primitive::None: return;
    case Primitive::Cube:
      for (const Vector3& side : {kRight, kLeft, kUp, kDown, kForward, kBack}) AddSquare(*this, side * 0.5f, side, 1);
      break;
    case Primitive::Sphere: Turn(*this, RoundOutline(0)); break;
    case Primitive::Capsule: Turn(*this, RoundOutline(1)); break;
    case Primitive::Cylinder:
      // The rim points appear twice, with one normal for the cap and one for the side, which keeps
      // the edge sharp.
      Turn(*this, {{{0, 1}, {0, 1}},
                   {{0.5f, 1}, {0, 1}},
                   {{0.5f, 1}, {1, 0}},
                   {{0.5f, -1}, {1, 0}},
                   {{0.5f, -1}, {0, -1}},
                   {{0, -1}, {0, -1}}});
      break;
    case Primitive::Plane: AddSquare(*this, kZero, kUp, 10); break;
    case Primitive::Quad: AddSquare(*this, kZero, kBack, 1); break;
  }
  Apply();
}

}  // namespace quorvel
