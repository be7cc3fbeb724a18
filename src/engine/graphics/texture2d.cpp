#include "engine/graphics/texture2d.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace quorvel {

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
  type.Field("wrapMode", &Texture2D::wrapMode);
  type.Field("mipmaps", &Texture2D::mipmaps);
}

Color Texture2D::GetPixel(int x, int row) const {
  if (!packed_.empty()) Unpack();
  if (x < 0 || x >= width_ || row < 0 || row >= height_) return kClear;
  const uint8_t* pixel = &pixels_[static_cast<size_t>(row * width_ + x) * BytesPerPixel()];
  if (format_ == TextureFormat::Alpha) return kWhite.WithAlpha(pixel[0] / 255.f);
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Texture2D::Resize(int width, int height, TextureFormat format) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
    throw Error("a picture cannot be {} by {} pixels", width, height);
  }
  width_ = width;
  height_ = height;
  format_ = format;
  packed_ = {};
  pixels_.assign(static_cast<size_t>(width * height) * BytesPerPixel(), 0);
  device.Invalidate();
}

std::span<uint8_t> Texture2D::EditPixels() {
  if (!packed_.empty()) Unpack();
  device.Invalidate();
  return pixels_;
}

namespace {

uint32_t BigEndian(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

/// Whether the chunks of a PNG file run whole from its signature to its end, which a file cut short does not.
bool HasAllChunks(std::span<const uint8_t> bytes) {
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return false;
    if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return false;
}

}  // namespace

bool Texture2D::Decode(std::span<const uint8_t> bytes, std::string& error) {
  // The decoder knows more formats than these two, and is less careful with them.
  const std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const bool isPng = start.starts_with("\x89PNG");
  if (bytes.size() > INT_MAX || !(isPng || start.starts_with("\xff\xd8"))) {
    error = "not a PNG or JPEG picture";
    return false;
  }

  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0;
  const bool hasSize = stbi_info_from_memory(bytes.data(), size, &width, &height, nullptr);
  if (hasSize && std::max(width, height) > kMaxSide) {
    error = fmt::format("the picture is more than {} pixels wide or high", kMaxSide);
    return false;
  }
  if (hasSize && isPng && HasAllChunks(bytes)) {
    width_ = width;
    height_ = height;
    format_ = TextureFormat::Rgba;
    pixels_ = {};
    packed_.assign(bytes.begin(), bytes.end());
    device.Invalidate();
    return true;
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      hasSize ? stbi_load_from_memory(bytes.data(), size, &width, &height, nullptr, 4) : nullptr, stbi_image_free);
  if (!decoded) {
    error = "the picture is damaged or cut short";
    return false;
  }
  Resize(width, height);
  std::copy_n(decoded.get(), pixels_.size(), pixels_.begin());
  return true;
}

void Texture2D::Unpack() const {
  const std::vector<uint8_t> packed = std::exchange(packed_, {});
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(packed.data(), static_cast<int>(packed.size()), &width, &height, nullptr, 4),
      stbi_image_free);
  pixels_.assign(ByteSize(), 0);
  if (!decoded || width != width_ || height != height_) {
    return LogError("a picture of {} by {} pixels is damaged, and stays clear", width_, height_);
  }
  std::copy_n(decoded.get(), pixels_.size(), pixels_.begin());
}

std::string Texture2D::EncodePng() const {
  if (!packed_.empty()) Unpack();
  std::string file;
  const auto append = [](void* context, void* bytes, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  };
  stbi_write_png_to_func(append, &file, width_, height_, BytesPerPixel(), pixels_.data(), 0);
  return file;
}

QUORVEL_REGISTER(Texture2D);

}  // namespace quorvel
