/*
 * Builds a template object from a model file: materials first, then the tree of nodes, then
 * renderers, and at last the animation clips. The order matters, since each step looks things up
 * in what the earlier ones stored: renderers need `materials_` and all of `nodes_`, and clips need
 * the finished tree. `BuildNode` and `BuildChild` call each other down the tree, with a limit on
 * depth. Both file extensions are registered at the end with the same import function.
 */
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/model/gltf_clips.h"
#include "engine/model/gltf_materials.h"
#include "engine/model/gltf_meshes.h"
#include "engine/render/mesh_renderer.h"

namespace quorvel {
namespace {

// Ends the climb in `TopNodes` when nodes form a ring, and bounds the recursion of `BuildNode`.
constexpr int kMaxNodeDepth = 128;

/// Empty where the file leaves them out.
std::vector<float> ReadNumbers(const std::vector<double>& numbers, size_t count) {
  if (!numbers.empty() && numbers.size() != count) throw Error("a node's pose should have {} numbers", count);
  std::vector<float> floats;
  for (const double number : numbers) floats.push_back(ToFloat(number));
  return floats;
}

// Parts that the file leaves out keep the defaults of `BonePose`. A matrix, when there is one,
// replaces the other three.
BonePose ReadPose(const tinygltf::Node& node) {
  BonePose pose;
  if (const auto v = ReadNumbers(node.translation, 3); !v.empty()) pose.position = {v[0], v[1], v[2]};
  // glTF stores x, y, z, w and the constructor takes w first, so [0, 0, 0, 1] becomes {1, 0, 0,
  // 0}.
  if (const auto v = ReadNumbers(node.rotation, 4); !v.empty()) pose.rotation = {v[3], v[0], v[1], v[2]};
  if (const auto v = ReadNumbers(node.scale, 3); !v.empty()) pose.scale = {v[0], v[1], v[2]};
  if (const auto v = ReadNumbers(node.matrix, 16); !v.empty()) {
    // The matrix is stored column by column: the axes start at 0, 4 and 8, the translation at 12.
    const Vector3 x(v[0], v[1], v[2]), y(v[4], v[5], v[6]), z(v[8], v[9], v[10]);
    // A mirroring matrix is no rotation, so the flip moves into the scale. With the axes (-1, 0,
    // 0), (0, 1, 0) and (0, 0, 1) the product is -1: x is turned to (1, 0, 0), the rotation is the
    // identity and the scale (-1, 1, 1).
    const float handedness = Sign(Dot(Cross(x, y), z));
    pose = {{v[12], v[13], v[14]},
            glm::quat_cast(glm::mat3(Normalized(x) * handedness, Normalized(y), Normalized(z))),
            {Length(x) * handedness, Length(y), Length(z)}};
  }
  // The sum of squares turns infinite or NaN as soon as one component is too large or not a
  // number, so one test covers both vectors.
  if (!std::isfinite(LengthSquared(pose.position) + LengthSquared(pose.scale)))
    throw Error("a node's pose is too large");
  // The scale stays as it is, because mirroring x before and after a scaling along the axes
  // cancels out.
  return {Mirrored(pose.position), Mirrored(Normalized(pose.rotation)), pose.scale};
}

/// Makes a model file a template, with its meshes, materials, clips and nodes under their names as ids.
class Importer {
public:
  // Members are initialized in the order of their declaration, so `nodes_` must stay below
  // `file_`, whose node count it takes. The root is named after the last part of the path; without
  // a slash `rfind` + 1 is 0 and the whole path is used.
  Importer(ResourceFile& resource, std::string_view bytes)
      : resource_(resource),
        root_(resource.AddTemplate(resource.path.substr(resource.path.rfind('/') + 1))),
        file_(Resources::Locate(resource.fileName).value_or(""), bytes),
        nodes_(file_->nodes.size()) {}

