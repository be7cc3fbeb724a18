#pragma once

#include "engine/application/script_words.h"

namespace quorvel {

/// A place on the screen that a script names: pixels, or a UI object wherever that is when the line is played.
class ScriptPoint {
public:
  /// A place in the active UI object of that name or, failing that, with that text.
  explicit ScriptPoint(std::string objectName, Vector2 fractions = {0.5f, 0.5f})
      : objectName_(std::move(objectName)), point_(fractions) {}

  /// Takes two numbers, or a quoted name and perhaps two fractions of that object's rectangle.
  explicit ScriptPoint(ScriptWords& words);

  /// Throws `Error` when there is no such object on the screen.
  Vector2 Find() const;

private:
  std::string objectName_;
  Vector2 point_{0.5f, 0.5f};  ///< Fractions of the object; pixels without one.
};

}  // namespace quorvel
