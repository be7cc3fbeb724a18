/*
 * Builds solids from triangles, mostly by stacking scaled copies of a convex outline. Loft joins
 * the levels and closes both ends; Lathe, Box and Slab prepare outlines and levels for it, and the
 * simpler upright solids go through those. Ball and Torus place their own triangles. For a solid
 * between two points, the length is measured first, the solid is built upright from the origin,
 * and Along then lays it in place.
 */
#include "art/models/kit/solids.h"

namespace quorvel::art {

Outline Polygon(int sides) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    // The half step puts the middle of a side at 90 degrees: four sides have corners at 135, 225,
    // 315 and 405. The radius reaches to the corners, so the flats lie nearer, at cos(180 /
    // sides), or 0.71 for four.
    const float angle = 90 + 360 * (i + 0.5f) / sides;
    outline.emplace_back(Cos(angle), Sin(angle));
  }
  return outline;
}

Outline Square(float chamfer) {
  const float cut = 1 - chamfer;
  // Without a chamfer the eight points coincide in pairs, and AddTriangle drops the empty faces
  // between them.
  return {{1, -cut}, {1, cut}, {cut, 1}, {-cut, 1}, {-1, cut}, {-1, -cut}, {-cut, -1}, {cut, -1}};
}

Shape Loft(const Outline& outline, const std::vector<Level>& levels) {
  const auto at = [&](const Level& level, size_t index) {
    const Vector2 point = outline[index % outline.size()];
    return Vector3(point.x * level.width, level.y, point.y * level.depth + level.z);
  };
  Shape shape;
  for (size_t band = 1; band < levels.size(); ++band) {
    const Level &low = levels[band - 1], &high = levels[band];
    for (size_t i = 0; i < outline.size(); ++i) {
      // A band takes the paint of its upper level. Two levels at one height make a flat ring, and
      // a later level that is lower and narrower makes a hollow.
      shape.AddQuad(at(low, i), at(high, i), at(high, i + 1), at(low, i + 1), high.paint);
    }
  }
  // The ends are fans from corner 0, which is why the outline must be convex. An end scaled to
  // zero adds no faces. There must be at least one level.
  const Level &bottom = levels.front(), &top = levels.back();
  for (size_t i = 2; i < outline.size(); ++i) {
    shape.AddTriangle(at(bottom, 0), at(bottom, i - 1), at(bottom, i), bottom.paint);
    shape.AddTriangle(at(top, 0), at(top, i), at(top, i - 1), top.paint);
  }
  return shape;
}

Shape Lathe(int sides, const std::vector<Hoop>& hoops) {
  std::vector<Level> levels;
  for (const Hoop& hoop : hoops) levels.push_back({hoop.y, hoop.radius, hoop.radius, hoop.paint});
  return Loft(Polygon(sides), levels);
}

Shape Cone(float radius, float height, Paint paint, int sides) {
  return Lathe(sides, {{0, radius, paint}, {height, 0, paint}});
}

Shape Cylinder(float radius, float height, Paint paint, int sides) {
  return Lathe(sides, {{0, radius, paint}, {height, radius, paint}});
}

Shape Box(Vector3 size, Paint paint, float bevel) {
  const Vector3 outer = size / 2.0f, inner = outer - bevel;
  const Outline outline{{outer.x, -inner.z}, {outer.x, inner.z},   {inner.x, outer.z},   {-inner.x, outer.z},
                        {-outer.x, inner.z}, {-outer.x, -inner.z}, {-inner.x, -outer.z}, {inner.x, -outer.z}};
  // The outline cuts the upright edges and the end levels cut the others: a width of 4 with a
  // bevel of 0.03 gives 1.97 / 2 = 0.985.
  const float width = inner.x / outer.x, depth = inner.z / outer.z;
  return Loft(outline, {{-outer.y, width, depth, paint},
                        {-inner.y, 1, 1, paint},
                        {inner.y, 1, 1, paint},
                        {outer.y, width, depth, paint}});
}

