/*
 * Fills described instances from JSON by matching members to fields and handing the values to the
 * fields' codecs, which may call back into the reader for nested records. The path to the current
 * value grows and shrinks along with this recursion, and the dialect decides whether a stray
 * member is an error.
 */
#include "engine/scene/codec.h"

#include <algorithm>

#include "engine/base/suggest.h"
#include "engine/scene/type_info.h"

namespace quorvel {

void Reader::At(std::string_view key, FunctionRef<void()> read) {
  const size_t length = place_.size();
  // The dot only separates: "name" at the top stays "name", but inside "objects[4]" it gives
  // "objects[4].name".
  if (length > 0) place_ += '.';
  place_ += key;
  read();
  place_.resize(length);
}

void Reader::At(size_t index, FunctionRef<void()> read) {
  const size_t length = place_.size();
  place_ += '[';
  place_ += std::to_string(index);
  place_ += ']';
  read();
  place_.resize(length);
}

// The base reader can resolve nothing, so only null passes, as an empty handle.
ObjectHandle Reader::ReadReference(const Json& json, Kind&) {
  if (!json.IsNull()) throw Error("a reference cannot be written here");
  return {};
}

void Reader::ReadDescribed(const Description& description, void* instance, const Json& json,
                           std::initializer_list<std::string_view> except) {
  if (dialect == Dialect::Content && description.shortForm && description.shortForm(instance, json, *this)) return;
  ReadFields(description, instance, json, except);
}

void Reader::ReadFields(const Description& description, void* instance, const Json& object,
                        std::initializer_list<std::string_view> except) {
  if (!object.IsObject()) object.Refuse(fmt::format("an object with the fields of {}", description.name));
  for (const Json& member : object.Members()) {
    if (std::find(except.begin(), except.end(), member.Key()) != except.end()) continue;
    const FieldInfo* field = description.FindField(member.Key());
    // A field with the Reading role is never written to: a record skips it, while content gets its
    // own message below.
    if (field && field->role != FieldInfo::Role::Reading) {
      At(member.Key(), [&] { field->Edit(instance, [&](void* value) { field->codec->read(value, member, *this); }); });
    } else if (dialect == Dialect::Content) {
      if (field) throw Error("\"{}\" of {} can only be read", member.Key(), description.name);
      std::vector<std::string_view> names = description.FieldNames();
      // The excepted keys are valid here too, so they belong among the suggestions.
      names.insert(names.end(), except);
      throw Error("{} has no field \"{}\"{}", description.name, member.Key(), DidYouMean(member.Key(), names));
    }
  }
}

// This check is strict in both dialects. It does not ask that the keys be present.
void Reader::RequireOnly(const Json& object, std::string_view what, std::initializer_list<std::string_view> keys) {
  for (const Json& member : object.Members()) {
    if (std::find(keys.begin(), keys.end(), member.Key()) != keys.end()) continue;
    throw Error("{} has no field \"{}\"{}", what, member.Key(), DidYouMean(member.Key(), keys));
  }
}

}  // namespace quorvel
