/*
 * Rasterises shapes given as distance functions into a square of pixels and writes it as a PNG.
 * Visit finds the pixels a shape touches and passes on the coverage of each; Fill and FillBehind
 * both blend through Over, with the two layers in opposite order. Shapes and paints work in units,
 * 100 to a side, which Visit and Coverage convert to and from pixels.
 */
#include "art/pictures/canvas.h"

#include <stb_image_write.h>

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "art/common/output.h"

namespace quorvel::art {
namespace {

constexpr uint32_t kWhite = 0xffffff;

Rgba Over(Rgba top, Rgba bottom) {
  // Colours aren't premultiplied, so the mix is weighted by the top's share of the result: over a
  // clear pixel the share is 1 and the clear colour drops out. The zero case avoids 0 / 0 and
  // keeps the clear colour.
  const float opacity = top.a + bottom.a * (1 - top.a);
  return opacity > 0 ? Rgba(glm::mix(glm::vec3(bottom), glm::vec3(top), top.a / opacity), opacity) : bottom;
}

}  // namespace

Canvas::Canvas(int size, uint32_t clear) : size_(size), pixels_(size * size, Hex(clear, 0)) {}

float Canvas::Coverage(float distance) const { return std::clamp(0.5f - distance * size_ / 100, 0.0f, 1.0f); }

void Canvas::Visit(const Shape& shape, const std::function<void(Rgba&, Point, float)>& visit) {
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const Point at = (Point(x, y) + 0.5f) * (100.0f / size_);
      const float distance = shape.distance(at);
      if (const float coverage = Coverage(distance); coverage > 0) {
        visit(pixels_[y * size_ + x], at, coverage);
      } else {
        // At size 128 a distance of 10 units is 12.8 pixels; half of it, cut to 6, plus the loop's
        // own step moves on 7. The cap keeps the cast in range for huge distances.
        x += int(std::min(distance, 100.0f) * size_ / 200);  // Half the distance: some shapes only estimate it.
      }
    }
  }
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  Visit(shape,
        [&](Rgba& pixel, Point at, float coverage) { pixel = Over(paint(at) * Rgba(1, 1, 1, coverage), pixel); });
}

void Canvas::Fill(const Shape& shape, Rgba color) {
  Fill(shape, Paint([=](Point) { return color; }));
}

void Canvas::FillBehind(const Shape& shape, Rgba color) {
  Visit(shape, [&](Rgba& pixel, Point, float coverage) { pixel = Over(pixel, color * Rgba(1, 1, 1, coverage)); });
}

void Canvas::Save(const std::string& path) const {
  std::vector<glm::vec<4, uint8_t>> bytes;
  // Adding 0.5 makes the cut to a byte round to nearest: 0.5 becomes 128.
  for (const Rgba& pixel : pixels_) bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);

  std::string file;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
  };
  stbi_write_png_to_func(append, &file, size_, size_, 4, bytes.data(), 0);
  WriteFile(path + ".png", file);
}

void SaveMask(const std::string& path, int size, const Shape& shape) {
  Canvas canvas(size, kWhite);
  canvas.Fill(shape, Hex(kWhite));
  canvas.Save(path);
}

void SaveSoftMask(const std::string& path, int size, const std::function<float(Point)>& opacity) {
  Canvas canvas(size, kWhite);
  canvas.Fill(Box({0, 0}, {100, 100}), Paint([&](Point p) { return Hex(kWhite, std::clamp(opacity(p), 0.0f, 1.0f)); }));
  canvas.Save(path);
}

}  // namespace quorvel::art
