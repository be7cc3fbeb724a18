#pragma once

#include "art/models/kit/shape.h"

namespace quorvel::art {

/// A closed convex outline, anticlockwise on paper.
using Outline = std::vector<Vector2>;

/// A regular polygon of radius 1 with a flat side towards +y.
Outline Polygon(int sides);
/// The square from -1 to 1, with each corner cut by `chamfer`.
Outline Square(float chamfer = 0);

/// A level of a loft: the outline at height `y`, scaled by `width` and `depth` (both half extents) and shifted by `z`.
struct Level {
  float y, width, depth;
  Paint paint;  ///< Of the band that leads here from the level before.
  float z = 0;
};

/// A closed solid through levels, which run upwards along its outside.
Shape Loft(const Outline& outline, const std::vector<Level>& levels);

/// A level of a solid of revolution.
struct Hoop {
  float y, radius;
  Paint paint;
};

Shape Lathe(int sides, const std::vector<Hoop>& hoops);

/// Stands on the origin.
Shape Cone(float radius, float height, Paint paint, int sides = 6);
/// Stands on the origin.
Shape Cylinder(float radius, float height, Paint paint, int sides = 8);
/// Centred on the origin; `bevel` cuts its edges.
Shape Box(Vector3 size, Paint paint, float bevel = 0);
/// A box that stands on the origin.
Shape Block(Vector3 size, Paint paint, float bevel = 0);
/// A faceted ellipsoid of 20 faces, or of 80 when `fine`.
Shape Ball(Vector3 radii, Paint paint, bool fine = false);
/// A ring that lies flat.
Shape Torus(float radius, float thickness, Paint paint, int sides = 10);
/// An outline in the xy plane, made `depth` thick about z = 0.
Shape Slab(const Outline& outline, float depth, Paint paint);

/// Lays a shape that stands on the origin along the line from one point towards another.
Shape Along(const Shape& upright, Vector3 from, Vector3 to);
/// A round pole.
Shape Rod(Vector3 from, Vector3 to, float radius, Paint paint, int sides = 6);
/// A squared timber; `thickness` is its extent across the vertical plane that it lies in.
Shape Beam(Vector3 from, Vector3 to, float width, float thickness, Paint paint);
/// A cone from its base to its tip.
Shape Spike(Vector3 base, Vector3 tip, float radius, Paint paint, int sides = 4);
/// A chain of poles that tapers from the first point to the last.
Shape Tube(const std::vector<Vector3>& points, float startRadius, float endRadius, Paint paint, int sides = 5);

}  // namespace quorvel::art
