/*
 * Turns a glTF animation into a clip. ReadClip sends each channel to the blend shapes or to the
 * bone track of its node, and Sampler flattens steps and splines into straight-line keys on the
 * way. Bone tracks are generalized for a human skeleton only after all channels are read, since
 * one track gathers several of them. Extras are read last, and malformed keys throw an Error.
 */
#include "engine/model/gltf_clips.h"

#include "engine/render/mesh_renderer.h"

namespace quorvel {
namespace {

/// A spline is kept as this many straight pieces between each two keys.
constexpr int kSplinePieces = 8;

/// A sampler's keys as straight lines, whatever its interpolation.
class Sampler {
public:
  /// Each key has `width` numbers, in elements of `elementWidth`.
  Sampler(const GltfFile& file, const tinygltf::AnimationSampler& source, size_t width, int elementWidth)
      : times_(file.ReadFloats(source.input, 1)),
        numbers_(file.ReadFloats(source.output, elementWidth)),
        width_(width),
        isStep_(source.interpolation == "STEP"),
        isSpline_(source.interpolation == "CUBICSPLINE") {
    // Emptiness is tested first so that the first time can be read. Equal neighbouring times pass.
    if (times_.empty() || times_[0] < 0 || !std::is_sorted(times_.begin(), times_.end())) {
      throw Error("an animation's keys are not in order, from 0");
    }
    // ToKeys indexes without checks and relies on this count. Five rotation keys need 5 * 4 = 20
    // numbers, or 60 as a spline.
    if (numbers_.size() != times_.size() * width * (isSpline_ ? 3 : 1)) {
      throw Error("an animation has {} numbers for {} keys", numbers_.size(), times_.size());
    }
    // Flattening makes more keys than the file stores, so steps and splines count for more, before
    // ToKeys builds anything.
    file.Spend(numbers_.size() * sizeof(float) * (isSpline_ || isStep_ ? kSplinePieces : 1));
  }

