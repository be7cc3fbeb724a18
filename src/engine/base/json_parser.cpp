#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace quorvel {
namespace {

/// "line 3, column 7": where the byte at `offset` stands, counting from 1.
std::string Where(std::string_view text, size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const size_t line = 1 + std::count(before.begin(), before.end(), '\n');
  const size_t column = before.size() - (before.rfind('\n') + 1) + 1;
  return fmt::format("line {}, column {}", line, column);
}

}  // namespace

/// Builds a `Json` from the parser's events, which come without recursion however deep the text nests.
class JsonBuilder {
public:
  explicit JsonBuilder(std::string_view text) : text_(text) {}

  bool null() { return Put(); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(std::int64_t value) { return PutInteger(value); }
  bool number_unsigned(std::uint64_t value) { return PutInteger(value); }
  bool number_float(double value, const std::string& digits) {
    std::from_chars(digits.data(), digits.data() + digits.size(), Place(value).single_);
    return true;
  }
  bool string(std::string& value) { return Put(value); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Json::Object()); }
  bool start_array(size_t) { return Open(Json::Array()); }
  bool end_object() {
    RequireDistinctKeys(*open_.back());
    return Close();
  }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    key_ = name;
    return true;
  }

  bool parse_error(size_t position, const std::string&, const std::exception& error) {
    // The library's text leads with its own codes and ends with raw bytes of the input.
    std::string_view reason = error.what();
    const size_t dash = reason.find(" - ");
    reason.remove_prefix(dash != reason.npos ? dash + 3 : reason.find("] ") + 2);
    throw Error("{}: {}", Where(text_, position > 0 ? position - 1 : 0),
                reason.substr(0, reason.find("; last read")).substr(0, 120));
  }

  Json root;

private:
  template <class Integer>
  bool PutInteger(Integer value) {
    Place(static_cast<double>(value)).single_ = static_cast<float>(value);
    return true;
  }

  /// Made where it belongs, since a value that is moved there costs as much as one that is built.
  template <class... Value>
  Json& Place(Value&&... value) {
    if (open_.empty()) return root = Json(std::forward<Value>(value)...);
    Json& parent = *open_.back();
    Json& placed = parent.children_.emplace_back(std::forward<Value>(value)...);
    if (parent.IsObject()) placed.key_ = std::move(key_);
    return placed;
  }

  template <class... Value>
  bool Put(Value&&... value) {
    Place(std::forward<Value>(value)...);
    return true;
  }

  bool Open(Json value) {
    if (open_.size() >= Json::kMaxDepth) {
      Json::CheckNesting(text_);  // Which finds the place.
      throw Error("values nest more than {} deep", Json::kMaxDepth);
    }
    open_.push_back(&Place(std::move(value)));
    return true;
  }

  void RequireDistinctKeys(const Json& object) {
    keys_.clear();
    for (const Json& member : object.children_) keys_.push_back(member.key_);
    std::sort(keys_.begin(), keys_.end());
    const auto twice = std::adjacent_find(keys_.begin(), keys_.end());
    if (twice == keys_.end()) return;

    std::string place;
    for (size_t depth = 1; depth < open_.size(); ++depth) {
      const Json& parent = *open_[depth - 1];
      place += parent.IsArray() ? fmt::format("[{}]", parent.children_.size() - 1)
                                : fmt::format("{}{}", place.empty() ? "" : ".", open_[depth]->key_);
    }
    throw Error("{}{}\"{}\" is given twice", place, place.empty() ? "" : ": ", *twice);
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  std::string key_;
  std::vector<Json*> open_;
  std::vector<std::string_view> keys_;
};

void Json::CheckNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter == '"') {
      inString = !inString;
    } else if (inString) {
      if (letter == '\\') ++i;
    } else if (letter == '[' || letter == '{') {
      if (++depth > kMaxDepth) throw Error("{}: values nest more than {} deep", Where(text, i), kMaxDepth);
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
}

Json Json::Parse(std::string_view text) {
  // The parser takes a zero byte for the end of the text, and would not see what follows it.
  if (const size_t zero = text.find('\0'); zero != text.npos) throw Error("{}: a zero byte", Where(text, zero));
  JsonBuilder builder(text);
  nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
  return std::move(builder.root);
}

}  // namespace quorvel
