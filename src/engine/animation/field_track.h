#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/scene/type_info.h"

namespace quorvel {

/// A described field of some type, perhaps inside records, perhaps one number of a vector or a colour.
class FieldPath {
public:
  FieldPath() = default;
  /// `names` is as in "color.a". Throws `Error` when the type has no such field.
  FieldPath(const TypeInfo& type, std::string_view names);

  bool operator==(const FieldPath&) const = default;

  /// Numbers, vectors, colours and rotations, which can be blended. A rotation is its Euler angles.
  bool IsNumeric() const { return width_ > 0; }
  const Codec& ValueCodec() const { return *fields_.back()->codec; }

  Vector4 ReadNumbers(const Json& json, Reader& reader) const;
  Vector4 GetNumbers(Object& object) const;
  void SetNumbers(Object& object, const Vector4& numbers) const;
  /// `value` is of the field's own type.
  void SetValue(Object& object, const void* value) const;

private:
  void Edit(void* instance, size_t depth, FunctionRef<void(void*)> change) const;
  void Inspect(const void* instance, size_t depth, FunctionRef<void(const void*)> look) const;

  std::vector<const FieldInfo*> fields_;  ///< From the object inwards.
  int width_ = 0;                         ///< How many numbers the whole field has.
  int channel_ = -1;                      ///< The one of them that is meant, or -1 for all.
};

/// How a value travels to a key from the one before.
enum class KeyEase { Linear, Smooth, In, Out, Step };

/// The keys of one field of one object under the animator.
struct FieldTrack {
  struct Key {
    Vector4 numbers;
    std::shared_ptr<void> value;  ///< For a field that is not numeric.
    KeyEase ease = KeyEase::Linear;
  };

  std::string objectPath;  ///< Empty for the animator's own object.
  const TypeInfo* type = nullptr;
  std::string field;
  const Codec* codec = nullptr;
  std::vector<float> times;
  std::vector<Key> keys;

  FieldPose Sample(float time) const;
};

/// Written as `{"Path/To/Child:Type.field": [[time, value], [time, value, "Ease"]], "Type.field": constant}`.
struct FieldTracks {
  std::vector<FieldTrack> all;
  Json written;
};

template <>
struct Coding<FieldTracks> {
  static void Read(FieldTracks& tracks, const Json& json, Reader& reader);
  static Json Write(const FieldTracks& tracks, Dialect) { return tracks.written; }
  static void Visit(FieldTracks& tracks, HandleVisitor visitor);
  static std::string Name() { return "dictionary of keys, by \"Path:Type.field\""; }
};

/// Appends the time of a key as it is written, which may not be before the last one.
void ReadKeyTime(const Json& key, size_t maxItems, std::vector<float>& times);

}  // namespace quorvel
