/*
 * Encodes a model as a binary glTF file, a JSON chunk followed by a chunk of raw numbers. The
 * writer's constructor does the work: it adds nodes with their meshes, then the skin, then the
 * clips, each appending numbers to one buffer and describing them in the JSON. Entries refer to
 * each other by index, so a node's place in the model must equal its place in the file. Geometry
 * and motion are mirrored in x on the way out. File then frames the two finished parts.
 */
#include "art/models/kit/model.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

namespace quorvel::art {
namespace {

using Json = nlohmann::json;

/// How far the brightness of one facet strays from its paint.
constexpr float kFacetVariation = 0.04f;

// The values are glTF's own codes, for unsigned bytes, unsigned shorts and floats, and are written
// to the JSON as numbers.
enum class Component { Byte = 5121, Short = 5123, Float = 5126 };

// glTF is right-handed: the game's x is its -x.
Vector3 Mirror(Vector3 vector) { return {-vector.x, vector.y, vector.z}; }
// A mirror in x keeps turns about x and reverses those about y and z. The result is in glTF's
// order, with w last.
glm::vec4 Mirror(Quaternion rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }

Json ToJson(Vector3 vector) { return {vector.x, vector.y, vector.z}; }

// Paint is in sRGB, while glTF wants linear colours: 0.5 becomes about 0.214. Values that
// FacetPaint has brightened past 1 are held at 1.
Vector3 ToLinear(Paint paint) {
  const auto channel = [](float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((std::min(value, 1.0f) + 0.055f) / 1.055f, 2.4f);
  };
  return {channel(paint.r), channel(paint.g), channel(paint.b)};
}

/// Triangles in one plane get the same shade, so that a quad does not show its diagonal.
Paint FacetPaint(const Face& face) {
  const Vector3 normal = face.Normal();
  // The plane's normal and its distance from the origin choose the shade, between 0.96 and 1.04 of
  // the paint. Rounding both keeps tiny float differences between two triangles of a quad from
  // giving them different shades.
  const float offset = std::round(glm::dot(normal, face.Center()) * 37);
  return face.paint * (1 + kFacetVariation * Hash(glm::round(normal * 7.3f), static_cast<int>(offset)));
}

template <class T>
void Append(std::string& bytes, const std::vector<T>& items) {
  const auto* first = reinterpret_cast<const char*>(items.data());
  bytes.append(first, items.size() * sizeof(T));
  // Pads with zeros to a multiple of 4, so that whatever is appended next starts aligned.
  bytes.resize((bytes.size() + 3) / 4 * 4);
}

class GltfWriter {
public:
  explicit GltfWriter(const Model& model) : model_(model) {
    root_["asset"] = {{"version", "2.0"}, {"generator", "Quorvel"}};
    root_["scene"] = 0;
    for (const Node& node : model.nodes) AddNode(node);
    if (model.jointCount > 0) AddSkin();
    for (const Clip& clip : model.clips) AddClip(clip);
    // Written last, since nodes, skin and clips all make the buffer grow.
    root_["buffers"][0]["byteLength"] = buffer_.size();
  }

  std::string File() const {
    std::string text = root_.dump();
    // Spaces are harmless after JSON, and the padding makes the chunk a multiple of 4 bytes long,
    // as the format requires.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const auto textSize = static_cast<std::uint32_t>(text.size());
    const auto bufferSize = static_cast<std::uint32_t>(buffer_.size());
    constexpr std::uint32_t kMagic = 0x46546c67, kJsonChunk = 0x4e4f534a, kBinaryChunk = 0x004e4942;
    std::string file;
    // The 28 bytes are the five words here and the two before the buffer. These five take 20 bytes
    // and the text is already padded, so Append adds no padding of its own between the parts.
    Append<std::uint32_t>(file, {kMagic, 2, 28 + textSize + bufferSize, textSize, kJsonChunk});
    file += text;
    Append<std::uint32_t>(file, {bufferSize, kBinaryChunk});
    file += buffer_;
    return file;
  }

private:
  size_t Push(const char* list, Json item) {
    root_[list].push_back(std::move(item));
    return root_[list].size() - 1;
  }

