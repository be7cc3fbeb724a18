/*
 * Joins the primitives of a glTF mesh into one engine mesh, with a sub-mesh for each. `ReadMesh`
 * stores the bind poses first, lets a new `PrimitiveReader` append each primitive to the shared
 * lists, and then brings optional lists to full length. A primitive that cannot be drawn leaves
 * the mesh untouched and becomes a warning, while broken data throws.
 */
#include "engine/model/gltf_meshes.h"

#include <glm/gtc/type_ptr.hpp>
#include <numeric>

namespace quorvel {
namespace {

using Attributes = std::map<std::string, int>;

/// Appends one primitive. A list that only some primitives have is filled up for the others.
class PrimitiveReader {
public:
  // Remembers where this primitive's vertices will start, so it must be made after the earlier
  // primitives have been read, and used for one `Read` only.
  PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& source, Mesh& mesh)
      : file_(file), source_(source), mesh_(mesh), first_(mesh.vertices.size()) {}

  /// False when it draws nothing. `Notes` then tells why, and else what it left out.
  bool Read() {
    const int* positions = Find(source_.attributes, "POSITION");
    // Both early returns come before anything is added to the mesh, so a skipped primitive leaves
    // no sub-mesh behind.
    if (!positions) return Note("has no positions");
    if (source_.mode < TINYGLTF_MODE_TRIANGLES || source_.mode > TINYGLTF_MODE_TRIANGLE_FAN) {
      constexpr const char* kModes[] = {"points", "lines", "line loops", "line strips"};
      const bool known = source_.mode >= TINYGLTF_MODE_POINTS && source_.mode < TINYGLTF_MODE_TRIANGLES;
      return Note(fmt::format("draws {}, which are not drawn here", known ? kModes[source_.mode] : "in no known mode"));
    }
    const std::vector<Vector3> vertices = file_.ReadVectors(*positions);
    // The other attributes are measured against this count, so positions have to be read first.
    count_ = vertices.size();
    mesh_.vertices.insert(mesh_.vertices.end(), vertices.begin(), vertices.end());

    // Must come before the normals, which may have to be worked out from these triangles.
    ReadTriangles();
    ReadNormals();
    if (const int* uv = FindFractions("TEXCOORD_0", 2, 2)) {
      Append(mesh_.uv, *uv, 2, {}, [](const float* v) { return Vector2(v[0], v[1]); });
    }
    if (const int* colors = FindFractions("COLOR_0", 3, 4)) {
      const int width = file_.Width(*colors) == 3 ? 3 : 4;
      Append(mesh_.colors, *colors, width, kWhite, [&](const float* v) {
        return Color{v[0], v[1], v[2], width == 4 ? v[3] : 1};
      });
    }
    // `ReadMesh` fills the bind poses only for a skin. Without one, joints and weights in the file
    // are ignored.
    if (!mesh_.bindPoses.empty()) ReadBoneWeights();
    ReadBlendShapes();
    return true;
  }

  std::span<const std::string> Notes() const { return notes_; }

private:
  // Returns false so that `Read` can note a reason and give up in one statement.
  bool Note(std::string note) {
    notes_.push_back(std::move(note));
    return false;
  }

