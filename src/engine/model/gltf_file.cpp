/*
 * Parses the bytes of a text or binary glTF file into a tinygltf model and hands out its numbers
 * with their ranges checked. The constructor tests the size, chunks, nesting, version and needed
 * extensions before tinygltf gets the bytes. Later reads go from `Read` through `Locate` to
 * `ViewBytes`, and the `Run` that comes back is what `At` loads numbers from, so the range is
 * settled before the first load. Memory for these reads is counted against one budget that lasts
 * as long as the object.
 */
#include "engine/model/gltf_file.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/base/json.h"
#include "engine/model/gltf_text_check.h"

namespace quorvel {
namespace {

// Holds for the model file and for the files that it names. It also keeps the length within the
// `unsigned` that tinygltf takes.
constexpr size_t kMaxFileSize = size_t{1} << 30;
// Keeps the products in `Read` small: 2^24 elements of 16 floats are 2^30 bytes, so the count
// times width times size does not overflow.
constexpr size_t kMaxElements = size_t{1} << 24;
// The file header takes 12 bytes and the header of the JSON chunk another 8.
constexpr size_t kBinaryJsonStart = 20;
constexpr size_t kChunkHeaderSize = 8;

// Copies, since a number may start at any address and a plain cast would need it aligned.
template <class T>
T Load(const void* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

/// The JSON chunk. tinygltf forgets the second chunk's header when it checks that chunk's length.
std::string_view CheckChunks(std::string_view bytes) {
  if (bytes.size() < kBinaryJsonStart) throw Error("it is cut short");
  const size_t jsonSize = Load<std::uint32_t>(&bytes[12]);
  const size_t binaryStart = kBinaryJsonStart + jsonSize + kChunkHeaderSize;
  // With 100 bytes of JSON the second chunk's data starts at 20 + 100 + 8 = 128 and its length
  // stands at 120. A file of 200 bytes may then claim 72 there at most. A file that ends before
  // 128 has no such header to read, and the test is skipped.
  if (binaryStart <= bytes.size() &&
      Load<std::uint32_t>(&bytes[binaryStart - kChunkHeaderSize]) > bytes.size() - binaryStart) {
    throw Error("it is cut short");
  }
  // `substr` stops at the end of `bytes`, so a JSON length that is too large gives a shorter text
  // and no read past the end.
  return bytes.substr(kBinaryJsonStart, jsonSize);
}

/// Leaves decoding for later, and a buffer view's bytes alone: their range has not been checked.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
  if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
  return true;
}

// Normalizing first brings a way out of the folder to the front: "a/../../b" becomes "../b" and is
// refused, while "a/../b" becomes "b". An empty result stands for a refused name.
std::string InFolder(const std::string& name, void* folder) {
  const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
  return *static_cast<std::filesystem::path*>(folder) / relative;
}

bool IsReadableFile(const std::string& path, void*) {
  std::error_code failure;
  // On failure `file_size` gives the largest number there is, so a missing file fails the same
  // comparison as one that is too large.
  return std::filesystem::file_size(path, failure) <= kMaxFileSize;
}

/// Calls `read` with a value of the type that stands for the component type, so that a loop over many numbers asks
/// which it is only once.
template <class Read>
decltype(auto) OfComponentType(int componentType, const Read& read) {
  // Each case must return the same type, since the return type is deduced from all of them. A new
  // component type needs a case here, or its accessors are refused.
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return read(float{});
    case TINYGLTF_COMPONENT_TYPE_BYTE: return read(std::int8_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read(std::uint8_t{});
    case TINYGLTF_COMPONENT_TYPE_SHORT: return read(std::int16_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read(std::uint16_t{});
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read(std::uint32_t{});
    default: throw Error("there is no component type {}", componentType);
  }
}

template <class Component>
double Number(const std::uint8_t* bytes, bool normalized) {
  const double value = Load<Component>(bytes);
  if constexpr (std::is_floating_point_v<Component>) {
    return value;
  } else {
    // Signed types have one more value below zero than above: as a signed byte, -128 / 127 would
    // be about -1.008 and is raised to -1. An unsigned 255 becomes 255 / 255 = 1.
    return normalized ? std::max(value / std::numeric_limits<Component>::max(), -1.0) : value;
  }
}

}  // namespace

float ToFloat(double number) {
  // Written as a negation so that NaN, which fails every comparison, is refused too. The test has
  // to come before the cast, since casting a double outside the range of float is undefined.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw Error("a number is not finite");
  return static_cast<float>(number);
}

/// Elements known to lie inside their buffer.
struct GltfFile::Run {
  const std::uint8_t* first;
  // Bytes from the start of one element to the start of the next; more than an element takes when
  // attributes are interleaved.
  size_t stride;
  size_t componentSize;
  int componentType;

