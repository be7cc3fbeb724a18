#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace quorvel::art {

using Point = glm::vec2;

/// A region of the plane, as the signed distance to its edge (negative inside). X runs right and y down; angles are
/// degrees, clockwise from straight up.
struct Shape {
  std::function<float(Point)> distance;

  Shape Moved(Point offset) const;
  Shape Turned(float degrees, Point pivot = {50, 50}) const;
  Shape Scaled(float factor, Point pivot = {50, 50}) const;
  /// Wider by `margin` all round, which also rounds the corners.
  Shape Grown(float margin) const;
  /// A line along the edge.
  Shape Outline(float width) const;
  /// This shape and its reflection in x = 50.
  Shape Mirrored() const;
  /// `count` copies spaced evenly round the pivot.
  Shape Repeated(int count, Point pivot = {50, 50}) const;
};

Shape operator|(Shape a, Shape b);
Shape operator&(Shape a, Shape b);
Shape operator-(Shape a, Shape b);

Shape Circle(Point centre, float radius);
Shape Ellipse(Point centre, Point radii);
Shape Box(Point topLeft, Point bottomRight, float cornerRadius = 0);
Shape Polygon(std::vector<Point> corners);
Shape Star(Point centre, int points, float outerRadius, float innerRadius);
/// The pointed oval between two tips.
Shape Leaf(Point from, Point to, float width);

// Strokes have round ends.
Shape Line(std::vector<Point> points, float width);
Shape Curve(Point from, Point control, Point to, float width);
Shape Arc(Point centre, float radius, float fromDegrees, float toDegrees, float width);

/// The unit vector at an angle.
Point Heading(float degrees);

}  // namespace quorvel::art
