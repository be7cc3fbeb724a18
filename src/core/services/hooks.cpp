/*
 * Registers the concrete hooks; their shared behaviour lives in the template.
 */
#include "core/services/hooks.h"

namespace quorvel {

QUORVEL_REGISTER(HookPlayer);
QUORVEL_REGISTER(HookCamera);

}  // namespace quorvel
