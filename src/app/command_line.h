#pragma once

#include <optional>

#include "engine/application/launch_options.h"

namespace quorvel {

/// The run that the arguments ask for; nothing when they asked for help, which has then been printed.
/// Throws `Error` for a mistake.
std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv);

}  // namespace quorvel
