/*
 * Registers the mask asset and names the three string lists that content may fill.
 */
#include "engine/animation/avatar_mask.h"

namespace quorvel {

void AvatarMask::Describe(TypeBuilder<AvatarMask>& type) {
  type.Field("include", &AvatarMask::include);
  type.Field("exclude", &AvatarMask::exclude);
  type.Field("curves", &AvatarMask::curves);
}
QUORVEL_REGISTER(AvatarMask);

}  // namespace quorvel
