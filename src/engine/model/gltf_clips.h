#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"
#include "engine/model/gltf_file.h"

namespace quorvel {

/// `nodes` holds the object made of each of the file's nodes, or nothing for one outside its scene.
void ReadClip(const GltfFile& file, const tinygltf::Animation& source, std::span<const Handle<Transform>> nodes,
              const Skeleton& skeleton, AnimationClip& clip);

}  // namespace quorvel