  // `Component` must be the type that `componentType` stands for, which is why callers come
  // through `OfComponentType`. `element` must be below the count given to `Locate`, since nothing
  // is checked here.
  template <class T, class Component>
  T At(size_t element, int component, bool normalized) const {
    const std::uint8_t* bytes = first + element * stride + component * componentSize;
    if constexpr (std::is_same_v<T, float> && std::is_same_v<Component, float>) {
      const float number = Load<float>(bytes);  // Most of a model's numbers, so without the detour through a double.
      if (!std::isfinite(number)) throw Error("a number is not finite");
      return number;
    }
    // A double holds every 32-bit whole number exactly, so indices survive the detour.
    const double number = Number<Component>(bytes, normalized);
    if constexpr (std::is_same_v<T, float>) {
      return ToFloat(number);
    } else {
      // Float components are refused for indices even when they hold a whole number such as 3.0.
      // Signed ones pass as long as the value is not negative.
      if (std::is_floating_point_v<Component> || number < 0) throw Error("an index is no whole number");
      return static_cast<T>(number);
    }
  }
};

GltfFile::GltfFile(const std::string& path, std::string_view bytes) {
  if (bytes.size() > kMaxFileSize) throw Error("it is too large");
  const bool binary = bytes.starts_with("glTF");
  // The version is the second 32-bit number of the header, after the four letters.
  if (binary && bytes.size() >= 8 && Load<std::uint32_t>(&bytes[4]) != 2) {
    throw Error("it is binary glTF of version {}; only glTF 2.0 is read", Load<std::uint32_t>(&bytes[4]));
  }
  const std::string_view text = binary ? CheckChunks(bytes) : bytes;
  // tinygltf recurses as deep as the text nests.
  Json::CheckNesting(text);
  const GltfTextCheck check(text);
  check.RequireVersion2();
  // An extension that the file needs ends the import here. One that it only uses is kept in
  // `unread`, to explain a failed parse or to become a warning after a good one.
  const std::vector<std::string> unread = check.UnreadExtensions();
  for (const std::string& extension : unread) {
    if (check.Needs(extension)) throw Error("it needs the extension {}, which is not read here", extension);
  }

  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepImageBytes, nullptr);
  // The base folder passed below is empty, so `InFolder` alone puts `folder` in front of a name.
  // The callbacks hold a pointer to this local, which is fine only because the parser goes no
  // further than this constructor.
  parser.SetFsCallbacks({IsReadableFile, InFolder, tinygltf::ReadWholeFile, nullptr, &folder});
  const auto size = static_cast<unsigned>(bytes.size());
  std::string error, warning;
  bool parsed = false;
  try {
    parsed = binary ? parser.LoadBinaryFromMemory(&model_, &error, &warning,
                                                  reinterpret_cast<const unsigned char*>(bytes.data()), size)
                    : parser.LoadASCIIFromString(&model_, &error, &warning, bytes.data(), size, "");
  } catch (const std::exception& failure) {
    // An exception out of tinygltf ends up in the same message as an ordinary failure, so callers
    // see `Error` for both.
    error = failure.what();
  }
  // Without an extension that it uses, the rest may well not be sound.
  if (!parsed && !unread.empty()) throw Error("it uses the extension {}, which is not read here", unread[0]);
  // Only the first line of the message, and no more than 200 characters. Without a line break
  // `find` returns the largest `size_t`, and the minimum picks 200.
  if (!parsed) throw Error("not a sound glTF file: {}", error.substr(0, std::min<size_t>(error.find('\n'), 200)));
  for (const std::string& extension : unread) {
    Warn(fmt::format("the extension {} is not read, and what it adds is left out", extension));
  }
  for (std::string& mistake : check.Mistakes()) Warn(std::move(mistake));
}

void GltfFile::Spend(size_t bytes) const {
  // Compared before subtracting, because the unsigned budget would wrap to a huge number. What is
  // spent is not given back, even when the memory is freed.
  if (bytes > budget_) throw Error("it is too large");
  budget_ -= bytes;
}

// The bytes belong to `model_`, so the span is good only as long as this object is.
std::span<const std::uint8_t> GltfFile::ViewBytes(int view) const {
  const tinygltf::BufferView& range = ItemAt(model_.bufferViews, view, "buffer view");
  const std::span<const std::uint8_t> buffer = ItemAt(model_.buffers, range.buffer, "buffer").data;
  // The offset is tested first so that the subtraction cannot wrap. Adding offset and length
  // instead could overflow and let a bad range through.
  if (range.byteOffset > buffer.size() || range.byteLength > buffer.size() - range.byteOffset) {
    throw Error("buffer view {} reaches past its buffer", view);
  }
  return buffer.subspan(range.byteOffset, range.byteLength);
}

GltfFile::Run GltfFile::Locate(int view, size_t offset, size_t count, int width, int componentType) const {
  const std::span<const std::uint8_t> bytes = ViewBytes(view);
  // An unknown type gives a size of -1. tinygltf also knows sizes for types that `OfComponentType`
  // then refuses.
  const int componentSize = tinygltf::GetComponentSizeInBytes(componentType);
  if (componentSize <= 0) throw Error("there is no component type {}", componentType);
  const size_t elementSize = static_cast<size_t>(componentSize) * width;
  // A stride of 0 means that elements are packed, and the maximum turns it into the element's own
  // size.
  const size_t stride = std::max(model_.bufferViews[view].byteStride, elementSize);
  // The last element needs only its own size, not a whole stride. Three elements of 12 bytes with
  // stride 16 take 2 * 16 + 12 = 44 bytes: with 44, (44 - 12) / 16 = 2 allows `count - 1` = 2, and
  // with 43 it gives 1 and is refused. A count of 0 is refused first, as `count - 1` would wrap.
  if (count == 0 || offset > bytes.size() || elementSize > bytes.size() - offset ||
      count - 1 > (bytes.size() - offset - elementSize) / stride) {
    throw Error("an accessor reaches past buffer view {}", view);
  }
  return {bytes.data() + offset, stride, static_cast<size_t>(componentSize), componentType};
}

template <class T>
std::vector<T> GltfFile::Read(int accessor, int width) const {
  // `Width` also checks the accessor's index, which lets the next line use it directly.
  if (Width(accessor) != width) throw Error("accessor {} should have {} numbers in each element", accessor, width);
  const tinygltf::Accessor& source = model_.accessors[accessor];
  if (source.count > kMaxElements) throw Error("accessor {} is too large", accessor);
  // Charged before the vector is made, so that an oversized accessor fails without taking the
  // memory.
  Spend(source.count * width * sizeof(T));

  // Starts as zeros, which is what glTF prescribes for an accessor without a buffer view.
  std::vector<T> numbers(source.count * width);
  // Integers are wanted as they are stored, so scaling applies to floats only.
  const bool normalized = source.normalized && std::is_same_v<T, float>;
  const auto copy = [&]<class Component>(const Run& run, size_t from, size_t to) {
    for (int i = 0; i < width; ++i) numbers[to * width + i] = run.At<T, Component>(from, i, normalized);
  };
  if (source.bufferView != -1) {
    const Run run = Locate(source.bufferView, source.byteOffset, source.count, width, source.componentType);
    OfComponentType(run.componentType, [&]<class Component>(Component) {
      for (size_t i = 0; i < source.count; ++i) copy.template operator()<Component>(run, i, i);
    });
  }
  // Sparse values replace single elements of what was read above, so they must come second. With
  // places 1 and 4, values 0 and 1 overwrite elements 1 and 4. A negative count becomes a huge
  // `size_t` in `Locate` and is refused there.
  if (const auto& sparse = source.sparse; sparse.isSparse) {
    const Run places =
        Locate(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count, 1, sparse.indices.componentType);
    const Run run =
        Locate(sparse.values.bufferView, sparse.values.byteOffset, sparse.count, width, source.componentType);
    OfComponentType(places.componentType, [&]<class Place>(Place) {
      OfComponentType(run.componentType, [&]<class Component>(Component) {
        for (int i = 0; i < sparse.count; ++i) {
          const auto place = places.At<std::uint32_t, Place>(i, 0, false);
          // Places come from the file's data and `copy` writes wherever it is told, so this keeps
          // it inside `numbers`.
          if (place >= source.count) throw Error("accessor {} has no element {}", accessor, place);
          copy.template operator()<Component>(run, i, place);
        }
      });
    });
  }
  return numbers;
}

std::vector<float> GltfFile::ReadFloats(int accessor, int width) const { return Read<float>(accessor, width); }

std::vector<std::uint32_t> GltfFile::ReadIntegers(int accessor, int width) const {
  return Read<std::uint32_t>(accessor, width);
}

std::vector<Vector3> GltfFile::ReadVectors(int accessor) const {
  const std::vector<float> numbers = ReadFloats(accessor, 3);
  std::vector<Vector3> vectors(numbers.size() / 3);
  for (size_t i = 0; i < vectors.size(); ++i) {
    vectors[i] = Mirrored(Vector3(numbers[3 * i], numbers[3 * i + 1], numbers[3 * i + 2]));
  }
  return vectors;
}

int GltfFile::Width(int accessor) const {
  // An unknown type gives -1, which equals no width that a caller asks for.
  return tinygltf::GetNumComponentsInType(ItemAt(model_.accessors, accessor, "accessor").type);
}

std::span<const std::uint8_t> GltfFile::ImageBytes(int image) const {
  const tinygltf::Image& source = ItemAt(model_.images, image, "image");
  // Pictures from a file or a data URI were kept by `KeepImageBytes`; one in a buffer view has its
  // range checked only now.
  return source.bufferView == -1 ? std::span<const std::uint8_t>(source.image) : ViewBytes(source.bufferView);
}

}  // namespace quorvel
