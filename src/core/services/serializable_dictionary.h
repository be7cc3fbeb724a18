/*
 * Stores key and value pairs in one vector and converts them to and from JSON. Lookup and removal
 * compare keys one by one, so a key needs only equality, and insertion goes through the lookup to
 * keep keys unique. The coding picks its JSON shape by dialect and leaves the content shape to
 * `MapCoding`.
 */
#pragma once

#include "engine/scene/describe.h"

namespace quorvel {

/// A small dictionary that keeps the order in which its keys came. Adding a key moves the values. In content it is an
/// object; in a record it is `{"keys": [...], "values": [...]}`.
template <class Key, class Value>
class SerializableDictionaryBase {
public:
  using key_type = Key;
  using mapped_type = Value;

  /// Null for an absent key.
  const Value* Find(const Key& key) const {
    const auto found = std::find_if(begin(), end(), [&](const auto& entry) { return entry.first == key; });
    return found != end() ? &found->second : nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }

  /// Adds the key if it is absent.
  Value& operator[](const Key& key) {
    Value* found = Find(key);
    return found ? *found : entries_.emplace_back(key, Value()).second;
  }
  bool Remove(const Key& key) {
    return std::erase_if(entries_, [&](const auto& entry) { return entry.first == key; }) > 0;
  }
  int Count() const { return static_cast<int>(entries_.size()); }

  void clear() { entries_.clear(); }
  // Callers can write through these iterators; changing a key this way skips the uniqueness check.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

private:
  std::vector<std::pair<Key, Value>> entries_;
};

template <class Key, class Value>
struct Coding<SerializableDictionaryBase<Key, Value>> : MapCoding<SerializableDictionaryBase<Key, Value>> {
  using Dictionary = SerializableDictionaryBase<Key, Value>;

  static void Read(Dictionary& dictionary, const Json& json, Reader& reader) {
    // Content may use the record shape too: an object with both members is read as parallel
    // arrays, not as two entries.
    const bool isParallel = reader.dialect == Dialect::Record || (json.Find("keys") && json.Find("values"));
    if (!isParallel) return MapCoding<Dictionary>::Read(dictionary, json, reader);

    if (!json.IsObject()) json.Refuse("an object with \"keys\" and \"values\"");
    std::vector<Key> keys;
    std::vector<Value> values;
    // Both lists are read before the dictionary is touched, so giving up here leaves its old
    // entries in place.
    if (!reader.ReadMember(keys, json, "keys") || !reader.ReadMember(values, json, "values")) return;
    // The key count decides: keys a, b with the single value 1 give a=1 and a default b, while
    // surplus values are dropped.
    values.resize(keys.size());
    dictionary.clear();
    // A repeated key keeps its first place and takes the last value: keys a, a with 1, 2 give one
    // entry, a=2.
    for (size_t i = 0; i < keys.size(); ++i) dictionary[keys[i]] = std::move(values[i]);
  }

  static Json Write(const Dictionary& dictionary, Dialect dialect) {
    if (dialect == Dialect::Content) return MapCoding<Dictionary>::Write(dictionary, dialect);
    Json keys = Json::Array(), values = Json::Array(), json = Json::Object();
    for (const auto& [key, value] : dictionary) {
      keys.Add(ToJson(key, dialect));
      values.Add(ToJson(value, dialect));
    }
    json.Add("keys", std::move(keys));
    json.Add("values", std::move(values));
    return json;
  }
};

}  // namespace quorvel
