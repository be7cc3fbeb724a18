/*
 * Describes a weapon's fields for content and puts a copy of its model on a character.
 * `EquipWeapon` picks a parent from `attachment`, which is the source itself, the camera or a bone
 * found by `FindBone`, then places the copy relative to it. The weapon itself is not changed, so
 * the caller has to keep the returned handle to reach the model again.
 */
#include "shooting/weapons/weapon.h"

#include "characters/animation/character_animator.h"
#include "characters/animation/character_state.h"
#include "core/services/hooks.h"
#include "engine/animation/animator.h"
#include "engine/animation/avatar_mask.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/instantiate.h"
#include "shooting/weapons/ammo.h"

namespace quorvel::shooter {

void Weapon::State::Describe(TypeBuilder<State>& type) {
  type.Field("state", &State::state);
  type.Field("mask", &State::mask);
  type.Field("upperBodyRotation", &State::upperBodyRotation);
  type.Field("lowerBodyRotation", &State::lowerBodyRotation);
  type.Field("stabilizeBody", &State::stabilizeBody);
}

// `ease` and `aiming` are both a `State`, so their inner fields come from the description above.
void Weapon::Describe(TypeBuilder<Weapon>& type) {
  type.Field("weaponName", &Weapon::weaponName);
  type.Field("weaponDesc", &Weapon::weaponDesc);
  type.Field("defaultAmmo", &Weapon::defaultAmmo);
  type.Field("audioDraw", &Weapon::audioDraw);
  type.Field("audioHolster", &Weapon::audioHolster);
  type.Field("ease", &Weapon::ease);
  type.Field("pitchOffset", &Weapon::pitchOffset);
  type.Field("aiming", &Weapon::aiming);
  type.Field("prefab", &Weapon::prefab);
  type.Field("attachment", &Weapon::attachment);
  type.Field("prefabPosition", &Weapon::prefabPosition);
  type.Field("prefabRotation", &Weapon::prefabRotation);
}
QUORVEL_REGISTER(Weapon);

Handle<GameObject> Weapon::EquipWeapon(Transform& source, Handle<CharacterAnimator> animator) const {
  Handle<Transform> parent = source;
  if (attachment == AttachmentBone::Camera) {
    parent = HookCamera::Get<Transform>();
  } else if (attachment != AttachmentBone::Root) {
    // The cast holds because `Root` and `Camera`, which are no bones, were dealt with before it.
    // `RightHand`, for one, counts up from `LeftArm` = 15 to 18.
    parent = FindBone(animator, static_cast<HumanBodyBones>(attachment));
  }
  // The parent is tested before copying, so a missing camera or bone leaves no stray model in the
  // scene.
  const Handle<GameObject> model = prefab && parent ? Instantiate(*prefab) : nullptr;
  if (!model) return {};

  model->transform().SetParent(parent, KeepPose::World);  // So it keeps its size on a scaled character.
  // The offsets are relative to the parent and so must follow `SetParent`, which keeps the world
  // pose and would work out other local values.
  model->transform().SetLocalPosition(prefabPosition);
  model->transform().SetLocalEulerAngles(prefabRotation);
  return model;
}

Handle<Transform> FindBone(Handle<CharacterAnimator> animator, HumanBodyBones bone) {
  return animator && animator->animator ? animator->animator->GetBoneTransform(bone) : nullptr;
}

}  // namespace quorvel::shooter
