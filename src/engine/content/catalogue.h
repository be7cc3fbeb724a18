#pragma once

#include <memory>
#include <set>

#include "engine/base/per_run.h"
#include "engine/content/resource_file.h"

namespace quorvel {

/// What the loader knows of the content folders in this run. Private to `content/`.
struct Catalogue {
  struct Entry {
    std::string location;                    ///< On the disk.
    std::string fileName;                    ///< The resource path with its extension.
    const ResourceFormat* format = nullptr;  ///< Null for JSON.
    size_t folder = 0;                       ///< Its place in `folders`.
  };

  static Catalogue& Get();

  /// The file that the path means to a field of that kind (null for any), with or without an id after it: of the
  /// first folder that has one of the kind, or else the first of all. Throws `Error` for a path that would leave the
  /// content folders, and where two files in one folder could be it.
  std::optional<Entry> Find(std::string_view path, Kind* kind = nullptr, bool withId = false);
  /// The error for a path that `Find` did not find; `what` is "file" or "scene".
  static Error Missing(std::string_view what, std::string_view name, std::string_view folder = {});

  std::vector<std::string> folders;
  std::map<std::string, std::unique_ptr<ResourceFile>, std::less<>> loaded;  ///< By file name.
  std::map<std::string, std::vector<Entry>, std::less<>> present;            ///< By path, in the order of `folders`.
  bool anyRefused = false;
};

}  // namespace quorvel