  void Import() {
    materials_ = ImportMaterials(file_, resource_);
    const std::vector<int> tops = TopNodes();
    const bool isAnimated = !file_->skins.empty() || !file_->animations.empty();
    if (tops.size() == 1 && !isAnimated && IsAtOrigin(ReadPose(file_->nodes[tops[0]]))) {
      // So that a prop's renderer is on the object that names it as its template.
      BuildNode(tops[0], root_, 0);
    } else {
      for (const int top : tops) BuildChild(top, root_, 0);
    }
    // Waits until the whole tree stands, since a skin may name joints anywhere in it. Nodes
    // outside the scene have an empty handle and are passed over.
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i] && file_->nodes[i].mesh != -1) AddRenderer(file_->nodes[i], nodes_[i]->gameObject());
    }
    if (isAnimated) root_.AddComponent<Animator>();

    const Skeleton skeleton(root_.transform(), nullptr);
    for (size_t i = 0; i < file_->animations.size(); ++i) {
      const tinygltf::Animation& source = file_->animations[i];
      ReadClip(file_, source, nodes_, skeleton, resource_.AddAsset<AnimationClip>(NameOr(source.name, "Clip", i)));
    }
    // Comes last because reading meshes adds warnings too.
    for (const std::string& warning : file_.Warnings()) LogWarning("{}: {}", resource_.fileName, warning);
  }

