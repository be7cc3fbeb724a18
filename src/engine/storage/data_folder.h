#pragma once

#include <string>

namespace quorvel {

/// The folder that holds everything the game writes.
struct DataFolder {
  /// In a run that was given no folder, such as a test's, this is a scratch folder that goes away with the run.
  static const std::string& Path();

  /// Creates the folder if need be, and opens the settings store in it.
  static void Open(std::string path);

  /// The game's place among the user's data, by XDG.
  static std::string UserDefault();
};

}  // namespace quorvel
