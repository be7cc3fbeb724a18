/*
 * Turns plain values, enumerations and references into JSON and back. The reading side picks an
 * overload by type and accepts several spellings of one value, whereas the writing side settles on
 * one for each dialect. Vectors, colours, rotations and rectangles share one path, which sees them
 * as a list of named floats.
 */
#include "engine/scene/codings.h"

#include <charconv>

#include "engine/base/suggest.h"
#include "engine/scene/asset.h"

namespace quorvel {
namespace {

/// The floats that a vector, colour, rotation or rectangle is made of.
struct Channel {
  std::string_view name;
  // Points into the value that was passed to Channels, so a channel must not outlive it.
  float* value;
};

// The order in these lists is the order of the numbers in the array form, so changing it changes
// what existing content means.
std::array<Channel, 2> Channels(Vector2& v) { return {{{"x", &v.x}, {"y", &v.y}}}; }
std::array<Channel, 3> Channels(Vector3& v) { return {{{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}}; }
std::array<Channel, 4> Channels(Vector4& v) { return {{{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}}; }
std::array<Channel, 4> Channels(Quaternion& q) { return {{{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}}}; }
std::array<Channel, 4> Channels(Color& c) { return {{{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}}; }
std::array<Channel, 4> Channels(Rect& r) {
  return {{{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}};
}

// An object may be partial: {"y": 2} sets y and leaves the other channels as they were. An array
// must have exactly one number for each channel.
void ReadChannels(std::span<const Channel> channels, const Json& json, Reader& reader) {
  if (json.IsObject()) {
    std::vector<std::string_view> names;
    for (const Json& member : json.Members()) {
      const auto found =
          std::find_if(channels.begin(), channels.end(), [&](auto& c) { return c.name == member.Key(); });
      if (found != channels.end()) {
        *found->value = member.AsFloat();
      } else if (reader.dialect == Dialect::Content) {
        for (const Channel& channel : channels) names.push_back(channel.name);
        throw Error("there is no field \"{}\" here{}", member.Key(), DidYouMean(member.Key(), names));
      }
    }
    return;
  }
  if (!json.IsArray()) json.Refuse(fmt::format("an array of {} numbers", channels.size()));
  if (json.Items().size() != channels.size()) {
    throw Error("expected {} numbers, found {}", channels.size(), json.Items().size());
  }
  for (size_t i = 0; i < channels.size(); ++i) *channels[i].value = json.Items()[i].AsFloat();
}

void ReadPlain(bool& value, const Json& json, Reader&) { value = json.AsBool(); }
void ReadPlain(float& value, const Json& json, Reader&) { value = json.AsFloat(); }
void ReadPlain(double& value, const Json& json, Reader&) { value = json.AsDouble(); }
void ReadPlain(std::string& value, const Json& json, Reader&) { value = json.IsNull() ? "" : json.AsString(); }
void ReadPlain(Json& value, const Json& json, Reader&) { value = json; }

// Serves the types that have no overload of their own, by way of Channels.
template <class T>
void ReadPlain(T& value, const Json& json, Reader& reader) {
  ReadChannels(Channels(value), json, reader);
}

// An object holds the four raw components, but an array holds three Euler angles in degrees, so
// [0, 90, 0] is a quarter turn about y.
void ReadPlain(Quaternion& value, const Json& json, Reader& reader) {
  if (json.IsObject()) return ReadChannels(Channels(value), json, reader);
  Vector3 degrees;
  ReadPlain(degrees, json, reader);
  value = Euler(degrees);
}

void ReadPlain(Color& value, const Json& json, Reader& reader) {
  if (json.IsString()) {
    const std::optional<Color> color = Color::FromHex(json.AsString());
    if (!color) json.Refuse("a colour such as \"#ff8800\"");
    value = *color;
    return;
  }
  const auto channels = Channels(value);
  // Three numbers leave out alpha, which becomes 1 whatever it was before: [1, 0.5, 0] is opaque.
  // For an array of any other length all four channels are passed on, so the error for two numbers
  // says that 4 were expected. An object without "a" keeps the old alpha.
  const bool opaque = json.IsArray() && json.Items().size() == 3;
  if (opaque) value.a = 1;
  ReadChannels(std::span(channels).first(opaque ? 3 : 4), json, reader);
}

void ReadPlain(LayerMask& mask, const Json& json, Reader&) {
  if (json.IsString()) {
    mask = LayerMask::Of(ReadLayer(json));
    return;
  }
  if (!json.IsArray()) {
    // The range spans signed and unsigned 32-bit numbers, so -1 and 4294967295 both mean a mask
    // with every bit set.
    mask = static_cast<int>(json.AsInteger(INT32_MIN, UINT32_MAX));
    return;
  }
  // Starts from nothing, so the layers listed replace the old mask and an empty array gives an
  // empty one.
  mask = 0;
  for (const Json& layer : json.Items()) mask.value |= LayerMask::Of(ReadLayer(layer)).value;
}

template <PlainValue T>
Json WritePlain(const T& value, [[maybe_unused]] Dialect dialect) {
  // A mask is written as its number in both dialects; names are only accepted on reading.
  if constexpr (std::is_same_v<T, LayerMask>) {
    return value.value;
  } else if constexpr (std::is_constructible_v<Json, T>) {
    return value;
  } else {
    if constexpr (std::is_same_v<T, Quaternion>) {
      // Content gets the three angles that the array form reads back. A record falls through and
      // keeps the four components, with no conversion to angles.
      if (dialect == Dialect::Content) return ToJson(EulerAngles(value), dialect);
    }
    // Channels takes a reference that it can write through, and the value is const, hence the
    // copy.
    T copy = value;
    Json json = dialect == Dialect::Content ? Json::Array() : Json::Object();
    json.Reserve(Channels(copy).size());
    for (const Channel& channel : Channels(copy)) json.Add(channel.name, *channel.value);
    return json;
  }
}

template <PlainValue T>
std::string PlainName() {
  if constexpr (AnyVector<T>) return fmt::format("Vector{}", T::length());
  // Both float and double are called a number, since whoever writes the JSON sees no difference.
  if (std::is_floating_point_v<T>) return "number";
  if (std::is_same_v<T, std::string>) return "text";
  if (std::is_same_v<T, Quaternion>) return "rotation";
  if (std::is_same_v<T, Json>) return "any value";
  return PlainTypeName(typeid(T));
}

}  // namespace

// Each plain value's members are specialised one by one: clang cannot define those of a constrained partial
// specialization out of line.
#define QUORVEL_PLAIN_CODING(T)                                      \
  template <>                                                        \
  void Coding<T>::Read(T& value, const Json& json, Reader& reader) { \
    ReadPlain(value, json, reader);                                  \
  }                                                                  \
  template <>                                                        \
  Json Coding<T>::Write(const T& value, Dialect dialect) {           \
    return WritePlain(value, dialect);                               \
  }                                                                  \
  template <>                                                        \
  std::string Coding<T>::Name() {                                    \
    return PlainName<T>();                                           \
  }

// A type in this list needs a ReadPlain overload of its own or a Channels function for the
// template to use.
QUORVEL_PLAIN_CODING(bool)
QUORVEL_PLAIN_CODING(float)
QUORVEL_PLAIN_CODING(double)
QUORVEL_PLAIN_CODING(std::string)
QUORVEL_PLAIN_CODING(Vector2)
QUORVEL_PLAIN_CODING(Vector3)
QUORVEL_PLAIN_CODING(Vector4)
QUORVEL_PLAIN_CODING(Quaternion)
QUORVEL_PLAIN_CODING(Color)
QUORVEL_PLAIN_CODING(Rect)
QUORVEL_PLAIN_CODING(LayerMask)
QUORVEL_PLAIN_CODING(Json)
#undef QUORVEL_PLAIN_CODING

void Coding<std::vector<bool>>::Read(std::vector<bool>& list, const Json& json, Reader&) {
  list.clear();
  // The elements of this vector are packed bits, to which no bool reference can be bound, so they
  // are set by value.
  for (const Json& item : json.Items()) list.push_back(item.AsBool());
}

Json Coding<std::vector<bool>>::Write(const std::vector<bool>& list, Dialect) {
  Json json = Json::Array();
  for (const bool item : list) json.Add(item);
  return json;
}

namespace detail {

// Names and numbers are accepted in either dialect. Where two members share a value, the number
// gives the same result for both.
int ReadEnum(const Json& json, std::span<const EnumMember> members, const std::type_info& id) {
  if (!json.IsString() && !json.IsNumber()) json.Refuse(fmt::format("a member of {}", PlainTypeName(id)));
  for (const EnumMember& member : members) {
    // Compared as a double, so 1.5 matches no member instead of being cut down to 1.
    if (json.IsString() ? member.name == json.AsString() : member.value == json.AsDouble()) return member.value;
  }
  std::vector<std::string_view> names;
  for (const EnumMember& member : members) names.push_back(member.name);
  throw Error("{} has no member {}{}", PlainTypeName(id), json.Dump(),
              json.IsString() ? DidYouMean(json.AsString(), names) : "");
}

// Where members share a value, content gets the name of the first. A value that no member has is
// written as a number even in content.
Json WriteEnum(int value, std::span<const EnumMember> members, Dialect dialect) {
  for (const EnumMember& member : members) {
    if (dialect == Dialect::Content && member.value == value) return member.name;
  }
  return value;
}

std::string ListEnum(std::span<const EnumMember> members) {
  std::string text = "one of";
  // The first member is told by its address and gets no comma, which makes "one of A, B, C".
  for (const EnumMember& member : members) text += fmt::format("{} {}", &member == &members[0] ? "" : ",", member.name);
  return text;
}

// An asset with a path is written as that path in both dialects. For other objects, content shows
// the name while a record gets an empty value, as it does for no object at all.
Json WriteReference(Object* object, Dialect dialect) {
  if (!object) return {};
  if (const Asset* asset = As<Asset>(*object); asset && !asset->resourcePath.empty()) return asset->resourcePath;
  return dialect == Dialect::Content ? Json(object->Name()) : Json();
}

// The whole text must be a number that fits an int: "12" becomes 12, but "12a", an empty key and
// "99999999999" stay text.
Json KeyAsNumberOrText(const std::string& key) {
  int number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  return error == std::errc() && end == key.data() + key.size() ? Json(number) : Json(key);
}

}  // namespace detail
}  // namespace quorvel
