/*
 * Binds clips and masks to slots, samples clips into poses by those slots, and writes a finished
 * pose to the objects. The slots of bones, curves and fields are indexes into `bones_`, `curves_`
 * and `fields_`, and `rest_` grows in step with them, so that a copy of it has room for every
 * slot. Slots are only added, which keeps earlier bindings good. The file also holds the stack of
 * scratch poses and `PoseMix`, which averages poses as they are sampled.
 */
#include "engine/animation/rig.h"

#include <deque>

#include "engine/render/mesh_renderer.h"

namespace quorvel {
namespace {

struct PoseStack {
  // A deque, because growing it at the end leaves references to the poses on loan valid.
  std::deque<Pose> poses;
  size_t used = 0;
};
PerRun<PoseStack> scratch;

// The pose still holds what its last user left, so the borrower must fill it before reading. Loans
// end in the reverse order, as `used` only counts.
Pose& Borrow() {
  if (scratch->used == scratch->poses.size()) scratch->poses.emplace_back();
  return scratch->poses[scratch->used++];
}

/// The index of the first item that `matches`, or -1.
template <class T, class Matches>
int IndexOf(const std::vector<T>& items, Matches matches) {
  const auto found = std::find_if(items.begin(), items.end(), matches);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
int Append(std::vector<T>& items, T item) {
  items.push_back(std::move(item));
  return static_cast<int>(items.size()) - 1;
}

bool IsIdentity(const Quaternion& rotation) {
  // Looks only at the vector part, so that -1 in `w` passes too, being the same rotation.
  return LengthSquared(Vector3(rotation.x, rotation.y, rotation.z)) < 1e-10f;
}

}  // namespace

Rig::Rig(Transform& model, const Avatar* avatar, ParameterTable& parameters)
    : model_(model), skeleton_(model, avatar), parameters_(parameters) {
  // Also those that no clip moves: IK turns bones from where they are, which must not add up over frames.
  for (const EnumMember& member : EnumMembers<HumanBodyBones>()) {
    const Skeleton::Bone& bone = skeleton_[static_cast<HumanBodyBones>(member.value)];
    const int slot = BindBone(bone.transform);
    // `turned` points into `skeleton_`. Bones that the model lacks have no transform and get no
    // slot.
    if (slot >= 0 && !(IsIdentity(bone.rest) && IsIdentity(bone.parentRest))) bones_[slot].turned = &bone;
  }
}

int Rig::BindBone(Handle<Transform> transform) {
  if (!transform) return -1;
  if (const int slot = IndexOf(bones_, [&](auto& bone) { return bone.transform == transform; }); slot >= 0) return slot;
  // The rest pose is how the bone stands when it is first bound. Both lists grow together, so one
  // index serves both.
  rest_.bones.push_back({transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale()});
  return Append(bones_, {transform});
}

int Rig::BindCurve(ParameterId id) {
  if (const int slot = IndexOf(curves_, [&](ParameterId curve) { return curve == id; }); slot >= 0) return slot;
  rest_.curves.push_back(0);
  return Append(curves_, id);
}

int Rig::BindField(FieldSlot wanted) {
  if (!wanted.target) return -1;
  const int slot = IndexOf(fields_, [&](const FieldSlot& field) {
    return field.target == wanted.target && field.path == wanted.path && field.blendShape == wanted.blendShape;
  });
  if (slot >= 0) return slot;
  // An empty field pose has a weight of 0, which makes `WriteField` leave the field alone.
  rest_.fields.emplace_back();
  return Append(fields_, std::move(wanted));
}

int Rig::BindField(const AnimationClip& clip, const FieldTrack& track) {
  if (const Handle<Transform> found = track.objectPath.empty() ? model_ : model_->Find(track.objectPath)) {
    const auto bind = [&](Object& object) { return BindField({ObjectHandle(&object), {object.Type(), track.field}}); };
    if (track.type == &TypeOf<GameObject>()) return bind(found->gameObject());
    for (Component* component : found->gameObject().Components()) {
      if (Cast(*component, track.type->GetKind())) return bind(*component);
    }
  }
  LogWarning(*model_, "the clip \"{}\" animates a {} at \"{}\", and there is none", clip.name, track.type->name,
             track.objectPath);
  // `Sample` skips a track whose slot is -1, so the rest of the clip still plays.
  return -1;
}

int Rig::Bind(AnimationClip& clip) {
  if (const int index = IndexOf(clips_, [&](auto& bound) { return bound.clip == &clip; }); index >= 0) return index;
  BoundClip bound{clip};
  bound.bones.reserve(clip.bones.size());
  for (const BoneTrack& track : clip.bones) {
    bound.bones.push_back(
        BindBone(track.humanBone ? skeleton_[*track.humanBone].transform : skeleton_.Find(track.node)));
  }
  // Warns only when every bone is missing, and once per rig. A clip that finds some of its bones
  // plays those without a word.
  if (!clip.bones.empty() && std::ranges::count(bound.bones, -1) == std::ssize(bound.bones) && !warnedOfBones_) {
    // Most often a skeleton from elsewhere, whose names mean nothing to the game's clips.
    warnedOfBones_ = true;
    const BoneTrack& first = clip.bones.front();
    first.humanBone
        ? LogWarning(*model_,
                     "the clip \"{}\" moves none of its bones: a humanoid's clip needs bones named as "
                     "HumanBodyBones are (Hips, Spine, Head...), or an avatar on the Animator that maps them",
                     clip.name)
        : LogWarning(*model_, "the clip \"{}\" moves none of its bones: it has no \"{}\"", clip.name, first.node);
  }
  // Slots are stored in the order of the clip's own tracks, and `Sample` walks both side by side.
  for (const auto& [name, keys] : clip.curves) bound.curves.push_back(BindCurve(name));
  for (const FieldTrack& track : clip.tracks.all) bound.fields.push_back(BindField(clip, track));
  for (const BlendShapeTrack& track : clip.blendShapes) {
    const Handle<Transform> node = skeleton_.Find(track.node);
    bound.blendShapes.push_back(node ? BindField({node->GetComponent<SkinnedMeshRenderer>(), {}, track.shape}) : -1);
  }
  // The clip may have added slots, for which the masks bound earlier have no weights yet.
  for (BoundMask& mask : masks_) Weigh(mask);
  return Append(clips_, std::move(bound));
}

void Rig::Bind(AvatarMask& mask) {
  if (IndexOf(masks_, [&](auto& bound) { return bound.mask == &mask; }) >= 0) return;
  Weigh(masks_.emplace_back(mask));
}

// Gives each bone the weight of the nearest ancestor, itself included, that the mask names. With
// `Spine` included and `Head` excluded, the chest gets 1, the head 0, and a leg, which meets no
// name on its way up, 0.
void Rig::Weigh(BoundMask& bound) const {
  const AvatarMask& mask = *bound.mask;
  // Slots are never removed, so equal counts mean that the weights are up to date.
  if (bound.weights.bones.size() == bones_.size() && bound.weights.curves.size() == curves_.size()) return;

  std::map<const Transform*, float> named;
  const auto name = [&](const std::string& bone, float weight) {
    for (const EnumMember& member : EnumMembers<HumanBodyBones>()) {
      if (member.name != bone || !skeleton_.IsHuman()) continue;
      named[skeleton_[static_cast<HumanBodyBones>(member.value)].transform.Get()] = weight;
      return;
    }
    const Handle<Transform> found = skeleton_.Find(bone);
    if (!found) LogWarning(*model_, "the mask \"{}\" names the bone \"{}\", and there is none", mask.name, bone);
    named[found.Get()] = weight;
  };
  for (const std::string& bone : mask.include) name(bone, 1);
  // Comes after the includes, so a bone in both lists is left out.
  for (const std::string& bone : mask.exclude) name(bone, 0);
  // The climb ends at null above the root, so this is the weight of bones under no named one. It
  // must be set last, since a name that was not found has also written to null.
  named[nullptr] = mask.include.empty() ? 1 : 0;

  bound.weights = {};
  for (const BoneSlot& slot : bones_) {
    const Transform* nearest = slot.transform.Get();
    while (!named.contains(nearest)) nearest = nearest->Parent().Get();
    bound.weights.bones.push_back(named[nearest]);
  }
  for (const ParameterId curve : curves_) {
    bound.weights.curves.push_back(IndexOf(mask.curves, [&](ParameterId listed) { return listed == curve; }) >= 0);
  }
}

// The mask must have been bound before. The pointer holds until another mask is bound, which may
// move the list.
const PoseMask* Rig::MaskOf(Handle<AvatarMask> mask) const {
  if (!mask) return nullptr;
  return &masks_[IndexOf(masks_, [&](auto& bound) { return bound.mask == mask; })].weights;
}

void Rig::Sample(int index, double phase, Pose& pose) const {
  const BoundClip& bound = clips_[index];
  const AnimationClip& clip = *bound.clip;
  const float time = clip.TimeAt(phase);
  // Tracks that share the clip's key times use this one search instead of each making its own.
  const KeySpan shared = clip.keyTimes.empty() ? KeySpan{} : FindKeys(clip.keyTimes, time);
  const auto sample = [&](const auto& keys, bool shares) { return shares ? keys.At(shared) : keys.Sample(time); };
  // Slots that this clip does not touch keep their rest values.
  pose = rest_;
  for (size_t i = 0; i < bound.bones.size(); ++i) {
    const int slot = bound.bones[i];
    if (slot < 0) continue;
    const BoneTrack& track = clip.bones[i];
    BonePose& bone = pose.bones[slot];
    if (!track.rotation.Empty()) {
      bone.rotation = sample(track.rotation, track.rotationShares);
      // A humanoid key is meant for bones whose axes are the model's at rest, so it is turned into
      // this bone's own axes.
      if (track.humanBone && bones_[slot].turned) bone.rotation = bones_[slot].turned->LocalRotation(bone.rotation);
    }
    if (!track.position.Empty()) {
      bone.position = sample(track.position, track.positionShares);
      if (track.humanBone) bone.position = skeleton_.HipsPosition(bone.position);
    }
    if (!track.scale.Empty()) bone.scale = sample(track.scale, track.scaleShares);
  }
  auto curveSlot = bound.curves.begin();
  for (const auto& [name, keys] : clip.curves) pose.curves[*curveSlot++] = keys.Sample(time);
  for (size_t i = 0; i < bound.fields.size(); ++i) {
    if (bound.fields[i] >= 0) pose.fields[bound.fields[i]] = clip.tracks.all[i].Sample(time);
  }
  for (size_t i = 0; i < bound.blendShapes.size(); ++i) {
    const int slot = bound.blendShapes[i];
    if (slot >= 0) pose.fields[slot] = {Vector4(clip.blendShapes[i].weight.Sample(time)), 1};
  }
}

void Rig::Write(const Pose& pose) {
  for (size_t i = 0; i < bones_.size(); ++i) {
    Transform* transform = bones_[i].transform.Get();
    // A bone that is gone keeps its slot, so the indexes of the others still fit.
    if (!transform) continue;
    transform->SetLocalRotation(pose.bones[i].rotation);
    transform->SetLocalPosition(pose.bones[i].position);
    transform->SetLocalScale(pose.bones[i].scale);
  }
  for (size_t i = 0; i < curves_.size(); ++i) parameters_.Set(curves_[i], pose.curves[i]);
  for (size_t i = 0; i < fields_.size(); ++i) WriteField(fields_[i], pose.fields[i]);
}

void Rig::WriteField(FieldSlot& slot, const FieldPose& pose) {
  constexpr float kNearlyWhole = 0.9999f;
  Object* target = slot.target.GetObject();
  // Noted before any return, so that a field let go in this frame is read anew when clips take it
  // up again.
  const bool wasDriven = std::exchange(slot.driven, pose.weight > 0);
  if (!target || !slot.driven) return;
  // A step value is written whole, whatever its weight.
  if (pose.step) return slot.path.SetValue(*target, pose.step);

  auto* skin = slot.blendShape >= 0 ? static_cast<SkinnedMeshRenderer*>(target) : nullptr;
  if (pose.weight > kNearlyWhole) {
    slot.held = pose.sum / pose.weight;
  } else if (!wasDriven) {
    // Read only when clips take the field up. Read each frame, it would be the last mix, and the
    // value would creep toward the clip's.
    slot.held = skin ? Vector4(skin->GetBlendShapeWeight(slot.blendShape)) : slot.path.GetNumbers(*target);
  }
  // With 10 held and a clip asking for 20 at 0.25, this is 5 + 10 * 0.75 = 12.5 in every frame.
  const Vector4 value = pose.weight > kNearlyWhole ? slot.held : pose.sum + slot.held * (1 - pose.weight);
  skin ? skin->SetBlendShapeWeight(slot.blendShape, value.x) : slot.path.SetNumbers(*target, value);
}

ScratchPose::ScratchPose() : pose_(Borrow()) {}
ScratchPose::~ScratchPose() { --scratch->used; }

void PoseMix::Add(float weight, FunctionRef<void(Pose&)> sample) {
  // Written this way round so that NaN is turned away too.
  if (!(weight > 0)) return;
  // A part that is the whole weight goes straight into the result, without a scratch pose. The
  // total of 0 then marks the mix as complete.
  if (weight == totalWeight_ && !summing_) {
    totalWeight_ = 0;
    return sample(result_);
  }
  if (totalWeight_ == 0) return;  // What is left beside a part that rounds to the whole is too small to matter.
  const ScratchPose part;
  sample(*part);
  if (!std::exchange(summing_, true)) {
    // Copied only to give the result its number of slots; the values are cleared at once and added
    // below with their weight.
    result_ = *part;
    ClearPose(result_);
  }
  AddPose(result_, *part, weight);
}

}  // namespace quorvel
