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
  };

  static Catalogue& Get();

  /// Throws `Error` for a path that would leave the content folders.
  std::optional<Entry> Find(std::string_view path);
  /// The error for a path that `Find` did not find; `what` is "file" or "scene".
  static Error Missing(std::string_view what, std::string_view name, std::string_view folder = {});

  std::vector<std::string> folders;
  std::map<std::string, std::unique_ptr<ResourceFile>, std::less<>> loaded;
  std::set<std::string, std::less<>> missing;
  bool anyRefused = false;
};

}  // namespace quorvel
