#include "engine/base/json.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/error.h"

namespace quorvel {
namespace {

// Bytes from 0x80 up fail whether `char` is signed or not: as negative numbers at the first test,
// as positive ones at the last.
bool IsPlain(char c) { return c >= 0x20 && c != '"' && c != '\\' && static_cast<unsigned char>(c) < 0x80; }

void DumpString(std::string_view text, std::string& out) {
  out += '"';
  while (!text.empty()) {
    // Most texts are names and numbers, which go out as they are.
    const size_t plain = std::find_if_not(text.begin(), text.end(), IsPlain) - text.begin();
    out.append(text.substr(0, plain));
    text.remove_prefix(plain);
    if (text.empty()) break;
    const char c = text.front();
    utf8proc_ssize_t length = 1;
    if (c == '"' || c == '\\') {
      out += {'\\', c};
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
    } else {
      // A byte that starts no valid UTF-8 sequence is written as U+FFFD and skipped alone, so
      // reading picks up again at the very next byte.
      utf8proc_int32_t codePoint = 0;
      length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &codePoint);
      out += length > 0 ? text.substr(0, length) : "\uFFFD";
    }
    text.remove_prefix(length > 0 ? length : 1);
  }
  out += '"';
}

template <class Number>
void DumpNumber(Number value, std::string& out) {
  // JSON has no literals for these, so they go out as strings, which `AsDouble` turns back into
  // numbers.
  if (std::isnan(value)) {
    out += "\"NaN\"";
  } else if (std::isinf(value)) {
    out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  } else if (value == 0 && std::signbit(value)) {
    out += "-0.0";  // "-0" would read back as the integer 0.
  } else {
    char digits[32];
    // Whole numbers take the integer route because the shortest form of 100000 would be "1e+05".
    // The 1e15 limit also keeps the cast within 64 bits.
    const bool whole = std::abs(value) < 1e15 && value == std::trunc(value);
    out.append(digits, whole ? std::to_chars(digits, std::end(digits), static_cast<std::int64_t>(value)).ptr
                             : std::to_chars(digits, std::end(digits), value).ptr);
  }
}

}  // namespace

Json::Json(double value) : kind_(Kind::Number), single_(static_cast<float>(value)), number_(value) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
  Json json;
  json.kind_ = Kind::Array;
  json.children_ = std::move(items);
  return json;
}

Json Json::Object() {
  Json json;
  json.kind_ = Kind::Object;
  return json;
}

// Arrays and objects are only named, since dumping them could be long. For a text the limit of 40
// bytes includes its quotes and escapes.
void Json::Refuse(std::string_view expected) const {
  constexpr size_t kLongestShown = 40;
  std::string found = IsArray() ? "an array" : IsObject() ? "an object" : Dump();
  if (found.size() > kLongestShown) found = "a long text";
  throw Error("expected {}, found {}", expected, found);
}

bool Json::AsBool() const {
  if (!IsBool()) Refuse("true or false");
  return number_ != 0;
}

// `text_` is empty for the other kinds, so the comparisons need no check that this is a string.
double Json::AsDouble() const {
  if (IsNumber()) return number_;
  if (text_ == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text_ == "Infinity") return std::numeric_limits<double>::infinity();
  if (text_ == "-Infinity") return -std::numeric_limits<double>::infinity();
  Refuse("a number");
}

float Json::AsFloat() const {
  if (!IsNumber()) return static_cast<float>(AsDouble());
  // 1e39 is finite as a double but infinite as a float, and is refused. A value that was infinite
  // from the start passes.
  if (std::isinf(single_) && std::isfinite(number_)) Refuse("a number that a 32-bit float can hold");
  return single_;
}

std::int64_t Json::AsInteger(std::int64_t min, std::int64_t max) const {
  constexpr double kLargestExact = 9007199254740992.0;
  // Not-a-number stops here, as it is unequal even to itself. Infinity equals its own truncation
  // and is caught by the size test below.
  if (!IsNumber() || number_ != std::trunc(number_)) Refuse("a whole number");
  if (std::abs(number_) > kLargestExact || number_ < static_cast<double>(min) || number_ > static_cast<double>(max)) {
    Refuse(fmt::format("a whole number from {} to {}", min, max));
  }
  return static_cast<std::int64_t>(number_);
}

const std::string& Json::AsString() const {
  if (!IsString()) Refuse("a text");
  return text_;
}

const std::vector<Json>& Json::Items() const {
  if (!IsArray()) Refuse("an array");
  return children_;
}

const std::vector<Json>& Json::Members() const {
  if (!IsObject()) Refuse("an object");
  return children_;
}

// Searches in order, so the first of two equal keys wins. The pointer leads into `children_`, and
// a later `Add` may leave it dangling.
const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const Json& member : children_) {
    if (member.key_ == key) return &member;
  }
  return nullptr;
}

void Json::Add(Json item) { children_.push_back(std::move(item)); }

// Appends without looking for the key, so adding a name twice keeps both members.
void Json::Add(std::string_view key, Json member) { children_.emplace_back(std::move(member)).key_ = key; }

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  switch (kind_) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += AsBool() ? "true" : "false"; break;
    // A value made from a float is written with a float's digits: 0.1f gives 0.1, where its double
    // would give 0.10000000149011612.
    case Kind::Number: isSingle_ ? DumpNumber(single_, out) : DumpNumber(number_, out); break;
    case Kind::String: DumpString(text_, out); break;
    case Kind::Array:
    case Kind::Object:
      out += IsArray() ? '[' : '{';
      for (const Json& child : children_) {
        if (&child != &children_.front()) out += ',';
        if (IsObject()) {
          DumpString(child.key_, out);
          out += ':';
        }
        child.DumpTo(out);
      }
      out += IsArray() ? ']' : '}';
      break;
  }
}

}  // namespace quorvel
