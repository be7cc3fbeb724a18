/*
 * Measures the gap between a capsule and a box, capsule or triangle, and builds sweeps and ray
 * casts on that. The public functions choose an overload by the type that the variant holds. A
 * sweep measures again after each advance, so it relies on `SeparateFrom` giving a true distance
 * and a unit normal out of the obstacle. A ray is swept against a capsule as a capsule without
 * radius, while boxes and triangles have direct formulas. Directions must have unit length, and
 * nothing is kept between calls.
 */
#include "engine/physics/geometry/convex.h"

#include <glm/common.hpp>

namespace quorvel::geometry {
namespace {

constexpr float kTiny = 1e-12f;     ///< A squared length that gives no direction.
constexpr float kTouching = 1e-4f;  ///< Metres.
constexpr float kGrazing = 1e-3f;   ///< The sine of an angle too flat to count as running into something.
constexpr int kMaxSweepSteps = 24;

struct NearestPoints {
  Vector3 first, second;
};

// Solves for s on the endless lines, then for t with that s, then for s again, since clamping t
// may have moved the best s. Either segment may be a single point.
NearestPoints NearestBetweenSegments(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  const Vector3 u = b - a, v = d - c, w = a - c;
  const float uu = Dot(u, u), vv = Dot(v, v), uv = Dot(u, v), uw = Dot(u, w), vw = Dot(v, w);
  const float skew = uu * vv - uv * uv;
  // Parallel segments have no single nearest pair, so s starts at 0. The limit scales with both
  // lengths, and the strict comparison also keeps a segment without length from dividing by zero.
  float s = skew > 1e-6f * uu * vv ? Clamp01((uv * vw - vv * uw) / skew) : 0;
  const float t = vv > kTiny ? Clamp01((uv * s + vw) / vv) : 0;
  s = uu > kTiny ? Clamp01((uv * t - uw) / uu) : 0;
  return {a + u * s, c + v * t};
}

Contact SeparateFrom(const Capsule& capsule, const Capsule& other) {
  const auto [own, theirs] = NearestBetweenSegments(capsule.a, capsule.b, other.a, other.b);
  const float distance = Distance(own, theirs);
  // Axes that cross give no direction, so an arbitrary one stands in and the normal keeps unit
  // length.
  const Vector3 normal = distance > 1e-6f ? (own - theirs) / distance : kRight;
  return {distance - capsule.radius - other.radius, theirs + normal * other.radius, normal};
}

/// Where on `start + t * way` a box about the origin is nearest. The slope of the squared distance rises with t and is
/// straight between the planes of the faces, so its zero is bracketed by those and then interpolated.
float NearestToBox(const Vector3& start, const Vector3& way, const Vector3& extents) {
  const auto slopeAt = [&](float t) {
    const Vector3 point = start + way * t;
    return Dot(way, point - glm::clamp(point, -extents, extents));
  };
  float low = 0, lowSlope = slopeAt(0);
  // Already moving away, or `way` is zero as for a sphere: the start is the nearest.
  if (lowSlope >= 0) return 0;
  float high = 1, highSlope = slopeAt(1);
  if (highSlope < 0) return 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (way[axis] == 0) continue;
    for (const float face : {-extents[axis], extents[axis]}) {
      const float t = (face - start[axis]) / way[axis];
      if (t <= low || t >= high) continue;
      const float slope = slopeAt(t);
      (slope < 0 ? low : high) = t;
      (slope < 0 ? lowSlope : highSlope) = slope;
    }
  }
  // The low slope is negative and the high one is not, so the divisor is never zero. From x = -3
  // along 4 with extent 1, the slope is -8 at t = 0 and 0 at the face, t = 0.5; the result is 0.5,
  // where the point reaches the face.
  return low + (high - low) * lowSlope / (lowSlope - highSlope);
}

Contact SeparateFrom(const Capsule& capsule, const Box& box) {
  const Vector3 a = box.ToLocal(capsule.a - box.center), b = box.ToLocal(capsule.b - box.center);
  const Vector3 own = LerpUnclamped(a, b, NearestToBox(a, b - a, box.extents));
  const Vector3 theirs = glm::clamp(own, -box.extents, box.extents);
  if (const float distance = Distance(own, theirs); distance > kTouching) {
    return {distance - capsule.radius, box.center + box.ToWorld(theirs), box.ToWorld((own - theirs) / distance)};
  }

  // The axis itself reaches the box, so the nearest points give no direction. Of the six faces,
  // the one with the least depth becomes the way out.
  Contact wayOut{-kInfinity, box.center + box.ToWorld(theirs)};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.f, -1.f}) {
      // The end that lies deeper along this side decides, so that the whole capsule gets clear.
      // With both ends at 0.8, extent 1 and radius 0.5, the gap is -0.7.
      const float gap = std::min(a[axis] * side, b[axis] * side) - box.extents[axis] - capsule.radius;
      if (gap > wayOut.distance) wayOut = {gap, wayOut.point, box.axes[axis] * side};
    }
  }
  return wayOut;
}