  /// The accessor of an attribute whose numbers run from 0 to 1: floats, or whole numbers that are normalized, from
  /// `least` to `most` in each element. One of another type is left out, since its numbers would be read as something
  /// else.
  const int* FindFractions(const char* name, int least, int most) {
    const int* accessor = Find(source_.attributes, name);
    if (!accessor) return nullptr;
    const tinygltf::Accessor& source = ItemAt(file_->accessors, *accessor, "accessor");
    if (const int width = file_.Width(*accessor); width < least || width > most) {
      Note(fmt::format("has {} of the wrong type: accessor {} should hold {} numbers in each element, and is left out",
                       name, *accessor,
                       least == most ? fmt::format("{}", least) : fmt::format("{} or {}", least, most)));
      return nullptr;
    }
    const bool normalized = source.normalized && (source.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                                  source.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    if (source.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT || normalized) return accessor;
    Note(
        fmt::format("has {} of the wrong type: accessor {} should hold floats or normalized whole numbers, and is "
                    "left out",
                    name, *accessor));
    return nullptr;
  }

  static const int* Find(const Attributes& attributes, const char* name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : &found->second;
  }

  void CheckCount(size_t numbers, int width) const {
    // A list of another length would shift the data of every primitive after this one.
    if (numbers != count_ * width) throw Error("a primitive's attributes differ in length");
  }

  template <class T, class Make>
  void Append(std::vector<T>& list, int accessor, int width, const T& missing, Make make) {
    const std::vector<float> numbers = file_.ReadFloats(accessor, width);
    CheckCount(numbers.size(), width);
    // Fills the gap left by earlier primitives without this attribute. If they have 100 vertices
    // and no colors, a third one with 20 first gets 100 entries of `missing` and then adds its
    // own, 120 in all. When there is no gap this changes nothing.
    list.resize(first_, missing);
    for (size_t i = 0; i < count_; ++i) list.push_back(make(&numbers[i * width]));
  }

  void AppendVectors(std::vector<Vector3>& list, int accessor) {
    Append(list, accessor, 3, kZero, [](const float* v) { return Mirrored(Vector3(v[0], v[1], v[2])); });
  }

  void ReadTriangles() {
    // Without indices the vertices are taken in their order: 0, 1, 2 and so on.
    std::vector<uint32_t> indices(count_);
    std::iota(indices.begin(), indices.end(), 0);
    if (source_.indices != -1) indices = file_.ReadIntegers(source_.indices, 1);
    for (const uint32_t index : indices) {
      // Tested before `first_` is added; afterwards a wrong index could land on a vertex of
      // another primitive.
      if (index >= count_) throw Error("a primitive has no vertex {}", index);
    }
    const size_t start = mesh_.triangles.size();
    // A list moves on by three indices, strips and fans by one. Left-over indices are ignored, so
    // 7 make two triangles in a list.
    for (size_t i = 0; i + 2 < indices.size(); i += source_.mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
      // Backwards, since mirroring turns a triangle inside out.
      std::array corners{indices[source_.mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i], indices[i + 2], indices[i + 1]};
      // Every second triangle of a strip is wound the other way. For the strip 0, 1, 2, 3 the
      // first triangle is 0, 2, 1; the second would be 1, 3, 2 and is swapped to 1, 2, 3.
      if (source_.mode == TINYGLTF_MODE_TRIANGLE_STRIP && i % 2 == 1) std::swap(corners[1], corners[2]);
      for (const uint32_t corner : corners) mesh_.triangles.push_back(static_cast<uint32_t>(first_ + corner));
    }
    // Added even when no triangle came out, so that sub-meshes and the materials returned by
    // `ReadMesh` stay in step.
    mesh_.subMeshes.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(mesh_.triangles.size() - start)});
  }

  void ReadNormals() {
    if (const int* normals = Find(source_.attributes, "NORMAL")) {
      AppendVectors(mesh_.normals, *normals);
    } else {
      mesh_.normals.resize(first_ + count_);
      for (size_t i = mesh_.subMeshes.back().firstIndex; i < mesh_.triangles.size(); i += 3) {
        const std::span corners(&mesh_.triangles[i], 3);
        const Vector3& origin = mesh_.vertices[corners[0]];
        // The cross product is as long as twice the triangle's area, so large faces count for more
        // in the sum at a shared vertex.
        const Vector3 face = Cross(mesh_.vertices[corners[1]] - origin, mesh_.vertices[corners[2]] - origin);
        for (const uint32_t corner : corners) mesh_.normals[corner] += face;
      }
    }
    for (Vector3& normal : std::span(mesh_.normals).subspan(first_)) {
      const float length = Length(normal);
      // Also applies to normals from the file. A length of zero, infinity or NaN cannot be divided
      // by, and such a normal points up instead.
      normal = length > 0 && length < kInfinity ? normal / length : kUp;
    }
  }

  void ReadBoneWeights() {
    const int* joints = Find(source_.attributes, "JOINTS_0");
    const int* weights = Find(source_.attributes, "WEIGHTS_0");
    if (!joints || !weights) throw Error("a skinned primitive has no joints or no weights");
    Append(mesh_.boneWeights, *weights, 4, {}, [](const float* v) {
      const Vector4 shares(Clamp01(v[0]), Clamp01(v[1]), Clamp01(v[2]), Clamp01(v[3]));
      const float total = Dot(shares, Vector4(1));
      // Shares are scaled to add up to 1: 0.5 and 0.25 become 2/3 and 1/3. If all are zero, the
      // first joint takes the whole weight, since the vertex would otherwise follow nothing.
      return BoneWeight{{}, total > 0 ? shares / total : Vector4(1, 0, 0, 0)};
    });
    const std::vector<uint32_t> bones = file_.ReadIntegers(*joints, 4);
    CheckCount(bones.size(), 4);
    for (size_t i = 0; i < bones.size(); ++i) {
      BoneWeight& vertex = mesh_.boneWeights[first_ + i / 4];
      // A slot without weight may hold any joint number, so it is not checked, and its bone keeps
      // the initial value.
      if (vertex.weights[i % 4] == 0) continue;
      if (bones[i] >= mesh_.bindPoses.size()) throw Error("a skin has no joint {}", bones[i]);
      // Fits, because `ReadBindPoses` allows no more than 65535 joints.
      vertex.bones[i % 4] = static_cast<uint16_t>(bones[i]);
    }
  }

