#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/graphics/sprite.h"
#include "engine/scene/game_object.h"

namespace quorvel {

enum class DataType { Null, String, Number, Bool, Color, Vector2, Vector3, Texture2D, Sprite, GameObject };

/// As authors know it: "Game Object".
std::string_view DisplayName(DataType type);

/// What variables hold and pass on: a value of one of the kinds of `DataType`, or none. An empty reference is none.
class AnyValue {
public:
  AnyValue() = default;
  AnyValue(std::string text) : held_(std::move(text)) {}
  AnyValue(const char* text) : held_(std::string(text)) {}
  AnyValue(float number) : held_(number) {}
  AnyValue(int number) : held_(static_cast<float>(number)) {}
  AnyValue(std::same_as<bool> auto flag) : held_(flag) {}
  AnyValue(const Color& color) : held_(color) {}
  AnyValue(const Vector2& vector) : held_(vector) {}
  AnyValue(const Vector3& vector) : held_(vector) {}
  AnyValue(GameObject& object) : held_(Handle<GameObject>(object)) {}
  template <class T>
  AnyValue(Handle<T> reference) {
    if (reference) held_ = reference;
  }

  DataType Type() const { return static_cast<DataType>(held_.index()); }
  bool HasValue() const { return Type() != DataType::Null; }

  /// Null unless it is of exactly that kind.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&held_);
  }

  /// Zero, false or empty unless it is of exactly that kind.
  template <class T>
  T As() const {
    return If<T>() ? *If<T>() : T{};
  }
  Handle<GameObject> AsObject() const { return As<Handle<GameObject>>(); }

  /// Converts: no value is 0, a bool is 0 or 1, and a text is parsed. Nothing for what is no number.
  std::optional<float> ToNumber() const { return If<float>() ? *If<float>() : Convert(); }

  /// `absent` stands for no value; a reference reads as its target's name.
  std::string ToString(std::string_view absent = "null") const;

  bool operator==(const AnyValue&) const = default;

private:
  std::optional<float> Convert() const;

  // In the order of DataType.
  std::variant<std::monostate, std::string, float, bool, Color, Vector2, Vector3, Handle<Texture2D>, Handle<Sprite>,
               Handle<GameObject>>
      held_;
};

}  // namespace quorvel
