#pragma once

#include "engine/application/script.h"
#include "engine/application/script_words.h"

namespace quorvel {

/// Throws `Error` when its line fails.
using ScriptCommand = std::function<void(ScriptHost&)>;

/// Thrown out of a command that needs a frame after the last one.
struct RunIsOver {};

/// What `until` and `repeat until` wait for.
struct ScriptWait {
  std::function<std::string()> obstacle;  ///< Says why the wait is not over; empty when it is.
  int frames;
};

/// Takes a condition, "within" and a number of frames.
ScriptWait ReadScriptWait(ScriptWords& words);

/// Takes all of a line's words. Throws `Error` when they are malformed.
ScriptCommand ReadScriptCommand(ScriptWords& words);

}  // namespace quorvel
