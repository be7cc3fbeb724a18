#pragma once

#include <deque>

#include "engine/content/resource_file.h"

namespace quorvel {

/// An error whose text already names its file and place.
class LocatedError : public Error {
public:
  LocatedError(const ResourceFile& file, std::string_view place, std::string_view message)
      : Error("{}: {}{}{}", file.fileName, place, place.empty() ? "" : ": ", message) {}
};

/// Loads a file with all that it refers to, or none of them. Private to `content/`.
///
/// Files may refer to each other in circles, so a reference is first read as a placeholder. Those within a file are
/// filled in when that file has been read, those between files when all have.
class LoadBatch {
public:
  /// Throws `Error`. The file is the one that the path means to a field of that kind: see `Catalogue::Find`.
  static ResourceFile& Load(std::string_view path, Kind* kind = nullptr, bool withId = false);

  /// `text` is "#id", "Path" or "Path#id".
  ObjectHandle Refer(ResourceFile& from, std::string place, std::string text, Kind& kind);
  /// The template that `text` names, read at once so that it can be copied.
  GameObject& RequireTemplate(std::string_view text);

private:
  struct Reference {
    ResourceFile* from;
    std::string place;
    std::string text;
    Kind* kind;
    Object* target = nullptr;
  };

  ResourceFile& Require(std::string_view path, Kind* kind, bool withId);
  void Resolve(Reference& reference);
  void FillIn(const ResourceFile& file) const;
  void Finish();
  void Abandon();

  std::deque<Reference> references_;
  std::vector<ResourceFile*> files_;
  std::vector<ResourceFile*> beingRead_;
};

}  // namespace quorvel
