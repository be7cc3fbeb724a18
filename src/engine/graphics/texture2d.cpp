#include "engine/graphics/texture2d.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <optional>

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

/// The bytes of each row of a PNG's image data, filter byte included, and how many rows: one pass, or interlacing's
/// seven, whose empty ones hold no rows.
struct Pass {
  size_t rowBytes = 0, rows = 0;
};

/// How many channels a pixel of that colour type has, or 0 for a type that PNG lacks or a depth it does not allow
/// there.
int ChannelsOf(int colorType, int depth) {
  const bool whole = depth == 8 || depth == 16, packed = depth == 1 || depth == 2 || depth == 4 || depth == 8;
  switch (colorType) {
    case 0: return whole || packed ? 1 : 0;  // Grey.
    case 2: return whole ? 3 : 0;            // Red, green and blue.
    case 3: return packed ? 1 : 0;           // An index into the palette.
    case 4: return whole ? 2 : 0;            // Grey and alpha.
    case 6: return whole ? 4 : 0;            // Red, green, blue and alpha.
    default: return 0;
  }
}

/// The passes that a header of a picture no more than `Texture2D::kMaxSide` wide and high calls for, or none when it
/// is not one that PNG allows.
std::vector<Pass> PassesOf(std::span<const uint8_t> header) {
  const uint32_t width = BigEndian(header, 0), height = BigEndian(header, 4);
  const int depth = header[8], channels = ChannelsOf(header[9], depth), interlace = header[12];
  if (channels == 0 || header[10] != 0 || header[11] != 0 || interlace > 1 || width == 0 || height == 0) return {};
  const auto pass = [&](uint32_t x, uint32_t y, uint32_t dx, uint32_t dy) {
    const size_t columns = width > x ? (width - x + dx - 1) / dx : 0,
                 rows = height > y ? (height - y + dy - 1) / dy : 0;
    return Pass{columns == 0 ? 0 : 1 + (columns * channels * depth + 7) / 8, columns == 0 ? 0 : rows};
  };
  if (interlace == 0) return {pass(0, 0, 1, 1)};
  return {pass(0, 0, 8, 8), pass(4, 0, 8, 8), pass(0, 4, 4, 8), pass(2, 0, 4, 4),
          pass(0, 2, 2, 4), pass(1, 0, 2, 2), pass(0, 1, 1, 2)};
}

/// Inflates a PNG's image data a piece at a time, keeping none of it, and follows its rows to check each filter byte
/// and the count of bytes.
class ImageDataCheck {
public:
  explicit ImageDataCheck(std::vector<Pass> passes) : passes_(std::move(passes)) {
    for (const Pass& pass : passes_) expected_ += pass.rowBytes * pass.rows;
    if (inflateInit(&stream_) != Z_OK) throw Error("cannot inflate a picture: out of memory");
  }
  ~ImageDataCheck() { inflateEnd(&stream_); }
  ImageDataCheck(const ImageDataCheck&) = delete;
  ImageDataCheck& operator=(const ImageDataCheck&) = delete;

  /// Takes the next chunk's data; what is wrong, or empty.
  std::string Add(std::span<const uint8_t> data) {
    if (ended_) return {};  // What follows the stream's end is not read, by the decoder either.
    stream_.next_in = const_cast<uint8_t*>(data.data());
    stream_.avail_in = static_cast<uInt>(data.size());
    // Inflating may hold back output that did not fit, so the loop goes on while it fills the scratch.
    do {
      std::array<uint8_t, 16384> scratch;
      stream_.next_out = scratch.data();
      stream_.avail_out = scratch.size();
      const int result = inflate(&stream_, Z_NO_FLUSH);
      if (result == Z_MEM_ERROR) throw Error("cannot inflate a picture: out of memory");
      // zlib tells a wrong checksum from other damage only by its message.
      if (result == Z_DATA_ERROR && stream_.msg && std::string_view(stream_.msg) == "incorrect data check") {
        return "the picture is damaged: its image data fails its checksum";
      }
      if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
        return "the picture is damaged: its image data does not inflate";
      }
      if (std::string damage = Follow({scratch.data(), scratch.size() - stream_.avail_out}); !damage.empty()) {
        return damage;
      }
      ended_ = result == Z_STREAM_END;
      if (ended_ || result == Z_BUF_ERROR) break;
    } while (stream_.avail_in > 0 || stream_.avail_out == 0);
    return {};
  }

  /// After the last chunk: what is wrong, or empty.
  std::string End() const {
    if (!ended_) return "the picture is damaged: its image data is cut short";
    if (stream_.total_out != expected_) {
      return fmt::format("the picture is damaged: its image data holds {} bytes where its header calls for {}",
                         stream_.total_out, expected_);
    }
    return {};
  }

