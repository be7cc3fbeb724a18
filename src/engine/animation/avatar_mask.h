#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace quorvel {

/// The part of a skeleton that a layer moves. A name is a humanoid bone's or an object's, and stands for that bone
/// and all below it, down to the next that is named.
class AvatarMask final : public Asset {
public:
  std::vector<std::string> include;  ///< Empty: the whole skeleton.
  std::vector<std::string> exclude;
  std::vector<std::string> curves;  ///< The clips' curves that it lets through.

  static void Describe(TypeBuilder<AvatarMask>& type);
};

}  // namespace quorvel
