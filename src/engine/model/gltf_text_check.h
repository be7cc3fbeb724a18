#pragma once

// Private to the importer.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace quorvel {

/// What tinygltf does not say of a file's text: which glTF it is, which extensions it uses, and members of the wrong
/// kind, which tinygltf passes over as if they were not there. The text must have been checked for nesting.
class GltfTextCheck {
public:
  /// Throws `Error` where the text is no JSON.
  explicit GltfTextCheck(std::string_view text);

  /// Throws `Error` for another version of glTF.
  void RequireVersion2() const;

  /// Each extension that the file names and the importer does not read.
  std::vector<std::string> UnreadExtensions() const;

  /// Whether the file cannot be read without the extension: it lists it as needed, or the extension holds the
  /// numbers of what it extends, as compression does, whether the file says so or not.
  bool Needs(std::string_view extension) const;

  /// Members whose kind is wrong, where that leaves a mesh undrawn or a material without its picture.
  std::vector<std::string> Mistakes() const;

private:
  Json json_;
};

}  // namespace quorvel
