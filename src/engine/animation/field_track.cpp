/*
 * Reads animated fields from JSON and samples their keys, and gets or sets such fields on objects.
 * ReadTrack resolves a written name to a FieldPath, whose codec decides how the keys are kept: as
 * up to four floats that can be blended, or as a whole value that is held until the next key.
 * FieldPath reaches a value by going through its chain of fields from the object inwards. The JSON
 * is kept beside the tracks, since writing gives it back unchanged.
 */
#include "engine/animation/field_track.h"

#include <cstring>

#include "engine/animation/keys.h"
#include "engine/base/suggest.h"
#include "engine/scene/codings.h"

namespace quorvel {
namespace {

// A rotation counts as three numbers, its Euler angles. The result 0 marks a type that cannot be
// blended.
int NumberCount(const Codec* codec) {
  if (codec == &kCodec<float>) return 1;
  if (codec == &kCodec<Vector2>) return 2;
  if (codec == &kCodec<Vector3> || codec == &kCodec<Quaternion>) return 3;
  return codec == &kCodec<Vector4> || codec == &kCodec<Color> || codec == &kCodec<Rect> ? 4 : 0;
}

Vector4 ToNumbers(const Codec* codec, const void* value) {
  if (codec == &kCodec<Quaternion>) return {EulerAngles(*static_cast<const Quaternion*>(value)), 0};
  float numbers[4] = {};
  std::memcpy(numbers, value, NumberCount(codec) * sizeof(float));
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FromNumbers(const Codec* codec, const Vector4& numbers, void* value) {
  if (codec == &kCodec<Quaternion>) {
    *static_cast<Quaternion*>(value) = Euler(Vector3(numbers));
  } else {
    std::memcpy(value, &numbers, NumberCount(codec) * sizeof(float));
  }
}

std::shared_ptr<void> ReadValue(const Codec& codec, const Json& json, Reader& reader) {
  // The pointer owns the value before it is filled, so a read that throws still destroys it.
  const std::shared_ptr<void> value(codec.create(), codec.destroy);
  codec.read(value.get(), json, reader);
  return value;
}

// Half way, In gives 0.25 and Out 0.75. Step stays at the earlier key until the next one is
// reached.
float Eased(KeyEase ease, float t) {
  switch (ease) {
    case KeyEase::Smooth: return SmoothStep(0, 1, t);
    case KeyEase::In: return t * t;
    case KeyEase::Out: return t * (2 - t);
    case KeyEase::Step: return 0;
    case KeyEase::Linear: break;
  }
  return t;
}

FieldTrack ReadTrack(std::string_view target, const Json& json, Reader& reader) {
  FieldTrack track;
  // Splits at the last colon, so the object path may contain others. The type then ends at the
  // first dot and the rest is the field path: "Arm/Hand:Type.color.a" gives "Arm/Hand", "Type" and
  // "color.a".
  if (const size_t colon = target.rfind(':'); colon != target.npos) {
    track.objectPath = target.substr(0, colon);
    target.remove_prefix(colon + 1);
  }
  const size_t dot = target.find('.');
  if (dot == target.npos) throw Error("expected \"Type.field\" or \"Path/To/Child:Type.field\"");
  track.type = &TypeInfo::Find(target.substr(0, dot));
  track.field = target.substr(dot + 1);
  const FieldPath path(*track.type, track.field);
  track.codec = &path.ValueCodec();

  const auto addKey = [&](const Json& value) -> FieldTrack::Key& {
    if (path.IsNumeric()) return track.keys.emplace_back(path.ReadNumbers(value, reader));
    return track.keys.emplace_back(Vector4(0), ReadValue(*track.codec, value, reader));
  };
  // An array counts as keys only if its first item is an array: [1, 2, 3] is a constant vector,
  // [[0, 1], [2, 5]] are two keys. A constant becomes a single key at time 0.
  if (!json.IsArray() || json.Items().empty() || !json.Items()[0].IsArray()) {
    track.times.push_back(0);
    addKey(json);
    return track;
  }
  for (const Json& key : json.Items()) {
    reader.At(track.keys.size(), [&] {
      // This comes first because it checks the number of items, on which the access to the second
      // one relies.
      ReadKeyTime(key, 3, track.times);
      FieldTrack::Key& added = addKey(key.Items()[1]);
      if (key.Items().size() == 3) reader.Read(added.ease, key.Items()[2]);
    });
  }
  return track;
}

}  // namespace

// Follows the names through nested descriptions. For "color.a" the loop stores the field "color"
// with width 4 and ends, as a colour has no fields to go into; "a" is then looked up in "rgba" and
// gives channel 3. When the names run out inside the loop, the whole field is meant and channel_
// stays -1.
FieldPath::FieldPath(const TypeInfo& type, std::string_view names) {
  const Description* description = &type.Described();
  while (description) {
    const std::string_view name = names.substr(0, names.find('.'));
    const FieldInfo* field = description->FindField(name);
    if (!field) {
      throw Error("{} has no field \"{}\"{}", description->name, name, DidYouMean(name, description->FieldNames()));
    }
    if (field->role == FieldInfo::Role::Reading) throw Error("\"{}\" of {} can only be read", name, description->name);
    fields_.push_back(field);
    width_ = NumberCount(field->codec);
    if (name.size() == names.size()) return;
    names.remove_prefix(name.size() + 1);
    description = field->codec->describe ? &field->codec->describe() : nullptr;
  }
  const std::string_view channels =
      std::string_view(&ValueCodec() == &kCodec<Color> ? "rgba" : "xyzw").substr(0, width_);
  // The length is tested as well because find would also accept an empty name, as in "color.", or
  // a run such as "xy".
  if (names.size() != 1 || channels.find(names) == channels.npos) {
    throw Error("\"{}\" has no part \"{}\"", fields_.back()->name, names);
  }
  channel_ = static_cast<int>(channels.find(names));
}

// Recurses so that the change is made inside the Edit of every enclosing field, with the outermost
// called first.
void FieldPath::Edit(void* instance, size_t depth, FunctionRef<void(void*)> change) const {
  if (depth == fields_.size()) return change(instance);
  fields_[depth]->Edit(instance, [&](void* value) { Edit(value, depth + 1, change); });
}

void FieldPath::Inspect(const void* instance, size_t depth, FunctionRef<void(const void*)> look) const {
  if (depth == fields_.size()) return look(instance);
  fields_[depth]->Inspect(instance, [&](const void* value) { Inspect(value, depth + 1, look); });
}

Vector4 FieldPath::ReadNumbers(const Json& json, Reader& reader) const {
  // The number fills all four places, so it is also at channel_, where SetNumbers looks for it.
  if (channel_ >= 0) return Vector4(json.AsFloat());
  // Angles are kept as they are written, so that keys of 0 and 360 make a whole turn.
  const Codec& codec = &ValueCodec() == &kCodec<Quaternion> ? kCodec<Vector3> : ValueCodec();
  return ToNumbers(&codec, ReadValue(codec, json, reader).get());
}

Vector4 FieldPath::GetNumbers(Object& object) const {
  Vector4 numbers;
  Inspect(&object, 0, [&](const void* value) { numbers = ToNumbers(&ValueCodec(), value); });
  return numbers;
}

void FieldPath::SetNumbers(Object& object, const Vector4& numbers) const {
  Edit(&object, 0, [&](void* value) {
    Vector4 whole = numbers;
    // For a single channel the present value is read first, so that the other numbers stay as they
    // are. For a rotation this goes through its Euler angles and back.
    if (channel_ >= 0) {
      whole = ToNumbers(&ValueCodec(), value);
      whole[channel_] = numbers[channel_];
    }
    FromNumbers(&ValueCodec(), whole, value);
  });
}

void FieldPath::SetValue(Object& object, const void* value) const {
  Edit(&object, 0, [&](void* field) { ValueCodec().copy(field, value); });
}

// Needs at least one key, which ReadTrack sees to. The ease is that of the key ahead: from 0 to 10
// with In, half way gives 2.5. A value that is not numeric comes from the key behind, and the pose
// only borrows it, so the track must outlive that use.
FieldPose FieldTrack::Sample(float time) const {
  const KeySpan at = FindKeys(times, time);
  const Key& from = keys[at.from];
  const Key& to = keys[at.to];
  return {LerpUnclamped(from.numbers, to.numbers, Eased(to.ease, at.fraction)), 1, from.value.get(), 1};
}

void ReadKeyTime(const Json& key, size_t maxItems, std::vector<float>& times) {
  if (!key.IsArray() || key.Items().size() < 2 || key.Items().size() > maxItems) key.Refuse("a key, [time, value]");
  const float time = key.Items()[0].AsFloat();
  // Written as a negated test so that NaN is refused too. Equal times pass, which allows a sudden
  // step.
  if (!(time >= (times.empty() ? 0 : times.back()) && time < kInfinity)) throw Error("keys must be in order, from 0");
  times.push_back(time);
}

void Coding<FieldTracks>::Read(FieldTracks& tracks, const Json& json, Reader& reader) {
  tracks = {{}, json};
  for (const Json& member : json.Members()) {
    reader.At(member.Key(), [&] { tracks.all.push_back(ReadTrack(member.Key(), member, reader)); });
  }
}

// Shows the visitor the handles inside kept values; tracks whose codec has no visit are passed
// over.
void Coding<FieldTracks>::Visit(FieldTracks& tracks, HandleVisitor visitor) {
  for (FieldTrack& track : tracks.all) {
    if (!track.codec->visit) continue;
    for (FieldTrack::Key& key : track.keys) track.codec->visit(key.value.get(), visitor);
  }
}

}  // namespace quorvel