  /// `make` builds a value from a pointer to a key's numbers.
  template <class Make>
  auto ToKeys(Make make) const {
    Keys<decltype(make(nullptr))> keys;
    const auto add = [&](float time, const auto& value) {
      keys.times.push_back(time);
      keys.values.push_back(value);
    };
    // A spline's key is three values: the slope in, the value and the slope out.
    const auto at = [&](size_t key, int part = 1) {
      // For a spline the default part is the middle one, the value itself; the other
      // interpolations ignore `part`.
      return make(&numbers_[(isSpline_ ? key * 3 + part : key) * width_]);
    };
    for (size_t key = 0; key < times_.size(); ++key) {
      // Holds the old value right up to the new key, so two keys share one time. Values 1 at 0 and
      // 5 at 2 become 1 at 0, 1 at 2 and 5 at 2.
      if (key > 0 && isStep_) add(times_[key], at(key - 1));
      // Adds the seven points between two keys; the key added after the loop closes the eighth
      // piece.
      for (int piece = 1; key > 0 && isSpline_ && piece < kSplinePieces; ++piece) {
        const float span = times_[key] - times_[key - 1];
        const float t = static_cast<float>(piece) / kSplinePieces, s = 1 - t;
        // The cubic Hermite formula, using the slope out of the last key and the slope into this
        // one. Slopes are per second, hence the factor `span`. Halfway, each value weighs 0.5 and
        // the slopes weigh span / 8 and -span / 8.
        add(times_[key - 1] + span * t, at(key - 1) * (s * s * (1 + 2 * t)) + at(key - 1, 2) * (span * t * s * s) +
                                            at(key) * (t * t * (1 + 2 * s)) + at(key, 0) * (-span * t * t * s));
      }
      add(times_[key], at(key));
    }
    // A value that never changes needs one key. Keeping the last time, not the first, leaves the
    // track's end where it was.
    if (std::all_of(keys.values.begin(), keys.values.end(), [&](auto& value) { return value == keys.values[0]; })) {
      keys = {{keys.times.back()}, {keys.values.back()}};
    }
    return keys;
  }

private:
  std::vector<float> times_;
  std::vector<float> numbers_;
  size_t width_;
  // With both flags false the keys are joined by straight lines, which is also what an unknown
  // interpolation gets.
  bool isStep_;
  bool isSpline_;
};

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

// glTF space is right-handed and the engine's is left-handed, so positions and rotations are
// mirrored, while scale is the same in both. Any other path leaves the track as it is.
void ReadBoneChannel(const GltfFile& file, const tinygltf::AnimationSampler& source, std::string_view path,
                     BoneTrack& track) {
  if (path == "translation") {
    track.position = Sampler(file, source, 3, 3).ToKeys([](const float* v) { return Mirrored(ToVector(v)); });
  } else if (path == "scale") {
    track.scale = Sampler(file, source, 3, 3).ToKeys(ToVector);
  } else if (path == "rotation") {
    // glTF stores w last, but the constructor takes it first.
    track.rotation =
        Sampler(file, source, 4, 4).ToKeys([](const float* v) { return Mirrored(Quaternion(v[3], v[0], v[1], v[2])); });
    Quaternion before = kIdentity;
    for (Quaternion& rotation : track.rotation.values) {
      // A quaternion and its negative turn alike, but blending numbers between them would pass
      // near zero. Each key therefore takes the sign closer to the key before it, the first one
      // closer to the identity. Normalising also repairs the lengths of points taken from a
      // spline.
      rotation = before = Normalized(rotation) * Sign(Dot(before, Normalized(rotation)));
    }
  }
}

void ReadShapeChannel(const GltfFile& file, const tinygltf::AnimationSampler& source, const Transform& node,
                      AnimationClip& clip) {
  const Handle<SkinnedMeshRenderer> renderer = node.GetComponent<SkinnedMeshRenderer>();
  // Weights on a node without a skinned renderer have nothing to move and are skipped.
  if (!renderer) return;
  const size_t count = renderer->mesh->blendShapes.size();
  // One key holds the weights of all shapes side by side: with three shapes, the key at index 2
  // owns numbers 6 to 8. The loop then picks one column for each shape.
  const Sampler sampler(file, source, count, 1);
  for (int shape = 0; shape < static_cast<int>(count); ++shape) {
    clip.blendShapes.push_back(
        {std::string(node.Name()), shape, sampler.ToKeys([&](const float* v) { return v[shape]; })});
  }
}

/// Puts a track of a humanoid bone in the form that fits other humanoids.
void Generalize(BoneTrack& track, const Skeleton& skeleton) {
  for (const EnumMember& member : EnumMembers<HumanBodyBones>()) {
    if (member.name == track.node) track.humanBone = static_cast<HumanBodyBones>(member.value);
  }
  // A node whose name matches no member keeps its track as it was read.
  if (!track.humanBone) return;
  for (Quaternion& rotation : track.rotation.values) rotation = skeleton[*track.humanBone].Key(rotation);
  // Other bones lose their positions, so the clip carries no bone lengths, and the loop below
  // changes the hips alone.
  if (track.humanBone != HumanBodyBones::Hips) track.position = {};
  for (Vector3& position : track.position.values) position = skeleton.HipsKey(position);
}

Json ToJson(const tinygltf::Value& value) {
  if (value.IsBool()) return value.Get<bool>();
  if (value.IsNumber()) return value.GetNumberAsDouble();
  if (value.IsString()) return value.Get<std::string>();
  // The container a value does not use is empty, so at most one of the loops below adds anything.
  // A null gives a plain empty Json.
  Json json = value.IsArray() ? Json::Array() : value.IsObject() ? Json::Object() : Json();
  for (const tinygltf::Value& item : value.Get<tinygltf::Value::Array>()) json.Add(ToJson(item));
  for (const auto& [key, member] : value.Get<tinygltf::Value::Object>()) json.Add(key, ToJson(member));
  return json;
}

/// Other programs keep their own data in `extras` too, so unknown members are no mistake.
void ReadExtras(const Json& extras, AnimationClip& clip) {
  // Declared outside the try, so that the handler can still ask it which member failed.
  Reader reader(Dialect::Content);
  try {
    reader.ReadMember(clip.loop, extras, "loop");
    reader.ReadMember(clip.curves, extras, "curves");
    reader.ReadMember(clip.events, extras, "events");
  } catch (const Error& error) {
    throw Error("animation \"{}\": extras.{}: {}", clip.name, reader.Place(), error.what());
  }
}

}  // namespace

void ReadClip(const GltfFile& file, const tinygltf::Animation& source, std::span<const Handle<Transform>> nodes,
              const Skeleton& skeleton, AnimationClip& clip) {
  // Keyed by node, so that the translation, rotation and scale channels of one bone meet in one
  // track.
  std::map<int, BoneTrack> tracks;
  for (const tinygltf::AnimationChannel& channel : source.channels) {
    const tinygltf::AnimationSampler& sampler = ItemAt(source.samplers, channel.sampler, "animation sampler");
    // A channel may lack a target, and a node may have no transform; both are skipped, not treated
    // as errors.
    if (channel.target_node == -1 || !ItemAt(nodes, channel.target_node, "node")) continue;
    if (channel.target_path == "weights") {
      ReadShapeChannel(file, sampler, *nodes[channel.target_node], clip);
    } else {
      ReadBoneChannel(file, sampler, channel.target_path, tracks[channel.target_node]);
    }
  }
  for (auto& [node, track] : tracks) {
    track.node = nodes[node]->Name();
    clip.length = std::max(clip.length, track.position.End());
    if (skeleton.IsHuman()) Generalize(track, skeleton);
    clip.bones.push_back(std::move(track));
  }
  clip.ShareKeyTimes();
  ReadExtras(ToJson(source.extras), clip);
}

}  // namespace quorvel
