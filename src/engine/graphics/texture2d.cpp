#include "engine/graphics/texture2d.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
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

uint32_t Crc32(std::span<const uint8_t> bytes) {
  static const auto table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  uint32_t crc = 0xffffffffu;
  for (const uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffu;
}

/// What is wrong with the chunks of a PNG file, or empty when they run whole from its signature to its end, each with
/// its checksum, and hold a header and image data. Decoding can then wait, since a damaged file fails here.
std::string_view FindDamage(std::span<const uint8_t> bytes) {
  bool hasHeader = false, hasData = false;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - 12) break;
    const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    if (Crc32(bytes.subspan(at + 4, length + 4)) != BigEndian(bytes, at + 8 + length)) {
      return "the picture is damaged: a chunk's checksum is wrong";
    }
    if (at == 8) hasHeader = type == "IHDR";
    hasData = hasData || type == "IDAT";
    if (type == "IEND") {
      if (!hasHeader) return "the picture is damaged: it has no header";
      return hasData ? "" : "the picture is damaged: it has no image data";
    }
    at += 12 + length;
  }
  return "the picture is damaged or cut short";
}

/// What the start of a file that is neither PNG nor JPEG shows it to be, if it is a picture.
std::string_view KindOfPicture(std::string_view start) {
  if (start.starts_with("RIFF") && start.substr(8, 4) == "WEBP") return "a WebP picture";
  if (start.starts_with("\xabKTX 20\xbb")) return "a KTX2 picture";
  if (start.starts_with("\xabKTX 11\xbb")) return "a KTX picture";
  if (start.starts_with("DDS ")) return "a DDS picture";
  if (start.starts_with("GIF8")) return "a GIF picture";
  if (start.starts_with("BM")) return "a BMP picture";
  return {};
}

}  // namespace

bool Texture2D::Decode(std::span<const uint8_t> bytes, std::string& error) {
  // The decoder knows more formats than these two, and is less careful with them.
  const std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const bool isPng = start.starts_with("\x89PNG");
  if (bytes.size() > INT_MAX || !(isPng || start.starts_with("\xff\xd8"))) {
    const std::string_view kind = KindOfPicture(start);
    error = kind.empty() ? "not a PNG or JPEG picture" : fmt::format("{}; only PNG and JPEG pictures are read", kind);
    return false;
  }

  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0;
  const bool hasSize = stbi_info_from_memory(bytes.data(), size, &width, &height, nullptr);
  if (hasSize && std::max(width, height) > kMaxSide) {
    error = fmt::format("the picture is more than {} pixels wide or high", kMaxSide);
    return false;
  }
  if (isPng) {
    if (const std::string_view damage = FindDamage(bytes); !damage.empty()) {
      error = damage;
      return false;
    }
  }
  if (hasSize && isPng) {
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
    return LogError("{}: the picture is damaged, and stays clear", resourcePath.empty() ? name : resourcePath);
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
