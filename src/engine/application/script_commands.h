#pragma once

#include "engine/application/script.h"
#include "engine/application/script_words.h"

namespace quorvel {

/// Throws `Error` when its line fails.
using ScriptCommand = std::function<void(ScriptHost&)>;

/// Thrown out of a command that needs a frame after the last one.
struct RunIsOver {};

/// Takes all of a line's words. Throws `Error` when they are malformed.
ScriptCommand ReadScriptCommand(ScriptWords& words);

}  // namespace quorvel
