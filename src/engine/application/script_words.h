#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace quorvel {

/// The words of one line of a script, without its comment, to be taken from either end. Blanks and `#` between
/// double quotes belong to their word. Each call that does not find what is `expected` throws `Error`.
class ScriptWords {
public:
  explicit ScriptWords(std::string_view line);

  bool IsEmpty() const { return words_.empty(); }
  size_t Count() const { return words_.size(); }
  std::string_view operator[](size_t index) const { return words_[index]; }

  std::string_view Take(std::string_view expected);
  std::string_view TakeOneOf(std::initializer_list<std::string_view> choices);
  int TakeInt(std::string_view expected, int min, int max);
  float TakeFloat(std::string_view expected);
  Vector2 TakePoint();

  /// All that is left, as it was written.
  std::string_view TakeRest(std::string_view expected);
  /// The same, but one quoted word gives the text that it spells.
  std::string TakeText(std::string_view expected);

  /// Takes the words from `index` on.
  ScriptWords SplitAt(size_t index);

  void ExpectEnd() const;

private:
  ScriptWords() = default;

  std::vector<std::string_view> words_;
};

}  // namespace quorvel
