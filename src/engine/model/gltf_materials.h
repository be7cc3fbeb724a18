#pragma once

#include "engine/content/resource_file.h"
#include "engine/model/gltf_file.h"
#include "engine/render/material.h"

namespace quorvel {

/// Adds the file's materials, and the pictures that they use, to `resource`.
std::vector<Handle<Material>> ImportMaterials(const GltfFile& file, ResourceFile& resource);

}  // namespace quorvel
