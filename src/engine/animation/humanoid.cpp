/*
 * Describes an avatar's bone map as a field and registers the type.
 */
#include "engine/animation/humanoid.h"

namespace quorvel {

void Avatar::Describe(TypeBuilder<Avatar>& type) { type.Field("bones", &Avatar::bones); }
QUORVEL_REGISTER(Avatar);

}  // namespace quorvel
