#pragma once

#include "engine/graphics/mesh.h"
#include "engine/model/gltf_file.h"

namespace quorvel {

/// Fills `mesh` with a sub-mesh for each primitive of triangles, and gives each one's material, or -1. Points and
/// lines are left out. With a `skin` it has bone weights and bind poses.
std::vector<int> ReadMesh(const GltfFile& file, const tinygltf::Mesh& source, const tinygltf::Skin* skin, Mesh& mesh);

}  // namespace quorvel
