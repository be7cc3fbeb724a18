#include "engine/graphics/texture2d.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>

#include "engine/base/error.h"

namespace quorvel {

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
  type.Field("wrapMode", &Texture2D::wrapMode);
  type.Field("mipmaps", &Texture2D::mipmaps);
}

Color Texture2D::GetPixel(int x, int row) const {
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
  pixels_.assign(static_cast<size_t>(width * height) * BytesPerPixel(), 0);
  device.Invalidate();
}

std::span<uint8_t> Texture2D::EditPixels() {
  device.Invalidate();
  return pixels_;
}

bool Texture2D::Decode(std::span<const uint8_t> bytes, std::string& error) {
  // The decoder knows more formats than these two, and is less careful with them.
  const std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (bytes.size() > INT_MAX || !(start.starts_with("\x89PNG") || start.starts_with("\xff\xd8"))) {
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

std::string Texture2D::EncodePng() const {
  std::string file;
  const auto append = [](void* context, void* bytes, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), size);
  };
  stbi_write_png_to_func(append, &file, width_, height_, BytesPerPixel(), pixels_.data(), 0);
  return file;
}

QUORVEL_REGISTER(Texture2D);

}  // namespace quorvel
