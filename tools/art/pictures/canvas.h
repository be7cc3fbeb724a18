#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "art/pictures/shape.h"

namespace quorvel::art {

/// Red, green, blue and opacity; not premultiplied.
using Rgba = glm::vec4;
using Paint = std::function<Rgba(Point)>;

inline Rgba Hex(uint32_t rgb, float opacity = 1) {
  return {(rgb >> 16) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, opacity};
}

/// A square picture whose sides are 100 units long, whatever its size in pixels.
class Canvas {
public:
  /// Filtering blends in the colour of clear pixels, so `clear` should be the colour of the picture's edge.
  Canvas(int size, uint32_t clear);

  void Fill(const Shape& shape, const Paint& paint);
  void Fill(const Shape& shape, Rgba color);
  /// Fills under what is there already.
  void FillBehind(const Shape& shape, Rgba color);
  /// How much of the pixel at `distance` from a shape's edge the shape covers.
  float Coverage(float distance) const;

  /// `path` is a resource path: it has no extension.
  void Save(const std::string& path) const;

private:
  void Visit(const Shape& shape, const std::function<void(Rgba& pixel, Point at, float coverage)>& visit);

  int size_;
  std::vector<Rgba> pixels_;
};

/// Saves a white shape, which the game tints.
void SaveMask(const std::string& path, int size, const Shape& shape);
/// Saves a white picture with the given opacity at each point.
void SaveSoftMask(const std::string& path, int size, const std::function<float(Point)>& opacity);

}  // namespace quorvel::art
