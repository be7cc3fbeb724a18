#pragma once

#include "core/localization/loc_string.h"
#include "engine/animation/humanoid.h"
#include "engine/scene/transform.h"

namespace quorvel {
class AudioClip;
class AvatarMask;
class CharacterAnimator;
class CharacterState;
}  // namespace quorvel

// The module has a namespace of its own because the game layer has a `Weapon` too.
namespace quorvel::shooter {

class Ammo;

/// What a shooter holds and how it holds it. What it fires is an `Ammo`.
class Weapon final : public Asset {
public:
  static constexpr int STATE_LAYER_IDLE = 0;
  static constexpr int STATE_LAYER_AIM = 1;

  /// But for `Root` and `Camera`, the values are those of `HumanBodyBones`.
  enum class AttachmentBone { Root = -1, Head = 10, LeftArm = 15, RightArm, LeftHand, RightHand, Camera = 100 };
  friend constexpr int EnumLimit(AttachmentBone) { return 100; }

  /// One way of holding it.
  struct State {
    Handle<CharacterState> state;
    Handle<AvatarMask> mask;
    Vector3 upperBodyRotation;    ///< Degrees about the character's axes.
    float lowerBodyRotation = 0;  ///< Degrees of yaw.
    bool stabilizeBody = false;

    static void Describe(TypeBuilder<State>& type);
  };

  /// A bone's share of a turn.
  struct Bending {
    HumanBodyBones bone;
    float weight;
  };

  LocString weaponName = "Weapon Name";
  LocString weaponDesc = "Weapon Description";
  Handle<Ammo> defaultAmmo;
  Handle<AudioClip> audioDraw;
  Handle<AudioClip> audioHolster;
  State ease;             ///< For as long as it is held.
  float pitchOffset = 0;  ///< Degrees added to every aim's pitch.
  State aiming;           ///< Over `ease`, while aiming.
  Handle<GameObject> prefab;
  AttachmentBone attachment = AttachmentBone::RightHand;
  Vector3 prefabPosition;
  Vector3 prefabRotation;

  static void Describe(TypeBuilder<Weapon>& type);

  /// A copy of the model in its place; empty without a model, or without that place.
  Handle<GameObject> EquipWeapon(Transform& source, Handle<CharacterAnimator> animator) const;
};

/// Empty when there is no animator or its model lacks the bone.
Handle<Transform> FindBone(Handle<CharacterAnimator> animator, HumanBodyBones bone);

}  // namespace quorvel::shooter
