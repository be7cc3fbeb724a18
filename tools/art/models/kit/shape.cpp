/*
 * Reshapes and repaints loose triangles by value. Moving, turning, scaling and roughening run
 * through Warp, which copies the shape and maps its corners, while painting copies it and alters
 * the faces; the repeating operations add such copies together. Corner order decides which way a
 * face looks, so a mirrored or reversed copy must have two corners swapped.
 */
#include "art/models/kit/shape.h"

namespace quorvel::art {

Vector3 Face::Center() const { return (corners[0].position + corners[1].position + corners[2].position) / 3.0f; }

Vector3 Face::Normal() const {
  const Vector3 area = glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
  return glm::length(area) < 1e-8f ? Vector3(0) : glm::normalize(area);
}

void Shape::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Paint paint) {
  const Face face{{Corner{a}, Corner{b}, Corner{c}}, paint};
  // Faces without area are dropped here, which lets a solid shrink a ring to a point: a quad with
  // two equal corners leaves one triangle. Warp does not repeat this test.
  if (face.Normal() != Vector3(0)) faces.push_back(face);
}

void Shape::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Paint paint) {
  AddTriangle(a, b, c, paint);
  AddTriangle(a, c, d, paint);
}

Shape& Shape::operator+=(const Shape& other) {
  faces.insert(faces.end(), other.faces.begin(), other.faces.end());
  return *this;
}

Shape operator+(Shape left, const Shape& right) {
  left += right;
  return left;
}

Shape Shape::Move(Vector3 offset) const {
  return Warp([&](Vector3 position) { return position + offset; });
}

Shape Shape::Turn(Quaternion rotation) const {
  return Warp([&](Vector3 position) { return rotation * position; });
}

Shape Shape::Scale(float x, float y, float z) const {
  Shape result = Warp([&](Vector3 position) { return position * Vector3(x, y, z); });
  // An odd number of negative factors turns faces inside out: (-1, 1, 1) has the product -1 and
  // needs the swap, (-1, -1, 1) does not.
  if (x * y * z < 0) {
    for (Face& face : result.faces) std::swap(face.corners[1], face.corners[2]);
  }
  return result;
}

Shape Shape::Pair() const { return *this + Scale(-1, 1, 1); }

Shape Shape::Radial(int count) const {
  Shape result;
  for (int i = 0; i < count; ++i) result += Turn(0, 360.0f * i / count, 0);
  return result;
}

Shape Shape::Row(int count, Vector3 step) const {
  Shape result;
  // Two copies sit at -0.5 and 0.5 steps, three at -1, 0 and 1.
  for (int i = 0; i < count; ++i) result += Move(step * (i - (count - 1) / 2.0f));
  return result;
}

Shape Shape::TwoSided() const {
  Shape back = *this;
  for (Face& face : back.faces) std::swap(face.corners[1], face.corners[2]);
  return *this + back;
}

Shape Shape::Roughen(float amount, int seed) const {
  return Warp([&](Vector3 at) {
    return at + amount * Vector3(Hash(at, seed * 3), Hash(at, seed * 3 + 1), Hash(at, seed * 3 + 2));
  });
}

Shape Shape::Glow() const {
  Shape result = *this;
  for (Face& face : result.faces) face.glows = true;
  return result;
}

Shape Shape::Cap(Paint paint, float steepness) const {
  Shape result = *this;
  for (Face& face : result.faces) {
    if (face.Normal().y > steepness) face.paint = paint;
  }
  return result;
}

Shape Shape::Fade(Paint paint, float fromHeight, float toHeight, float strength) const {
  Shape result = *this;
  for (Face& face : result.faces) {
    // One colour serves the whole face, chosen at its centre. From height 2 to 0, a centre at 0.5
    // gives t = 0.75. The two heights must differ.
    const float t = glm::clamp((face.Center().y - fromHeight) / (toHeight - fromHeight), 0.0f, 1.0f);
    if (!face.glows) face.paint = Mix(face.paint, paint, t * strength);
  }
  return result;
}

}  // namespace quorvel::art