private:
  /// Walks over the inflated bytes row by row.
  std::string Follow(std::span<const uint8_t> bytes) {
    for (size_t at = 0; at < bytes.size();) {
      if (leftInRow_ > 0) {
        const size_t step = std::min(leftInRow_, bytes.size() - at);
        at += step;
        leftInRow_ -= step;
        continue;
      }
      while (pass_ < passes_.size() && rowsDone_ == passes_[pass_].rows) {
        ++pass_;
        rowsDone_ = 0;
      }
      if (pass_ == passes_.size()) {
        return fmt::format("the picture is damaged: its image data holds more than the {} bytes its header calls for",
                           expected_);
      }
      if (bytes[at] > 4) {
        return fmt::format("the picture is damaged: a row of its image data has the unknown filter {}", bytes[at]);
      }
      leftInRow_ = passes_[pass_].rowBytes;
      ++rowsDone_;
    }
    return {};
  }

  z_stream stream_{};
  std::vector<Pass> passes_;
  size_t expected_ = 0, pass_ = 0, rowsDone_ = 0, leftInRow_ = 0;
  bool ended_ = false;
};

std::string TooLarge() { return fmt::format("the picture is more than {} pixels wide or high", Texture2D::kMaxSide); }

/// What is wrong with a PNG file, or empty when its chunks run whole from its signature to its end, each with its
/// checksum, and in the order and of the sizes that PNG sets; and its image data inflates, checksum and all, into
/// exactly the rows that its header calls for. Decoding can then wait, since a damaged file fails here.
std::string FindDamage(std::span<const uint8_t> bytes) {
  std::optional<ImageDataCheck> data;
  int colorType = 0;
  size_t paletteSize = 0;  // Colours.
  bool hasData = false;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - 12) break;
    const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    const std::span<const uint8_t> content = bytes.subspan(at + 8, length);
    if (crc32(crc32(0, &bytes[at + 4], 4), content.data(), length) != BigEndian(bytes, at + 8 + length)) {
      return "the picture is damaged: a chunk's checksum is wrong";
    }
    if (at == 8 && type != "IHDR") return "the picture is damaged: it has no header";
    if (type == "IHDR") {
      if (at != 8 || length != 13) return "the picture is damaged: its header is out of place or of the wrong size";
      if (std::max(BigEndian(content, 0), BigEndian(content, 4)) > Texture2D::kMaxSide) return TooLarge();
      std::vector<Pass> passes = PassesOf(content);
      if (passes.empty()) return "the picture is damaged: its header is not one that PNG allows";
      colorType = content[9];
      data.emplace(std::move(passes));
    } else if (type == "PLTE") {
      if (length == 0 || length % 3 != 0 || length > 3 * 256) return "the picture is damaged: its palette is not whole";
      paletteSize = length / 3;
    } else if (type == "tRNS") {
      // A level of alpha for each of the first colours of the palette, or else the one colour that is clear.
      const bool fits = colorType == 3 ? paletteSize > 0 && length <= paletteSize
                                       : length == (colorType == 0   ? 2u
                                                    : colorType == 2 ? 6u
                                                                     : 0u);
      if (!fits || hasData) return "the picture is damaged: its transparency does not fit its colours";
    } else if (type == "IDAT") {
      if (colorType == 3 && paletteSize == 0) return "the picture is damaged: it has no palette";
      hasData = true;
      if (std::string damage = data->Add(content); !damage.empty()) return damage;
    } else if (type == "IEND") {
      return hasData ? data->End() : "the picture is damaged: it has no image data";
    } else if ((type[0] & 0x20) == 0) {
      // The case of a type's first letter tells whether a reader that does not know it may pass over it.
      return fmt::format("the picture needs a chunk of the type {:?}, which is not read here", type);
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

bool Texture2D::Decode(std::span<const uint8_t> bytes, std::string& error, std::string_view file) {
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
    error = TooLarge();
    return false;
  }
  if (isPng) {
    if (std::string damage = FindDamage(bytes); !damage.empty()) {
      error = std::move(damage);
      return false;
    }
  }
  if (hasSize && isPng) {
    width_ = width;
    height_ = height;
    format_ = TextureFormat::Rgba;
    pixels_ = {};
    packed_.assign(bytes.begin(), bytes.end());
    file_ = file;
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
    return LogError("{}: the picture is damaged, and stays clear", file_.empty() ? name : file_);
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
