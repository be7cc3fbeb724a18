/*
 * Turns values into JSON and back, with the `Coding` specialization picked from the C++ type.
 * Lists, optionals, maps and records hand each part on through `reader.Read`, `ToJson`,
 * `CopyValue` or `VisitHandles`, so nested types are handled by recursion. `Copy` and `Visit` are
 * optional members: plain values, integers and enumerations have neither. Reading fills an
 * existing value in place, so what it held before matters wherever a coding does not clear it
 * first.
 */
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/shapes.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/layers.h"
#include "engine/scene/type_info.h"

namespace quorvel {

template <class T>
concept PlainValue = AnyVector<T> || std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> ||
    std::is_same_v<T, Rect> || std::is_same_v<T, LayerMask> || std::is_same_v<T, Json>;

template <PlainValue T>
struct Coding<T> {
  static void Read(T& value, const Json& json, Reader& reader);
  static Json Write(const T& value, Dialect dialect);
  static std::string Name();
};

// `bool` is integral as well, and is already a `PlainValue`. Were it not excluded, both
// specializations would match it and the choice would be ambiguous.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Coding<T> {
  static void Read(T& value, const Json& json, Reader&) {
    // The upper limit has to fit a signed 64-bit number, so that of `std::uint64_t` is cut to
    // `INT64_MAX`. A `std::uint8_t` accepts 0 to 255.
    constexpr std::int64_t max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), max));
  }
  static Json Write(T value, Dialect) { return static_cast<double>(value); }
  static std::string Name() { return "integer"; }
};

namespace detail {
int ReadEnum(const Json& json, std::span<const EnumMember> members, const std::type_info& id);
Json WriteEnum(int value, std::span<const EnumMember> members, Dialect dialect);
std::string ListEnum(std::span<const EnumMember> members);
Json WriteReference(Object* object, Dialect dialect);
/// The key of a JSON member as the value it spells: a whole number where it is one, else the text.
Json KeyAsNumberOrText(const std::string& key);
}  // namespace detail

template <class T>
requires std::is_enum_v<T>
struct Coding<T> {
  static void Read(T& value, const Json& json, Reader&) {
    value = static_cast<T>(detail::ReadEnum(json, EnumMembers<T>(), typeid(T)));
  }
  static Json Write(T value, Dialect dialect) {
    return detail::WriteEnum(static_cast<int>(value), EnumMembers<T>(), dialect);
  }
  static std::string Name() { return detail::ListEnum(EnumMembers<T>()); }
};

/// Written as an asset's resource path. Anything else is its name in content, and nothing in a record.
template <class T>
struct Coding<Handle<T>> {
  static void Read(ObjectHandle& value, const Json& json, Reader& reader) {
    value = reader.ReadReference(json, kindOf<T>);
  }
  static Json Write(const ObjectHandle& value, Dialect dialect) {
    return detail::WriteReference(value.GetObject(), dialect);
  }
  // The visitor gets the handle itself by reference. This is where the recursion of `VisitHandles`
  // through lists, maps and records ends.
  static void Visit(ObjectHandle& value, HandleVisitor visitor) { visitor(value); }
  static std::string Name() { return kindOf<T>.Name(); }
};

/// What `std::vector` and `std::array` share. An array may be written with fewer items than it has.
template <class List>
struct ListCoding {
  using Item = typename List::value_type;

  // A vector ends up with exactly the items of the JSON. An array keeps what it held past them:
  // two items read into an array of four change `list[0]` and `list[1]` and leave the other two
  // alone.
  static void Read(List& list, const Json& json, Reader& reader) {
    const std::vector<Json>& items = json.Items();
    Reset(list, items.size());
    for (size_t i = 0; i < items.size(); ++i) reader.At(i, [&] { reader.Read(list[i], items[i]); });
  }
  static Json Write(const List& list, Dialect dialect) {
    Json json = Json::Array();
    json.Reserve(list.size());
    for (const Item& item : list) json.Add(ToJson(item, dialect));
    return json;
  }
  static void Copy(List& to, const List& from) {
    // Items whose coding has a `Copy` of its own, such as records, must go through it one by one,
    // since assigning the list would also carry over fields that are not described. All other
    // lists are simply assigned.
    if constexpr (requires { Coding<Item>::Copy(to[0], from[0]); }) {
      Reset(to, from.size());
      for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i]);
    } else {
      to = from;
    }
  }
  static void Visit(List& list, HandleVisitor visitor) {
    for (Item& item : list) VisitHandles(item, visitor);
  }
  static std::string Name() { return "list of " + Coding<Item>::Name(); }

private:
  static void Reset(List& list, size_t size) {
    if constexpr (requires { list.resize(size); }) {
      // `resize` alone would keep the old items, and a field absent from the JSON could then show
      // its former value. After `clear`, each item starts from its default.
      list.clear();
      // An array cannot be resized, so only its capacity is checked, before any item is touched.
      // Reading five items into an array of four raises the error.
      list.resize(size);
    } else if (size > list.size()) {
      throw Error("expected at most {} items, found {}", list.size(), size);
    }
  }
};

