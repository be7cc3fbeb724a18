#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/device_copy.h"
#include "engine/math/color.h"
#include "engine/scene/asset.h"

namespace quorvel {

enum class TextureFormat {
  Rgba,   ///< Four bytes a pixel: sRGB, alpha not premultiplied.
  Alpha,  ///< One byte a pixel, drawn as white of that opacity: glyphs.
};

enum class TextureWrapMode { Repeat, Clamp };

/// A picture. Rows run from the top, and texture coordinates from the upper left.
class Texture2D final : public Asset {
public:
  static constexpr int kMaxSide = 8192;

  TextureWrapMode wrapMode = TextureWrapMode::Repeat;  ///< On surfaces and lines; a canvas always clamps.
  bool mipmaps = true;  ///< Turn off for pixels that change often. The texture limit applies only with them.
  DeviceSlot device;

  static void Describe(TypeBuilder<Texture2D>& type);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  int BytesPerPixel() const { return format_ == TextureFormat::Rgba ? 4 : 1; }
  std::span<const uint8_t> Pixels() const {
    if (!packed_.empty()) Unpack();
    return pixels_;
  }
  size_t ByteSize() const { return static_cast<size_t>(width_) * height_ * BytesPerPixel(); }
  Color GetPixel(int x, int row) const;

  /// Gives the picture a new size, every byte zero.
  void Resize(int width, int height, TextureFormat format = TextureFormat::Rgba);

  /// The pixels, to be written before the frame is drawn.
  std::span<uint8_t> EditPixels();

  /// Takes size and pixels from the bytes of a PNG or JPEG file. On bad data: false, the reason in `error`. A PNG is
  /// checked whole, and then kept as it is until its pixels are wanted, since a headless run never wants most of them;
  /// `file` names it should decoding still fail then.
  bool Decode(std::span<const uint8_t> bytes, std::string& error, std::string_view file = {});

  /// The bytes of a PNG file.
  std::string EncodePng() const;

private:
  void Unpack() const;

  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::Rgba;
  mutable std::vector<uint8_t> pixels_;
  mutable std::vector<uint8_t> packed_;  ///< A PNG file that is yet to be decoded into `pixels_`.
  std::string file_;                     ///< Where `packed_` came from.
};

}  // namespace quorvel
