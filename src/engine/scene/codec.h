#pragma once

#include <initializer_list>
#include <string>

#include "engine/base/function_ref.h"
#include "engine/base/json.h"
#include "engine/scene/handle.h"

namespace quorvel {

struct Description;
class Reader;

/// The two ways in which values are written as JSON.
enum class Dialect {
  Content,  ///< By hand: `[x, y, z]`, enumerations by name, short forms; an unknown field is a mistake.
  Record,   ///< In saves: `{"x": ...}`, enumerations by number; an unknown field is ignored.
};

using HandleVisitor = FunctionRef<void(ObjectHandle&)>;

/// How values of a type are read and written. codings.h covers the usual types; a specialisation gives
///
///     static void Read(T&, const Json&, Reader&);  // Throws Error.
///     static Json Write(const T&, Dialect);
///     static std::string Name();
///     static void Copy(T& to, const T& from);      // Only where assignment will not do.
///     static void Visit(T&, HandleVisitor);        // Only where it holds handles.
template <class T>
struct Coding;

template <class T>
concept Codable = requires {
  Coding<T>::Name();
};

template <class T>
void CopyValue(T& to, const T& from) {
  if constexpr (requires { Coding<T>::Copy(to, from); }) {
    Coding<T>::Copy(to, from);
  } else {
    to = from;
  }
}

template <class T>
concept HoldsHandles = requires(T& value, HandleVisitor visitor) {
  Coding<T>::Visit(value, visitor);
};

template <class T>
void VisitHandles([[maybe_unused]] T& value, [[maybe_unused]] HandleVisitor visitor) {
  if constexpr (HoldsHandles<T>) Coding<T>::Visit(value, visitor);
}

/// A `Coding` with its type erased. Its address stands for the type: `field.codec == &kCodec<float>`.
struct Codec {
  void (*read)(void* value, const Json&, Reader&);
  Json (*write)(const void* value, Dialect);
  void (*copy)(void* to, const void* from);
  void (*visit)(void* value, HandleVisitor);  ///< Null when the type holds no handles.
  void* (*create)();
  void (*destroy)(void* value);
  std::string (*name)();
  const Description& (*describe)();  ///< Null unless the type is a record.
  const Codec& (*item)();            ///< Null unless the type is a list, a dictionary or an optional value.
};

template <class T>
const Codec& CodecOf();

template <class T>
constexpr Codec MakeCodec() {
  static_assert(Codable<T>, "a field's type needs a Describe function of its own, or a Coding");
  Codec codec{
      .read = [](void* value, const Json& json,
                 Reader& reader) { Coding<T>::Read(*static_cast<T*>(value), json, reader); },
      .write = [](const void* value,
                  Dialect dialect) { return Coding<T>::Write(*static_cast<const T*>(value), dialect); },
      .copy = [](void* to, const void* from) { CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from)); },
      .create = []() -> void* { return new T(); },
      .destroy = [](void* value) { delete static_cast<T*>(value); },
      .name = &Coding<T>::Name,
  };
  if constexpr (HoldsHandles<T>) {
    codec.visit = [](void* value, HandleVisitor visitor) { Coding<T>::Visit(*static_cast<T*>(value), visitor); };
  }
  if constexpr (requires { &Coding<T>::Described; }) codec.describe = &Coding<T>::Described;
  if constexpr (requires { typename Coding<T>::Item; }) codec.item = &CodecOf<typename Coding<T>::Item>;
  return codec;
}

template <class T>
inline constexpr Codec kCodec = MakeCodec<T>();

template <class T>
const Codec& CodecOf() {
  return kCodec<T>;
}

template <class T>
Json ToJson(const T& value, Dialect dialect) {
  return Coding<T>::Write(value, dialect);
}

/// Reads JSON into values, and knows the place that it has reached for the sake of error messages.
class Reader {
public:
  explicit Reader(Dialect dialect) : dialect(dialect) {}
  virtual ~Reader() = default;

  template <class T>
  void Read(T& value, const Json& json) {
    Coding<T>::Read(value, json, *this);
  }

  /// Reads the member `key` of `object`, and tells whether there was one.
  template <class T>
  bool ReadMember(T& value, const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    if (member) At(key, [&] { Read(value, *member); });
    return member != nullptr;
  }

  /// Reads a record's long form, less the members that a short form has taken for itself.
  template <class T>
  void ReadFields(T& record, const Json& object, std::initializer_list<std::string_view> except = {}) {
    ReadFields(Coding<T>::Described(), &record, object, except);
  }
  void ReadFields(const Description& description, void* instance, const Json& object,
                  std::initializer_list<std::string_view> except = {});

  /// Tries the short form first.
  void ReadDescribed(const Description& description, void* instance, const Json& json,
                     std::initializer_list<std::string_view> except = {});

  /// Throws unless `object` has no other members than these. `what` is how the message calls it.
  static void RequireOnly(const Json& object, std::string_view what, std::initializer_list<std::string_view> keys);

  /// While a content file is read the result may be a placeholder: store it, and use it from `OnLoaded` on.
  virtual ObjectHandle ReadReference(const Json& json, Kind& kind);

  /// Runs `read` one step further in. After an error the place stays where it was thrown.
  void At(std::string_view key, FunctionRef<void()> read);
  void At(size_t index, FunctionRef<void()> read);
  /// As in "objects[4].components[1]".
  const std::string& Place() const { return place_; }

  const Dialect dialect;

private:
  std::string place_;
};

}  // namespace quorvel
