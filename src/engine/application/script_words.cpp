/*
 * Cuts a script line into words once, in the constructor, and then hands them out from the front.
 * The words are views into the caller's text, so that text must outlive the object and the views
 * it returns. The typed calls go through `Take`, which removes a word before it is checked, so a
 * rejected word is gone as well.
 */
#include "engine/application/script_words.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/suggest.h"
#include "engine/base/utf8.h"

namespace quorvel {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Far beyond any screen, and small enough for sums and differences to stay finite.
constexpr float kMaxMagnitude = 1e6f;

// A quote may open in the middle of a word: `a"b c"d e` gives 7. A backslash inside quotes skips
// the next character; at the very end it leaves the quote open, so the overlong length is not
// returned.
size_t WordLength(std::string_view text) {
  bool quoted = false;
  size_t length = 0;
  for (; length < text.size() && (quoted || kBlanks.find(text[length]) == kBlanks.npos); ++length) {
    if (text[length] == '"') quoted = !quoted;
    if (text[length] == '\\' && quoted) ++length;
  }
  if (quoted) throw Error("a quote is not closed");
  return length;
}

}  // namespace

ScriptWords::ScriptWords(std::string_view line) {
  if (!IsValidUtf8(line)) throw Error("the line is not UTF-8");
  // A `#` starts a comment only where a word would start: `a#b` is one word.
  for (size_t start; (start = line.find_first_not_of(kBlanks)) != line.npos && line[start] != '#';) {
    line.remove_prefix(start);
    words_.push_back(line.substr(0, WordLength(line)));
    line.remove_prefix(words_.back().size());
  }
}

std::string_view ScriptWords::Take(std::string_view expected) {
  if (words_.empty()) throw Error("expected {}", expected);
  const std::string_view word = words_.front();
  words_.erase(words_.begin());
  return word;
}

std::string_view ScriptWords::TakeOneOf(std::initializer_list<std::string_view> choices) {
  std::string expected;
  for (const std::string_view& choice : choices) {
    if (!expected.empty()) expected += &choice == choices.end() - 1 ? " or " : ", ";
    expected += choice;
  }
  const std::string_view word = Take(expected);
  const auto found = std::ranges::find(choices, word);
  if (found == choices.end()) throw Error("expected {}, not \"{}\"{}", expected, word, DidYouMean(word, choices));
  return word;
}

int ScriptWords::TakeInt(std::string_view expected, int min, int max) {
  const std::string_view word = Take(expected);
  const std::optional<int> number = ParseInt(word);
  if (!number || *number < min || *number > max) {
    throw Error("expected {} from {} to {}, not \"{}\"", expected, min, max, word);
  }
  return *number;
}

float ScriptWords::TakeFloat(std::string_view expected) {
  const std::string_view word = Take(expected);
  const std::optional<float> number = ParseFloat(word);
  // Written as a negation so that NaN, for which `<=` is false, is rejected too.
  if (!number || !(std::abs(*number) <= kMaxMagnitude)) throw Error("expected {}, not \"{}\"", expected, word);
  return *number;
}

Vector2 ScriptWords::TakePoint() { return {TakeFloat("x in pixels"), TakeFloat("y in pixels")}; }

std::string_view ScriptWords::TakeRest(std::string_view expected) {
  if (words_.empty()) throw Error("expected {}", expected);
  // The words left are neighbours in one text and in order, so this span also brings back the
  // blanks between them.
  const std::string_view rest(words_.front().begin(), words_.back().end());
  words_.clear();
  return rest;
}

std::string ScriptWords::TakeText(std::string_view expected) {
  // Checked first, since `TakeRest` empties the list.
  const bool isQuoted = words_.size() == 1 && words_[0].starts_with('"');
  const std::string_view text = TakeRest(expected);
  return isQuoted ? Json::Parse(text).AsString() : std::string(text);
}

ScriptWords ScriptWords::SplitAt(size_t index) {
  ScriptWords rest;
  // `index` may equal the count, which leaves the new object empty, but must not exceed it.
  rest.words_.assign(words_.begin() + index, words_.end());
  words_.resize(index);
  return rest;
}

void ScriptWords::ExpectEnd() const {
  if (!words_.empty()) throw Error("expected the end of the line, not \"{}\"", words_.front());
}

}  // namespace quorvel