private:
  struct ImportedMesh {
    Handle<Mesh> mesh;
    // One for each of the mesh's sub-meshes, in the same order; an empty handle where the file
    // names no material.
    std::vector<Handle<Material>> materials;
  };

  static bool IsAtOrigin(const BonePose& pose) {
    return pose.position == kZero && pose.rotation == kIdentity && pose.scale == kOne;
  }

  /// Those of the default scene and of all skeletons; without a scene, all that have no parent.
  std::vector<int> TopNodes() const {
    std::vector<int> parents(nodes_.size(), -1);
    for (int node = 0; node < std::ssize(parents); ++node) {
      for (const int child : file_->nodes[node].children) {
        // `exchange` returns the parent noted before, so a node that is listed twice fails, even
        // when the same parent lists it both times.
        if (std::exchange(ItemAt(parents, child, "node"), node) != -1) throw Error("node {} has two parents", child);
      }
    }
    std::vector<int> tops;
    std::set<int> seen;
    // Climbs from a node to the top of its tree. If joint 5 is under 3 and 3 is under 0, this adds
    // 0, and another joint of that tree adds nothing more.
    const auto addTopOf = [&](int node) {
      for (int depth = 0; ItemAt(parents, node, "node") != -1; node = parents[node]) CheckDepth(++depth);
      if (seen.insert(node).second) tops.push_back(node);
    };
    if (file_->scenes.empty()) {
      // Climbing from each node finds every top once, and also runs into any ring of nodes.
      for (int node = 0; node < std::ssize(parents); ++node) addTopOf(node);
    } else {
      // A file that names no default scene has -1 here, and its first scene is taken.
      for (const int node : ItemAt(file_->scenes, std::max(file_->defaultScene, 0), "scene").nodes) addTopOf(node);
    }
    // Joints may lie outside the scene. Without their trees, the bones of a renderer would be
    // empty handles.
    for (const tinygltf::Skin& skin : file_->skins) {
      for (const int joint : skin.joints) addTopOf(joint);
    }
    return tops;
  }

  static void CheckDepth(int depth) {
    if (depth > kMaxNodeDepth) throw Error("its nodes contain themselves, or nest more than {} deep", kMaxNodeDepth);
  }

  // `names_` spans the whole tree, not just one parent: if "Arm" is taken, node 7 of that name
  // becomes "Arm 7", and "Arm 7 7" if that is taken as well.
  void BuildChild(int index, GameObject& parent, int depth) {
    // Clips find their nodes by name.
    std::string name = NameOr(file_->nodes[index].name, "Node", index);
    while (!names_.insert(name).second) name += fmt::format(" {}", index);
    GameObject& object = GameObject::CreateTemplate(name);
    object.transform().SetParent(parent.transform(), KeepPose::Local);
    const BonePose pose = ReadPose(file_->nodes[index]);
    object.transform().SetLocalPosition(pose.position);
    object.transform().SetLocalRotation(pose.rotation);
    object.transform().SetLocalScale(pose.scale);
    BuildNode(index, object, depth);
  }

  void BuildNode(int index, GameObject& object, int depth) {
    CheckDepth(depth);
    nodes_[index] = object.transform();
    // The root object is named after the file, so when it stands for a node its id is made from
    // the node's name instead.
    resource_.SetId(object, &object == &root_ ? NameOr(file_->nodes[index].name, "Node", index) : object.name);
    for (const int child : file_->nodes[index].children) BuildChild(child, object, depth + 1);
  }

  /// A mesh is made once for each skin that it is used with.
  const ImportedMesh& MeshOf(const tinygltf::Node& node) {
    // Makes an empty entry on first use, and an empty handle means that the mesh has yet to be
    // read. The skin is part of the key because its bind poses are stored in the mesh. References
    // into a `std::map` stay valid as others are added.
    ImportedMesh& imported = meshes_[{node.mesh, node.skin}];
    if (imported.mesh) return imported;
    const tinygltf::Mesh& source = ItemAt(file_->meshes, node.mesh, "mesh");
    const tinygltf::Skin* skin = node.skin == -1 ? nullptr : &ItemAt(file_->skins, node.skin, "skin");
    imported.mesh = resource_.AddAsset<Mesh>(NameOr(source.name, "Mesh", node.mesh));
    for (const int material : ReadMesh(file_, source, skin, *imported.mesh)) {
      imported.materials.push_back(material == -1 ? Handle<Material>() : ItemAt(materials_, material, "material"));
    }
    return imported;
  }

  void AddRenderer(const tinygltf::Node& node, GameObject& object) {
    const auto& [mesh, materials] = MeshOf(node);
    // Happens when every primitive was passed over, for instance a mesh of lines only.
    if (mesh->triangles.empty()) return;
    // Charged for each node, since many nodes can share one mesh while each renderer has its own
    // lists.
    file_.Spend((materials.size() + mesh->bindPoses.size() + mesh->blendShapes.size()) * sizeof(ObjectHandle));
    const bool deforms = node.skin != -1 || !mesh->blendShapes.empty();
    MeshRenderer& renderer = deforms ? AddSkinnedRenderer(node, object, *mesh) : *object.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = materials;
  }

  SkinnedMeshRenderer& AddSkinnedRenderer(const tinygltf::Node& node, GameObject& object, const Mesh& mesh) {
    SkinnedMeshRenderer& renderer = *object.AddComponent<SkinnedMeshRenderer>();
    if (node.skin != -1) {
      // Bone weights refer to joints by their place in the skin, so the order must be kept.
      // `MeshOf` has checked the skin's index and `TopNodes` the joints.
      for (const int joint : file_->skins[node.skin].joints) renderer.bones.push_back(nodes_[joint]);
    }
    // A node's own weights take the place of the mesh's. Weights beyond the last blend shape are
    // dropped.
    const std::vector<double>& weights = node.weights.empty() ? file_->meshes[node.mesh].weights : node.weights;
    for (size_t i = 0; i < std::min(weights.size(), mesh.blendShapes.size()); ++i) {
      renderer.blendShapeWeights.push_back(ToFloat(weights[i]));
    }
    return renderer;
  }

  ResourceFile& resource_;
  GameObject& root_;
  const GltfFile file_;
  std::vector<Handle<Transform>> nodes_;
  std::set<std::string> names_;
  std::vector<Handle<Material>> materials_;
  std::map<std::pair<int, int>, ImportedMesh> meshes_;
};

void Import(ResourceFile& resource, std::string_view bytes) { Importer(resource, bytes).Import(); }

// Objects in one file are initialized from top to bottom, so these lists must stay above the
// formats that use them.
const std::vector<Kind*> kModel = {&kindOf<GameObject>, &kindOf<Transform>, &kindOf<MeshRenderer>,
                                   &kindOf<SkinnedMeshRenderer>, &kindOf<Animator>};
const std::vector<Kind*> kModelParts = {&kindOf<Mesh>, &kindOf<Material>, &kindOf<Texture2D>, &kindOf<AnimationClip>};
const ResourceFormat binary(".glb", &Import, kModel, kModelParts);
// Shares the importer with ".glb", as `GltfFile` tells the two kinds apart by their first bytes
// and not by the extension.
const ResourceFormat text(".gltf", &Import, kModel, kModelParts);

}  // namespace
}  // namespace quorvel
