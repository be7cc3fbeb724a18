#include "engine/content/resources.h"

namespace quorvel {

// On its own, since it is the one file that differs from one checkout to the next.
std::span<const std::string> Resources::GameFolders() {
  static const std::string folders[] = {QUORVEL_AUTHORED_CONTENT, QUORVEL_GENERATED_CONTENT};
  return folders;
}

}  // namespace quorvel
