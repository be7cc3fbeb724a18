#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

/// A JSON value whose objects keep their order and whose floats survive being written and read. Asking for another
/// kind than it holds throws `Error`.
class Json {
public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  static constexpr int kMaxDepth = 200;

  Json() = default;
  Json(bool value) : kind_(Kind::Bool), number_(value) {}
  Json(int value) : Json(static_cast<double>(value)) {}
  Json(float value) : kind_(Kind::Number), isSingle_(true), single_(value), number_(value) {}
  Json(double value);
  Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object();

  /// Throws `Error`, with line and column where the text is broken.
  static Json Parse(std::string_view text);
  /// Throws `Error`, with line and column, where the text nests more than `kMaxDepth` deep; for readers that recurse.
  static void CheckNesting(std::string_view text);

  /// Compact text. Infinities and not-a-number become the strings "Infinity", "-Infinity" and "NaN".
  std::string Dump() const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  bool AsBool() const;
  double AsDouble() const;  ///< Also reads the three strings that `Dump` writes.
  float AsFloat() const;    ///< The same; refuses a number too large for a float.
  std::int64_t AsInteger(std::int64_t min = INT32_MIN, std::int64_t max = INT32_MAX) const;
  const std::string& AsString() const;
  const std::vector<Json>& Items() const;
  /// The values of an object, each knowing its `Key`.
  const std::vector<Json>& Members() const;
  const std::string& Key() const { return key_; }

  /// The member of that name; null when there is none or this is no object.
  const Json* Find(std::string_view key) const;

  void Add(Json item);
  void Add(std::string_view key, Json member);
  /// Makes room for that many items or members, for a writer that knows how many it will add.
  void Reserve(size_t count) { children_.reserve(count); }

  /// Throws the error that says that `expected` ("a number") was wanted in place of this value.
  [[noreturn]] void Refuse(std::string_view expected) const;

private:
  friend class JsonBuilder;
  void DumpTo(std::string& out) const;

  Kind kind_ = Kind::Null;
  bool isSingle_ = false;
  float single_ = 0;  // Rounded once from the digits: going through a double is wrong for a few floats.
  double number_ = 0;
  std::string key_;
  std::string text_;
  std::vector<Json> children_;
};

}  // namespace quorvel