  void ReadBlendShapes() {
    // Only ever grows: target 2 of each primitive goes to shape 2, and a primitive with fewer
    // targets leaves the others alone.
    if (mesh_.blendShapes.size() < source_.targets.size()) mesh_.blendShapes.resize(source_.targets.size());
    // Every shape ends up as long as the whole mesh, whichever primitives it moves.
    file_.Spend(source_.targets.size() * mesh_.vertices.size() * sizeof(Vector3));
    for (size_t i = 0; i < source_.targets.size(); ++i) {
      BlendShape& shape = mesh_.blendShapes[i];
      // Deltas are mirrored like the positions that they are added to. Earlier primitives without
      // this target get zeros from `Append`, later ones from `ReadMesh`.
      if (const int* deltas = Find(source_.targets[i], "POSITION")) AppendVectors(shape.deltaVertices, *deltas);
      if (const int* deltas = Find(source_.targets[i], "NORMAL")) AppendVectors(shape.deltaNormals, *deltas);
    }
  }

  const GltfFile& file_;
  const tinygltf::Primitive& source_;
  Mesh& mesh_;
  // Where this primitive's vertex 0 lies in the mesh; it is added to each index from the file.
  size_t first_;
  size_t count_ = 0;
  std::vector<std::string> notes_;
};

std::vector<Matrix4> ReadBindPoses(const GltfFile& file, const tinygltf::Skin& skin) {
  if (skin.joints.empty() || skin.joints.size() > UINT16_MAX) throw Error("a skin has {} joints", skin.joints.size());
  file.Spend(skin.joints.size() * sizeof(Matrix4));
  // Identity matrices are the glTF default for a skin that gives none.
  std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1));
  if (skin.inverseBindMatrices == -1) return poses;
  const std::vector<float> numbers = file.ReadFloats(skin.inverseBindMatrices, 16);
  // More matrices than joints are accepted, and the surplus is not used.
  if (numbers.size() < poses.size() * 16) throw Error("a skin has fewer matrices than joints");
  for (size_t i = 0; i < poses.size(); ++i) poses[i] = Mirrored(glm::make_mat4(&numbers[i * 16]));
  return poses;
}

/// glTF has no place for these names; exporters agree on the mesh's `extras`.
std::string ShapeName(const tinygltf::Mesh& source, int index) {
  if (source.extras.Has("targetNames")) {
    const tinygltf::Value& names = source.extras.Get("targetNames");
    if (names.IsArray() && names.Get(index).IsString()) return names.Get(index).Get<std::string>();
  }
  // Used when there is no list of names or the entry is not a string, so shape 2 is called "2".
  return std::to_string(index);
}

}  // namespace

// Returns the file's material index for each sub-mesh, in order, with -1 where a primitive names
// none. `mesh` should come in empty.
std::vector<int> ReadMesh(const GltfFile& file, const tinygltf::Mesh& source, const tinygltf::Skin* skin, Mesh& mesh) {
  // Has to happen before the primitives are read, since they look at the bind poses to decide
  // whether they need bone weights.
  if (skin) mesh.bindPoses = ReadBindPoses(file, *skin);
  std::vector<int> materials;
  for (size_t i = 0; i < source.primitives.size(); ++i) {
    PrimitiveReader reader(file, source.primitives[i], mesh);
    if (reader.Read()) materials.push_back(source.primitives[i].material);
    for (const std::string& note : reader.Notes())
      file.Warn(fmt::format("mesh \"{}\": primitive {} {}", mesh.name, i, note));
  }

  const size_t count = mesh.vertices.size();
  // `Append` fills gaps only in front of a primitive, so the last ones may still lack entries. A
  // list that no primitive used stays empty. Normals need no such step, as each primitive that is
  // read adds its own.
  if (!mesh.uv.empty()) mesh.uv.resize(count);
  if (!mesh.colors.empty()) mesh.colors.resize(count, kWhite);
  for (int i = 0; i < std::ssize(mesh.blendShapes); ++i) {
    BlendShape& shape = mesh.blendShapes[i];
    // Counts both lists of deltas at full length, whether or not the shape has normals.
    file.Spend(2 * count * sizeof(Vector3));
    shape.name = ShapeName(source, i);
    shape.deltaVertices.resize(count);
    if (!shape.deltaNormals.empty()) shape.deltaNormals.resize(count);
  }
  // Comes last, once the lists in use are as long as `vertices`.
  mesh.Apply();
  return materials;
}

}  // namespace quorvel