template <class T>
struct Coding<std::vector<T>> : ListCoding<std::vector<T>> {};

template <class T, size_t size>
struct Coding<std::array<T, size>> : ListCoding<std::array<T, size>> {};

// `list[i]` of a `std::vector<bool>` is a proxy object and not a `bool&`, so the item-by-item
// reading of `ListCoding` cannot work on it.
template <>
struct Coding<std::vector<bool>> {
  static void Read(std::vector<bool>& list, const Json& json, Reader& reader);
  static Json Write(const std::vector<bool>& list, Dialect dialect);
  static std::string Name() { return "list of bool"; }
};

template <class T>
struct Coding<std::optional<T>> {
  using Item = T;

  static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
    if (json.IsNull()) return value.reset();
    // `emplace` replaces a value already there with a default one, so nothing of the old value
    // shows through where the JSON leaves a field out.
    reader.Read(value.emplace(), json);
  }
  static Json Write(const std::optional<T>& value, Dialect dialect) { return value ? ToJson(*value, dialect) : Json(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from) {
    if (!from) return to.reset();
    // As in `Read`, the target starts from a default value, so fields that are not described get
    // their defaults rather than those of either side.
    CopyValue(to.emplace(), *from);
  }
  static void Visit(std::optional<T>& value, HandleVisitor visitor) {
    if (value) VisitHandles(*value, visitor);
  }
  static std::string Name() { return "optional " + Coding<T>::Name(); }
};

/// A map as a JSON object. Its keys are texts, integers or enumerations.
template <class Map>
struct MapCoding {
  using Key = typename Map::key_type;
  using Item = typename Map::mapped_type;

  static void Read(Map& map, const Json& json, Reader& reader) {
    map.clear();
    for (const Json& member : json.Members()) {
      reader.At(member.Key(), [&] {
        // JSON member names are text, but the codings of integer keys need a number. Only a map
        // with text keys takes the name as it stands: there "12" stays a text, while for an
        // integer key it becomes the number 12.
        Key key{};
        reader.Read(key,
                    std::is_same_v<Key, std::string> ? Json(member.Key()) : detail::KeyAsNumberOrText(member.Key()));
        // If two names give the same key, the later member is read over the item of the earlier
        // one.
        reader.Read(map[key], member);
      });
    }
  }
  static Json Write(const Map& map, Dialect dialect) {
    Json json = Json::Object();
    for (const auto& [key, value] : map) {
      // The key goes through its own coding, so enumerations follow the dialect here too. A key
      // that does not come out as text is named by its JSON text, which `KeyAsNumberOrText` turns
      // back on reading.
      const Json name = ToJson(key, dialect);
      json.Add(name.IsString() ? name.AsString() : name.Dump(), ToJson(value, dialect));
    }
    return json;
  }
  static void Copy(Map& to, const Map& from) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value);
  }
  static void Visit(Map& map, HandleVisitor visitor) {
    // Only the mapped values are visited; the keys are never shown to the visitor.
    for (auto& entry : map) VisitHandles(entry.second, visitor);
  }
  static std::string Name() { return "dictionary of " + Coding<Item>::Name(); }
};

template <class Key, class Value, class Compare>
struct Coding<std::map<Key, Value, Compare>> : MapCoding<std::map<Key, Value, Compare>> {};

// A `Describe` inherited from a base that takes `TypeBuilder<Base>&` does not count, because
// `TypeBuilder<T>&` does not convert to it. A derived record needs its own.
template <class T>
concept DescribesItself = requires(TypeBuilder<T>& type) {
  T::Describe(type);
};

/// A record: a plain struct with a `Describe` function. Only its described fields are copied.
template <class T>
requires(DescribesItself<T> && !std::is_base_of_v<Object, T>) struct Coding<T> {
  // Built on the first call and kept for the rest of the run, so references to it stay valid.
  // Reading, writing, copying and visiting all work from this one description.
  static const Description& Described() {
    static const Description description = [] {
      Description result{Name()};
      TypeBuilder<T> builder(result);
      T::Describe(builder);
      return result;
    }();
    return description;
  }
  static void Read(T& value, const Json& json, Reader& reader) { reader.ReadDescribed(Described(), &value, json); }
  static Json Write(const T& value, Dialect dialect) { return Described().Write(&value, dialect); }
  static void Copy(T& to, const T& from) { Described().Copy(&to, &from); }
  static void Visit(T& value, HandleVisitor visitor) { Described().Visit(&value, visitor); }
  static std::string Name() {
    if constexpr (requires { T::RecordName(); }) {
      return T::RecordName();  // A template's own, in place of its arguments' C++ names.
    } else {
      return RecordName(typeid(T));
    }
  }
};

}  // namespace quorvel
