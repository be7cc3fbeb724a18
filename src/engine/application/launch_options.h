#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/window/screen.h"

namespace quorvel {

/// How one run of the game is set up.
struct LaunchOptions {
  std::string title;
  std::string scene;
  std::vector<std::string> contentFolders;  ///< In the order in which they are searched.
  std::string dataFolder;
  Platform platform = Platform::Desktop;
  std::optional<Resolution> size;  ///< Holds for the whole run; without one the options choose.
  bool headless = false;
  std::optional<std::string> scriptFile;
  std::optional<std::int64_t> frames;
  std::optional<std::uint64_t> seed;  ///< Without one, a fixed run takes 0 and a real-time run a new one.

  /// Every frame is 1/60 s, and nothing sleeps.
  bool IsFixed() const { return headless || scriptFile; }
};

}  // namespace quorvel
