/*
 * Parents objects to the bones of an animated model and keeps a table of them by bone. `Setup`
 * must come first, because `Attach` looks the bones up through the stored animator. Both ways of
 * detaching update the table before they raise their event, so listeners may attach or detach in
 * turn.
 */
#include "characters/rig/character_attachments.h"

#include "engine/animation/animator.h"
#include "engine/scene/instantiate.h"

namespace quorvel {

void CharacterAttachments::Describe(TypeBuilder<CharacterAttachments>& type) {
  type.Field("onAttach", &CharacterAttachments::onAttach);
  type.Field("onDetach", &CharacterAttachments::onDetach);
}
QUORVEL_REGISTER(CharacterAttachments);

void CharacterAttachments::Setup(Animator& animator) {
  animator_ = animator;
  attachments.clear();
}

Handle<GameObject> CharacterAttachments::Attach(HumanBodyBones bone, Handle<GameObject> prefab, const Vector3& position,
                                                const Quaternion& rotation, Space space) {
  attachments.try_emplace(bone);
  const Handle<GameObject> instance = prefab && prefab->IsTemplate() ? Instantiate(*prefab, kZero, kIdentity) : prefab;
  if (!instance) return {};

  Transform& placed = instance->transform();
  // Parented before it is placed, because a local pose is relative to the bone.
  placed.SetParent(animator_->GetBoneTransform(bone));
  if (space == Space::World) {
    placed.SetPositionAndRotation(position, rotation);
  } else {
    placed.SetLocalPosition(position);
    placed.SetLocalRotation(rotation);
  }
  // The local pose is read back, so the table holds the same kind of values for either `space`.
  // Recorded before the event, so that a listener finds it there.
  attachments[bone].push_back({prefab, instance, placed.LocalPosition(), placed.LocalRotation()});
  onAttach.Raise({instance, bone, false});
  return instance;
}

std::vector<Handle<GameObject>> CharacterAttachments::DetachOrDestroy(HumanBodyBones bone, bool destroy) {
  std::vector<Handle<GameObject>> detached;
  // Takes the whole list out of the table, so a listener that attaches to this bone starts a new
  // list and leaves the loop below alone.
  const auto entry = attachments.extract(bone);
  if (!entry) return detached;
  for (const Attachment& attachment : entry.mapped()) {
    // The object may have been destroyed elsewhere since it was attached.
    if (!attachment.instance) continue;
    Release(*attachment.instance, bone, destroy);
    if (!destroy) detached.push_back(attachment.instance);
  }
  return detached;
}

bool CharacterAttachments::DetachOrDestroy(Handle<GameObject> instance, bool destroy) {
  if (!instance) return false;
  for (auto& [key, list] : attachments) {
    const auto found = std::find_if(list.begin(), list.end(), [&](auto& one) { return one.instance == instance; });
    if (found == list.end()) continue;
    // The table is settled first, because a listener may change it.
    const HumanBodyBones bone = key;
    list.erase(found);
    if (list.empty()) attachments.erase(bone);
    Release(*instance, bone, destroy);
    return true;
  }
  return false;
}

void CharacterAttachments::Release(GameObject& instance, HumanBodyBones bone, bool destroy) {
  instance.transform().SetParent({});
  // Raised before `Destroy`, while listeners can still use the object.
  onDetach.Raise({instance, bone, destroy});
  if (destroy) Destroy(instance);
}

}  // namespace quorvel