  template <class T>
  size_t AddAccessor(const std::vector<T>& items, const char* type, Component component, Json more = Json::object()) {
    // The offset is the buffer's size before the items go in, so this has to come ahead of Append.
    // The length leaves out the padding.
    more["bufferView"] =
        Push("bufferViews", {{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", items.size() * sizeof(T)}});
    more.update({{"type", type}, {"componentType", component}, {"count", items.size()}});
    Append(buffer_, items);
    return Push("accessors", std::move(more));
  }

  // A parent must be added before its children, because the child's index is written into the
  // parent's existing entry.
  void AddNode(const Node& node) {
    Json entry = {{"name", node.name}, {"translation", ToJson(Mirror(node.position))}};
    if (!node.shape.faces.empty()) entry["mesh"] = AddMesh(node);
    if (!node.shape.faces.empty() && model_.jointCount > 0) entry["skin"] = 0;
    const size_t index = Push("nodes", std::move(entry));
    (node.parent == kNoParent ? root_["scenes"][0]["nodes"] : root_["nodes"][node.parent]["children"]).push_back(index);
  }

  size_t AddMesh(const Node& node) {
    std::vector<std::vector<Face>> byMaterial;
    for (const Face& face : node.shape.faces) {
      if (face.Normal() == Vector3(0)) continue;
      const size_t material = MaterialOf(face);
      byMaterial.resize(std::max(byMaterial.size(), material + 1));
      byMaterial[material].push_back(face);
    }
    Json primitives;
    for (size_t material = 0; material < byMaterial.size(); ++material) {
      // Materials are numbered across the whole model, so a mesh that uses only material 2 has
      // empty groups at 0 and 1.
      if (byMaterial[material].empty()) continue;
      primitives.push_back({{"attributes", AddVertices(byMaterial[material])}, {"material", material}});
    }
    return Push("meshes", {{"name", node.name}, {"primitives", primitives}});
  }

  /// Vertex colours do not tint what a material emits, so each colour of glow has a material of its own.
  size_t MaterialOf(const Face& face) {
    // Faces that do not glow all have zero emission and share one material. The glow comes from
    // the plain paint, as the varied shades of FacetPaint would split one colour into many
    // materials.
    const Vector3 emission = face.glows ? ToLinear(face.paint) : Vector3(0);
    const size_t index = std::ranges::find(emissions_, emission) - emissions_.begin();
    if (index < emissions_.size()) return index;
    // Grows in step with the list of materials, which is what lets an index here serve as the
    // material's index.
    emissions_.push_back(emission);
    const float base = face.glows ? 0.2f : 1.0f;
    return Push("materials",
                {{"name", face.glows ? "Glow" : "Painted"},
                 {"emissiveFactor", ToJson(emission)},
                 {"pbrMetallicRoughness",
                  {{"baseColorFactor", {base, base, base, 1}}, {"metallicFactor", 0}, {"roughnessFactor", 1}}}});
  }

  Json AddVertices(const std::vector<Face>& faces) {
    // Corners are not shared between faces, so each face keeps its own flat normal and shade.
    std::vector<Vector3> positions, normals;
    std::vector<glm::u16vec4> colors;
    std::vector<glm::u8vec4> joints;
    std::vector<glm::vec4> weights;
    Vector3 low(INFINITY), high(-INFINITY);
    for (const Face& face : faces) {
      const glm::vec4 color(ToLinear(FacetPaint(face)), 1);
      // Mirroring turns a face inside out, and the reversed order turns it back.
      for (const Corner& corner : {face.corners[0], face.corners[2], face.corners[1]}) {
        positions.push_back(Mirror(corner.position));
        normals.push_back(Mirror(face.Normal()));
        colors.emplace_back(color * 65535.0f);
        // glTF wants a joint without weight to be written as 0.
        joints.emplace_back(corner.joint, corner.share > 0 ? corner.otherJoint : 0, 0, 0);
        weights.emplace_back(1 - corner.share, corner.share, 0, 0);
        low = glm::min(low, positions.back());
        high = glm::max(high, positions.back());
      }
    }
    Json attributes;
    attributes["POSITION"] =
        AddAccessor(positions, "VEC3", Component::Float, {{"min", ToJson(low)}, {"max", ToJson(high)}});
    attributes["NORMAL"] = AddAccessor(normals, "VEC3", Component::Float);
    attributes["COLOR_0"] = AddAccessor(colors, "VEC4", Component::Short, {{"normalized", true}});
    if (model_.jointCount > 0) {
      attributes["JOINTS_0"] = AddAccessor(joints, "VEC4", Component::Byte);
      attributes["WEIGHTS_0"] = AddAccessor(weights, "VEC4", Component::Float);
    }
    return attributes;
  }

  void AddSkin() {
    Json joints;
    std::vector<glm::mat4> inverseBinds;
    for (int joint = 0; joint < model_.jointCount; ++joint) {
      const Node& node = model_.nodes[joint];
      // Bones have no rotation at rest, so undoing the parent's place and then the bone's own
      // offset is enough: with the hips at 0.92 and the spine 0.1 above, y is -0.92 and then
      // -1.02. The joints must be the model's first nodes, parents first.
      glm::mat4 inverse = node.parent == kNoParent ? glm::mat4(1) : inverseBinds[node.parent];
      inverse[3] -= glm::vec4(Mirror(node.position), 0);
      inverseBinds.push_back(inverse);
      joints.push_back(joint);
    }
    const size_t matrices = AddAccessor(inverseBinds, "MAT4", Component::Float);
    Push("skins", {{"joints", joints}, {"skeleton", 0}, {"inverseBindMatrices", matrices}});
  }

  // Spreads the keys evenly with both ends included: 5 keys over 0.8 s fall at 0, 0.2, 0.4, 0.6
  // and 0.8. It divides by `count` - 1, so `count` must be at least 2.
  size_t AddTimes(float length, size_t count) {
    std::vector<float> times;
    for (size_t i = 0; i < count; ++i) times.push_back(length * (i / (count - 1.0f)));
    return AddAccessor(times, "SCALAR", Component::Float, {{"min", {0}}, {"max", {length}}});
  }

  void AddClip(const Clip& clip) {
    Json samplers, channels;
    // Tracks with equal numbers of keys share one list of times.
    std::map<size_t, size_t> timesByCount;
    const auto addChannel = [&](int node, const char* path, const char* type, const auto& values) {
      if (values.empty()) return;
      if (!timesByCount.contains(values.size())) timesByCount[values.size()] = AddTimes(clip.length, values.size());
      const size_t output = AddAccessor(values, type, Component::Float);
      channels.push_back({{"sampler", samplers.size()}, {"target", {{"node", node}, {"path", path}}}});
      samplers.push_back({{"input", timesByCount[values.size()]}, {"output", output}});
    };
    for (const Track& track : clip.tracks) {
      std::vector<glm::vec4> rotations;
      std::vector<Vector3> positions;
      for (const Quaternion& rotation : track.rotations) {
        // A quaternion and its negative are the same turn, but blending between keys of opposite
        // sign can go the long way round. Each key is compared with the one already written, so a
        // flip carries on down the track.
        const bool flipped = !rotations.empty() && glm::dot(rotations.back(), Mirror(rotation)) < 0;
        rotations.push_back(Mirror(flipped ? -rotation : rotation));
      }
      for (const Vector3& position : track.positions) positions.push_back(Mirror(position));
      addChannel(track.node, "rotation", "VEC4", rotations);
      addChannel(track.node, "translation", "VEC3", positions);
      // Scales go out as they are, since a mirror in x does not change them.
      addChannel(track.node, "scale", "VEC3", track.scales);
    }
    Push("animations", {{"name", clip.name}, {"samplers", samplers}, {"channels", channels}, {"extras", Extras(clip)}});
  }

  static Json Extras(const Clip& clip) {
    Json extras = {{"loop", clip.loop}};
    for (const auto& [name, values] : clip.curves) {
      const size_t last = values.size() - 1;
      for (size_t i = 0; i <= last; ++i) {
        // A sample equal to both neighbours adds nothing to a line drawn through the others: of 0,
        // 0, 0, 1, 1 only the second is dropped. The first and last stay, so the curve spans the
        // clip. A curve needs at least two values, as `last` is a divisor.
        const bool level = i > 0 && i < last && values[i - 1] == values[i] && values[i] == values[i + 1];
        if (!level) extras["curves"][name].push_back({clip.length * i / last, values[i]});
      }
    }
    for (const auto& [time, call, argument] : clip.events) {
      extras["events"].push_back({{"time", time}, {"call", call}});
      if (argument) extras["events"].back()["argument"] = *argument;
    }
    return extras;
  }

  const Model& model_;
  Json root_;
  std::string buffer_;
  std::vector<Vector3> emissions_;  ///< Of each material.
};

}  // namespace

Model Rigid(std::string path, Shape body, std::vector<Node> parts) {
  // The body goes after the parts, so that parents given as indices among the parts still hold.
  parts.push_back({"Body", std::move(body)});
  return {std::move(path), std::move(parts)};
}

std::string EncodeGltf(const Model& model) { return GltfWriter(model).File(); }

}  // namespace quorvel::art
