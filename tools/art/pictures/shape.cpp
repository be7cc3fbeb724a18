/*
 * Turns geometry into functions: the makers and combinators return a Shape whose closure maps a
 * point to a signed distance. A combinator copies the inner function into its new closure, so the
 * result does not depend on the shapes it came from, and no distance is worked out until
 * `distance` is called. That call then runs down through the nested closures. Star, Curve and Arc
 * first work out points and hand them to Polygon or Line.
 */
#include "art/pictures/shape.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace quorvel::art {
namespace {

constexpr float kFar = 1e9f;

// Projects p onto the segment, held between its ends. The result stays squared so that callers
// take one root, after finding the smallest. The ends must differ, as their squared distance is a
// divisor.
float SquaredDistanceToSegment(Point p, Point a, Point b) {
  const Point along = b - a;
  const Point gap = p - a - along * std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
  return glm::dot(gap, gap);
}

Shape StrokeOf(const std::function<Point(float)>& path, int segments, float width) {
  std::vector<Point> points;
  for (int i = 0; i <= segments; ++i) points.push_back(path(float(i) / segments));
  return Line(std::move(points), width);
}

}  // namespace

Point Heading(float degrees) { return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))}; }

Shape Shape::Moved(Point offset) const {
  return {[=, inner = distance](Point p) { return inner(p - offset); }};
}

Shape Shape::Turned(float degrees, Point pivot) const {
  // Turns the sample point backwards instead of the shape, by measuring it along the turned axes.
  // At 90 degrees a point 10 to the right of the pivot is looked up 10 above it, so the top now
  // faces right.
  return {[=, inner = distance, right = Heading(degrees + 90), down = Heading(degrees + 180)](Point p) {
    return inner(pivot + Point(glm::dot(p - pivot, right), glm::dot(p - pivot, down)));
  }};
}

Shape Shape::Scaled(float factor, Point pivot) const {
  // Dividing the point alone would leave distances in the old scale, so the result is multiplied
  // back. The factor must be above zero.
  return {[=, inner = distance](Point p) { return inner(pivot + (p - pivot) / factor) * factor; }};
}

Shape Shape::Grown(float margin) const {
  return {[=, inner = distance](Point p) { return inner(p) - margin; }};
}

Shape Shape::Outline(float width) const {
  return {[=, inner = distance](Point p) { return std::abs(inner(p)) - width / 2; }};
}

Shape Shape::Mirrored() const {
  return {[inner = distance](Point p) { return std::min(inner(p), inner({100 - p.x, p.y})); }};
}

Shape Shape::Repeated(int count, Point pivot) const {
  Shape all = *this;
  for (int i = 1; i < count; ++i) all = all | Turned(360.0f * i / count, pivot);
  return all;
}

Shape operator|(Shape a, Shape b) {
  return {[=](Point p) { return std::min(a.distance(p), b.distance(p)); }};
}

Shape operator&(Shape a, Shape b) {
  return {[=](Point p) { return std::max(a.distance(p), b.distance(p)); }};
}

Shape operator-(Shape a, Shape b) {
  return {[=](Point p) { return std::max(a.distance(p), -b.distance(p)); }};
}

Shape Circle(Point centre, float radius) {
  return {[=](Point p) { return glm::distance(p, centre) - radius; }};
}

Shape Ellipse(Point centre, Point radii) {
  return {[=](Point p) {
    // Estimates the distance: with radii {20, 10}, a point 40 to the right of the centre gives
    // level 2, slope 0.1 and the true 20. At the centre the slope is 0, so the smaller radius is
    // used.
    const float level = glm::length((p - centre) / radii);
    const float slope = glm::length((p - centre) / (radii * radii));
    return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
  }};
}

Shape Box(Point topLeft, Point bottomRight, float cornerRadius) {
  return {[=](Point p) {
    // With no rounding, a point 3 right of and 4 below the bottom right corner gives 5. Inside,
    // the length is 0 and the nearest side counts as negative depth.
    const Point beyond = glm::max(topLeft - p, p - bottomRight) + cornerRadius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
  }};
}

Shape Polygon(std::vector<Point> corners) {
  return {[corners = std::move(corners)](Point p) {
    float nearest = kFar;
    bool inside = false;
    Point a = corners.back();
    for (const Point& b : corners) {
      nearest = std::min(nearest, SquaredDistanceToSegment(p, a, b));
      // Flips for each edge crossed to the right of p. The one-sided comparisons count a shared
      // corner once and skip level edges, which would divide by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
      a = b;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
  }};
}

Shape Star(Point centre, int points, float outerRadius, float innerRadius) {
  std::vector<Point> corners;
  for (int i = 0; i < 2 * points; ++i) {
    corners.push_back(centre + Heading(180.0f * i / points) * (i % 2 ? innerRadius : outerRadius));
  }
  return Polygon(std::move(corners));
}

Shape Leaf(Point from, Point to, float width) {
  const float half = glm::distance(from, to) / 2;
  // The leaf is the overlap of two equal circles. Length 40 and width 20 give 400 / 20 + 5 = 25,
  // with centres 15 off the middle, and 15 * 15 + 20 * 20 is 25 * 25.
  const float radius = half * half / width + width / 4;
  const Point middle = (from + to) / 2.0f;
  const Point along = glm::normalize(to - from);
  return {[=](Point p) {
    const float y = std::abs(glm::dot(p - middle, along));
    const float x = std::abs(glm::dot(p - middle, Point(along.y, -along.x)));
    const float offset = radius - width / 2;
    const bool pastTip = (y - half) * offset > x * half;
    return pastTip ? glm::length(Point(x, y - half)) : glm::length(Point(x + offset, y)) - radius;
  }};
}

Shape Line(std::vector<Point> points, float width) {
  return {[width, points = std::move(points)](Point p) {
    float nearest = kFar;
    for (size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, SquaredDistanceToSegment(p, points[i - 1], points[i]));
    }
    return std::sqrt(nearest) - width / 2;
  }};
}

Shape Curve(Point from, Point control, Point to, float width) {
  return StrokeOf([=](float t) { return glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t); }, 12,
                  width);
}

Shape Arc(Point centre, float radius, float fromDegrees, float toDegrees, float width) {
  const int segments = 2 + int(std::abs(toDegrees - fromDegrees) / 10);
  return StrokeOf([=](float t) { return centre + Heading(glm::mix(fromDegrees, toDegrees, t)) * radius; }, segments,
                  width);
}

}  // namespace quorvel::art
