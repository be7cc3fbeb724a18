#pragma once

#include "engine/application/launch_options.h"

namespace quorvel {

/// Plays the game from its first scene until it quits, its script ends or its frames run out, and returns the
/// process's exit status. Whatever makes that 1 has been logged.
int RunApplication(const LaunchOptions& options);

}  // namespace quorvel