Shape Block(Vector3 size, Paint paint, float bevel) { return Box(size, paint, bevel).Move(0, size.y / 2, 0); }

Shape Ball(Vector3 radii, Paint paint, bool fine) {
  Shape shape;
  const auto add = [&](Vector3 a, Vector3 b, Vector3 c) {
    if (!fine) return shape.AddTriangle(a, b, c, paint);
    // The midpoints are pushed out to the unit sphere, which makes the finer ball rounder and not
    // just more divided. Stretching to the radii has to wait until the end.
    const Vector3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
    shape.AddTriangle(a, ab, ca, paint);
    shape.AddTriangle(ab, b, bc, paint);
    shape.AddTriangle(ca, bc, c, paint);
    shape.AddTriangle(ab, bc, ca, paint);
  };
  // The ten corners of an icosahedron between its poles, alternately above and below the equator.
  const auto belt = [](int i) { return Around(i % 10 * 36.0f, 0.8944f, i % 2 == 0 ? 0.4472f : -0.4472f); };
  for (int i = 0; i < 10; i += 2) {
    add(kUp, belt(i), belt(i + 2));
    add(belt(i), belt(i + 1), belt(i + 2));
    add(belt(i + 1), belt(i + 3), belt(i + 2));
    add(-kUp, belt(i + 3), belt(i + 1));
  }
  return shape.Scale(radii.x, radii.y, radii.z);
}

Shape Torus(float radius, float thickness, Paint paint, int sides) {
  const auto at = [&](int side, int corner) {
    // The ring has a square section standing on its corner, and `thickness` is half its diagonal:
    // radius 0.24 and thickness 0.055 reach from 0.185 to 0.295.
    return Around(360.0f * side / sides, radius + thickness * Cos(corner * 90), thickness * Sin(corner * 90));
  };
  Shape shape;
  for (int side = 0; side < sides; ++side) {
    for (int i = 0; i < 4; ++i)
      shape.AddQuad(at(side, i), at(side + 1, i), at(side + 1, i + 1), at(side, i + 1), paint);
  }
  return shape;
}

Shape Slab(const Outline& outline, float depth, Paint paint) {
  return Loft(outline, {{-depth / 2, 1, 1, paint}, {depth / 2, 1, 1, paint}}).Turn(-90, 0, 0);
}

Shape Along(const Shape& upright, Vector3 from, Vector3 to) {
  // The quarter turn lays the upright axis along z, and Look then aims it. `to` gives the
  // direction alone, so the shape must already have the right length.
  return upright.Turn(Look(to - from) * Euler({90, 0, 0})).Move(from);
}

Shape Rod(Vector3 from, Vector3 to, float radius, Paint paint, int sides) {
  return Along(Cylinder(radius, glm::distance(from, to), paint, sides), from, to);
}

Shape Beam(Vector3 from, Vector3 to, float width, float thickness, Paint paint) {
  return Along(Block({thickness, glm::distance(from, to), width}, paint), from, to);
}

Shape Spike(Vector3 base, Vector3 tip, float radius, Paint paint, int sides) {
  return Along(Cone(radius, glm::distance(base, tip), paint, sides), base, tip);
}

Shape Tube(const std::vector<Vector3>& points, float startRadius, float endRadius, Paint paint, int sides) {
  // The radius follows the index and not the distance: four points from 0.3 to 0.15 get 0.3, 0.25,
  // 0.2 and 0.15. With fewer than two points the loop never calls this, and the shape stays empty.
  const auto radius = [&](size_t i) { return glm::mix(startRadius, endRadius, i / (points.size() - 1.0f)); };
  Shape shape;
  for (size_t i = 1; i < points.size(); ++i) {
    // Each link starts a little early, which closes the outside of a bend.
    const float overlap = i == 1 ? 0 : radius(i - 1) / 2, length = glm::distance(points[i - 1], points[i]);
    shape +=
        Along(Lathe(sides, {{-overlap, radius(i - 1), paint}, {length, radius(i), paint}}), points[i - 1], points[i]);
  }
  return shape;
}

}  // namespace quorvel::art