/// Whether `point` lies straight before or behind the triangle. `slack` closes the seams between neighbours.
bool Covers(const Triangle& triangle, const Vector3& normal, const Vector3& point, float slack = 0) {
  const auto inside = [&](const Vector3& from, const Vector3& to) {
    // With a unit normal this is the distance from the edge's line times the length of the edge,
    // hence the squared length in the comparison with `slack`.
    const float side = Dot(Cross(to - from, point - from), normal);
    return side >= 0 || side * side <= slack * slack * LengthSquared(to - from);
  };
  return inside(triangle.a, triangle.b) && inside(triangle.b, triangle.c) && inside(triangle.c, triangle.a);
}

Contact SeparateFrom(const Capsule& capsule, const Triangle& triangle) {
  const Vector3 normal = triangle.Normal();
  if (normal != kZero) {
    const float heightA = Dot(capsule.a - triangle.a, normal), heightB = Dot(capsule.b - triangle.a, normal);
    // The ends lie on opposite sides of the plane. If the axis pierces the triangle, the way out
    // is to the front, far enough for the hindmost end: heights 0.3 and -0.2 with radius 0.5 give
    // -0.7.
    if (heightA * heightB < 0) {
      const Vector3 crossing = LerpUnclamped(capsule.a, capsule.b, heightA / (heightA - heightB));
      if (Covers(triangle, normal, crossing)) return {std::min(heightA, heightB) - capsule.radius, crossing, normal};
    } else {
      // Without a crossing the height changes evenly along the axis, so only the nearer end can be
      // closest to the inside of the triangle. The normal points to the side on which that end
      // lies.
      const bool aIsNearer = std::abs(heightA) <= std::abs(heightB);
      const Vector3& end = aIsNearer ? capsule.a : capsule.b;
      const float height = aIsNearer ? heightA : heightB;
      if (Covers(triangle, normal, end)) {
        return {std::abs(height) - capsule.radius, end - normal * height, normal * Sign(height)};
      }
    }
  }

  // What remains is nearest at an edge: following the axis down towards the plane, it leaves the
  // space over the triangle above one of them. A triangle without area is also handled here, by
  // its edges alone.
  NearestPoints nearest;
  float nearestSquared = kInfinity;
  const auto consider = [&](const Vector3& from, const Vector3& to) {
    const NearestPoints points = NearestBetweenSegments(capsule.a, capsule.b, from, to);
    if (const float squared = LengthSquared(points.first - points.second); squared < nearestSquared) {
      nearestSquared = squared;
      nearest = points;
    }
  };
  consider(triangle.a, triangle.b);
  consider(triangle.b, triangle.c);
  consider(triangle.c, triangle.a);
  const float distance = std::sqrt(nearestSquared);
  // When the axis meets an edge there is no direction between the points, so the face normal is
  // used; it is zero for a triangle without area.
  return {distance - capsule.radius, nearest.second,
          nearestSquared > kTiny ? (nearest.first - nearest.second) / distance : normal};
}

/// The gap between two convex things is a convex function of the way travelled, so following its tangent down to zero
/// never overshoots, and takes a single step against a flat face.
template <class Obstacle>
std::optional<Contact> SweepAgainst(const Capsule& capsule, const Vector3& direction, float length,
                                    const Obstacle& obstacle) {
  float travelled = 0;
  for (int step = 0;; ++step) {
    const Contact nearest = SeparateFrom(capsule.Moved(direction * travelled), obstacle);
    const float approach = -Dot(direction, nearest.normal);
    // Running out of steps counts as a touch. The way covered so far never overshoots, so this can
    // only stop the capsule early.
    if (nearest.distance <= kTouching || step == kMaxSweepSteps) {
      // Only at the start can a touch be ignored; otherwise a capsule resting on a floor could not
      // slide along it or leave it.
      if (step == 0 && approach <= kGrazing) return std::nullopt;
      return Contact{travelled, nearest.point, nearest.normal};
    }
    // The gap is positive here, so this also rejects an approach of zero or less and keeps the
    // division below valid. A gap of 0.5 closed at 0.5 per metre needs 1 metre, and a shorter way
    // misses.
    if (!(nearest.distance <= approach * (length - travelled))) return std::nullopt;
    travelled += nearest.distance / approach;
  }
}

std::optional<Contact> CastAgainst(const Ray& ray, float length, const Capsule& capsule) {
  const Capsule point{ray.origin, ray.origin};
  // `SweepAgainst` would report a hit at distance 0 from inside, so that case is dropped first.
  if (SeparateFrom(point, capsule).distance < 0) return std::nullopt;
  return SweepAgainst(point, ray.direction, length, capsule);
}

