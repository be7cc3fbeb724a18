#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/handle.h"

namespace quorvel {

class ResourceFile;

/// Finds content by resource path: a path under a content folder without its extension, perhaps with "#id".
/// A file is read once, together with the files that it refers to, and stays for the run.
class Resources {
public:
  /// Searched in this order, and before the game's own content.
  static void SetFolders(std::vector<std::string> folders);
  /// The content that is written by hand, and the content that the build generates.
  static std::span<const std::string> GameFolders();

  /// An asset, a template or a template's component. Empty without a word when there is no such file; empty with an
  /// error line when the file has a mistake or holds no `T`, or when the path would leave the content folders.
  template <class T>
  static Handle<T> Load(std::string_view path) {
    return static_cast<T*>(Load(path, kindOf<T>));
  }
  static Object* Load(std::string_view path, Kind& kind);
  /// The file that the path means to a field of that kind (null for any), with or without an id after the path.
  static ResourceFile* LoadFile(std::string_view path, Kind* kind = nullptr, bool withId = false);

  static bool Exists(std::string_view path);
  /// Where the file with exactly this name ("Fonts/Text.otf") is on the disk.
  static std::optional<std::string> Locate(std::string_view fileName);
  /// The resource paths below `folder` ("" for all), sorted.
  static std::vector<std::string> List(std::string_view folder = {});

  /// Throws `Error` when it cannot be read.
  static std::string ReadBytes(const std::string& location);
};

}  // namespace quorvel
