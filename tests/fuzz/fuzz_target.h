#pragma once

#include <string_view>

#include "support/test_game.h"

namespace quorvel {

/// One input of a fuzz target. `game` lasts the whole process; what an input leaves in it is the target's to clear.
void FuzzOne(TestGame& game, std::string_view bytes);

}  // namespace quorvel
