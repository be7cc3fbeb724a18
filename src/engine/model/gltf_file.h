#pragma once

// Private to the importer: it brings in tinygltf.

#include <tiny_gltf.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/math/matrix.h"

namespace quorvel {

/// tinygltf checks few of a file's indices, so the importer takes every item through this.
template <class List>
auto& ItemAt(List& items, int index, std::string_view what) {
  if (index < 0 || index >= std::ssize(items)) throw Error("there is no {} {}", what, index);
  return items[index];
}

/// Names are optional in glTF: the third mesh without one is "Mesh2".
inline std::string NameOr(const std::string& name, std::string_view kind, size_t index) {
  return name.empty() ? fmt::format("{}{}", kind, index) : name;
}

// glTF is right-handed. Mirroring x keeps a model's front on +z.
inline Vector3 Mirrored(const Vector3& v) { return {-v.x, v.y, v.z}; }
inline Quaternion Mirrored(const Quaternion& q) { return {q.w, q.x, -q.y, -q.z}; }
inline Matrix4 Mirrored(const Matrix4& m) {
  const Matrix4 mirror = ComposeMatrix(kZero, kIdentity, {-1, 1, 1});
  return mirror * m * mirror;
}

/// Refuses what a float cannot hold.
float ToFloat(double number);

/// A parsed file and checked access to its binary data. Whatever is wrong with it throws `Error`.
class GltfFile {
public:
  /// `path` tells where the files that it names are; they must lie in its folder or below.
  GltfFile(const std::string& path, std::string_view bytes);

  const tinygltf::Model* operator->() const { return &model_; }

  /// The numbers of an accessor, which must have `width` in each element. All are finite.
  std::vector<float> ReadFloats(int accessor, int width) const;
  std::vector<std::uint32_t> ReadIntegers(int accessor, int width) const;
  /// Mirrored.
  std::vector<Vector3> ReadVectors(int accessor) const;
  /// How many numbers each element has.
  int Width(int accessor) const;

  /// Still encoded; empty when the picture's file is missing.
  std::span<const std::uint8_t> ImageBytes(int image) const;

  /// What the import passes over, for the importer to tell with the file's name.
  void Warn(std::string warning) const { warnings_.push_back(std::move(warning)); }
  std::span<const std::string> Warnings() const { return warnings_; }

  /// Counts memory that the import is about to take. A small file can describe any amount, by naming its data again
  /// and again.
  void Spend(size_t bytes) const;

private:
  struct Run;

  std::span<const std::uint8_t> ViewBytes(int view) const;
  Run Locate(int view, size_t offset, size_t count, int width, int componentType) const;
  template <class T>
  std::vector<T> Read(int accessor, int width) const;

  tinygltf::Model model_;
  mutable size_t budget_ = size_t{1} << 29;
  mutable std::vector<std::string> warnings_;
};

}  // namespace quorvel
