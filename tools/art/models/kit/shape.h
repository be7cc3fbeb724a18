#pragma once

#include <array>
#include <vector>

#include "art/models/kit/palette.h"

namespace quorvel::art {

/// A corner of a face. On a skinned model it follows `joint`, and `otherJoint` by the fraction `share`.
struct Corner {
  Vector3 position;
  int joint = 0;
  int otherJoint = 0;
  float share = 0;
};

/// A flat triangle, clockwise when seen from outside.
struct Face {
  std::array<Corner, 3> corners;
  Paint paint;
  bool glows = false;

  Vector3 Center() const;
  /// Zero for a face without area.
  Vector3 Normal() const;
};

/// Loose triangles. Shapes are values: each operation returns a changed copy, so that they chain and add up.
struct [[nodiscard]] Shape {
  std::vector<Face> faces;

  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Paint paint);
  void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Paint paint);
  Shape& operator+=(const Shape& other);

  Shape Move(Vector3 offset) const;
  Shape Move(float x, float y, float z) const { return Move({x, y, z}); }
  Shape Turn(Quaternion rotation) const;
  Shape Turn(float x, float y, float z) const { return Turn(Euler({x, y, z})); }
  /// A negative factor mirrors.
  Shape Scale(float x, float y, float z) const;
  Shape Scale(float factor) const { return Scale(factor, factor, factor); }

  /// The shape together with its mirror image across x = 0.
  Shape Pair() const;
  /// `count` copies evenly turned about y.
  Shape Radial(int count) const;
  /// `count` copies `step` apart, centred on the shape.
  Shape Row(int count, Vector3 step) const;
  /// Adds the back of every face, for cloth and leaves.
  Shape TwoSided() const;
  /// Shifts every corner by up to `amount`; corners that met still meet.
  Shape Roughen(float amount, int seed = 0) const;

  /// Gives off its own colour, whatever the light.
  Shape Glow() const;
  /// Repaints the faces whose normal rises by more than `steepness`: moss, snow, turf.
  Shape Cap(Paint paint, float steepness = 0.7f) const;
  /// Blends towards `paint` between two heights, by at most `strength`.
  Shape Fade(Paint paint, float fromHeight, float toHeight, float strength = 1) const;

  /// Maps every position through `warp`.
  template <class Function>
  Shape Warp(Function warp) const {
    Shape result = *this;
    for (Face& face : result.faces) {
      for (Corner& corner : face.corners) corner.position = warp(corner.position);
    }
    return result;
  }
};

Shape operator+(Shape left, const Shape& right);

}  // namespace quorvel::art