std::optional<Contact> CastAgainst(const Ray& ray, float length, const Box& box) {
  const Vector3 origin = box.ToLocal(ray.origin - box.center), direction = box.ToLocal(ray.direction);
  // The ray is inside the box while it is between all three pairs of faces: from the last entry to
  // the first exit. From -3 towards +x with extent 1, it enters at 2 and leaves at 4, so a length
  // of 1.5 misses.
  float entry = -kInfinity, exit = length;
  Vector3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces the ray is between them for its whole length or not at all,
    // and dividing by zero is avoided.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > box.extents[axis]) return std::nullopt;
      continue;
    }
    const float side = Sign(direction[axis]);
    if (const float enters = (-side * box.extents[axis] - origin[axis]) / direction[axis]; enters > entry) {
      entry = enters;
      normal = box.axes[axis] * -side;
    }
    exit = std::min(exit, (side * box.extents[axis] - origin[axis]) / direction[axis]);
  }
  // A negative entry means that the ray starts inside or that the box is behind it.
  if (entry < 0 || entry > exit) return std::nullopt;
  return Contact{entry, ray.GetPoint(entry), normal};
}

std::optional<Contact> CastAgainst(const Ray& ray, float length, const Triangle& triangle) {
  const Vector3 normal = triangle.Normal();
  const float approach = -Dot(ray.direction, normal), height = Dot(ray.origin - triangle.a, normal);
  // An approach of zero covers rays along the plane and triangles without area, whose normal is
  // zero. The length is compared before dividing: height 2 at approach 0.5 is reached after 4.
  if (approach <= 0 || height < 0 || height > approach * length) return std::nullopt;
  const Vector3 point = ray.GetPoint(height / approach);
  if (!Covers(triangle, normal, point, kTouching)) return std::nullopt;
  return Contact{height / approach, point, normal};
}

}  // namespace

Vector3 Triangle::Normal() const {
  const Vector3 normal = Cross(b - a, c - a);
  const float length = Length(normal);
  // The length of the cross product is twice the area, so slivers near zero count as having no
  // area.
  return length > kTiny ? normal / length : kZero;
}

Contact Separate(const Capsule& capsule, const Convex& obstacle) {
  return std::visit([&](const auto& solid) { return SeparateFrom(capsule, solid); }, obstacle);
}

std::optional<Contact> Sweep(const Capsule& capsule, const Vector3& direction, float length, const Convex& obstacle) {
  return std::visit([&](const auto& solid) { return SweepAgainst(capsule, direction, length, solid); }, obstacle);
}

std::optional<Contact> Cast(const Ray& ray, float length, const Convex& obstacle) {
  return std::visit([&](const auto& solid) { return CastAgainst(ray, length, solid); }, obstacle);
}

Vector3 TopFaceNormal(const Convex& obstacle, const Contact& contact) {
  if (const auto* triangle = std::get_if<Triangle>(&obstacle)) {
    const Vector3 front = triangle->Normal();
    // The front replaces the contact's normal only for a contact on the front side, and only if it
    // is more upright.
    return Dot(front, contact.normal) > 0 && front.y > contact.normal.y ? front : contact.normal;
  }
  Vector3 top = contact.normal;
  if (const auto* box = std::get_if<Box>(&obstacle)) {
    for (const Vector3& axis : box->axes) {
      const float share = Dot(axis, contact.normal);
      // Only faces that the normal leans towards take part; without this test a contact in the
      // middle of a riser would yield the tread. A normal of (0.6, 0.8, 0) on an upright box gives
      // (0, 1, 0).
      if (std::abs(share) > kGrazing && axis.y * Sign(share) > top.y) top = axis * Sign(share);
    }
  }
  return top;
}

Bounds BoundsOf(const Box& box) {
  // Sums what each axis adds in absolute value, so it also holds for axes that are not of unit
  // length, which the bounds of placed meshes rely on.
  const Vector3 reach = glm::abs(box.axes[0]) * box.extents.x + glm::abs(box.axes[1]) * box.extents.y +
                        glm::abs(box.axes[2]) * box.extents.z;
  return {box.center - reach, box.center + reach};
}

Bounds BoundsOf(const Capsule& capsule) {
  return Grown({glm::min(capsule.a, capsule.b), glm::max(capsule.a, capsule.b)}, capsule.radius);
}

Bounds BoundsOf(const Triangle& triangle) {
  return {glm::min(triangle.a, glm::min(triangle.b, triangle.c)),
          glm::max(triangle.a, glm::max(triangle.b, triangle.c))};
}

}  // namespace quorvel::geometry
