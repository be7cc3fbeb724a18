#pragma once

#include <functional>

#include "characters/animation/character_animation.h"
#include "characters/animation/character_animator_rotation.h"
#include "engine/animation/animator.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace quorvel {

class Character;
class CharacterAnimatorEvents;
class CharacterAttachments;
class CharacterFootIK;
class CharacterHandIK;
class CharacterHeadTrack;

/// Animates a character's model: it turns the character's movement into animator parameters, plays states and gestures
/// over them, and gives the model its attachments and IK.
class CharacterAnimator final : public Component {
public:
  using Parameters = CharacterAnimation::Parameters;
  /// Carries the IK pass's layer.
  using EventIK = Event<int>;

  Handle<Animator> animator;  ///< The model's, on a child object.
  Handle<GameObject> model;   ///< Without an `animator`, the template from which the model is made on waking.
  /// Gives the base controller. Without it the animator's own is the base, and no movement reaches its parameters.
  Handle<CharacterState> defaultState;

  bool useFootIK = true;
  LayerMask footLayerMask = kDefaultRaycastLayers;
  bool useHandIK = true;
  bool useSmartHeadIK = true;  ///< With nothing to track, the head turns to where the character aims.
  bool useProceduralLanding = true;

  bool autoInitializeRagdoll = true;
  float ragdollMass = 80;      ///< Kilograms.
  float stableTimeout = 0.5f;  ///< Accepted from content; a ragdoll always lies still for half a second.
  Handle<AnimationClip> standFaceDown;
  Handle<AnimationClip> standFaceUp;

  float timeScaleCoefficient = 1;  ///< Scales the parameter "TimeScale".

  CharacterAnimation characterAnimation;
  /// Runs late in each frame in place of the stiff body.
  std::function<void()> overrideLateUpdate;

  static void Describe(TypeBuilder<CharacterAnimator>& type);

  // See `CharacterAnimation`. A mask may be `{}`.
  void PlayGesture(Handle<AnimationClip> clip, float speed, Handle<AvatarMask> mask, float fadeIn, float fadeOut) {
    characterAnimation.PlayGesture(clip, mask, fadeIn, fadeOut, speed);
  }
  void CrossFadeGesture(Handle<AnimationClip> clip, float speed, Handle<AvatarMask> mask, float fadeIn, float fadeOut) {
    characterAnimation.CrossFadeGesture(clip, mask, fadeIn, fadeOut, speed);
  }
  void CrossFadeGesture(Handle<AnimatorController> controller, float speed, Handle<AvatarMask> mask, float fadeIn,
                        float fadeOut, Parameters parameters = {}) {
    characterAnimation.CrossFadeGesture(controller, mask, fadeIn, fadeOut, speed, parameters);
  }
  void StopGesture(float fadeOut) { characterAnimation.StopGesture(fadeOut); }

  void SetState(Handle<AnimationClip> clip, Handle<AvatarMask> mask, float weight, float time, float speed, int layer) {
    characterAnimation.SetState(clip, mask, weight, time, speed, layer);
  }
  void SetState(Handle<CharacterState> state, Handle<AvatarMask> mask, float weight, float time, float speed, int layer,
                Parameters parameters = {}) {
    characterAnimation.SetState(state, mask, weight, time, speed, layer, parameters);
  }
  void SetState(Handle<AnimatorController> controller, Handle<AvatarMask> mask, float weight, float time, float speed,
                int layer, bool syncTime = false, Parameters parameters = {}) {
    characterAnimation.SetState(controller, mask, weight, time, speed, layer, syncTime, parameters);
  }
  void ResetState(float time, int layer) { characterAnimation.ResetState(time, layer); }
  void ChangeStateWeight(int layer, float weight) { characterAnimation.ChangeStateWeight(layer, weight); }
  Handle<CharacterState> GetState(int layer) const { return characterAnimation.GetState(layer); }
  void ResetControllerTopology(Handle<AnimatorController> controller) {
    characterAnimation.ChangeRuntimeController(controller);
  }

  // An extra turn of the model against the character, in degrees.
  void SetRotation(const Quaternion& rotation);
  void SetRotationPitch(float degrees) { rotation_.x.Set(degrees); }
  void SetRotationYaw(float degrees) { rotation_.y.Set(degrees); }
  void SetRotationRoll(float degrees) { rotation_.z.Set(degrees); }

  void SetVisibility(bool visible);
  /// Keeps the trunk straight and facing ahead, whatever the hips do.
  void SetStiffBody(bool stiff) { stiffBody_ = stiff; }

  // These three are made on demand. All are empty without a model; tracker and hand IK also when it is not humanoid.
  Handle<CharacterAttachments> GetCharacterAttachments();
  Handle<CharacterHeadTrack> GetHeadTracker();
  Handle<CharacterHandIK> GetCharacterHandIK();
  /// Its own transform when the model has no head.
  Transform& GetHeadTransform() const;

  /// Puts a copy of that template in the model's place. Attachments are carried over; states and gestures end.
  void ChangeModel(const GameObject& prefabModel);
  /// Makes the model from `model` unless there is one, for a component that wakes before this one.
  void RequireModel();

  // Called by the character.
  void Jump(int jumpChain);
  void Dash();
  void OnLand(float verticalSpeed);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  /// A smoothed parameter.
  struct AnimFloat {
    bool setup = false;
    float value = 0;
    float velocity = 0;

    float Get(float target, float smooth);
    void Set(float now) { *this = {true, now, 0}; }
  };

  void AddModel(const GameObject& prefabModel);
  void AddCompanions();
  void TurnModel(const Vector3& angles);
  void WriteParameters(float extraYaw);
  void StiffenBody();

  Handle<Character> character_;
  Handle<CharacterAttachments> attachments_;
  Handle<CharacterHeadTrack> headTrack_;
  Handle<CharacterFootIK> footIK_;
  Handle<CharacterHandIK> handIK_;
  Handle<CharacterAnimatorEvents> animEvents_;
  CharacterAnimatorRotation rotation_;
  float rotationVelocity_ = 0;
  bool stiffBody_ = false;
  bool hidLimpModel_ = false;
  AnimFloat moveForward_, moveSides_, turnSpeed_, movement_, verticalSpeed_, landForce_;
  AnimFloat isGrounded_, isSliding_, isDashing_, normalX_, normalY_, normalZ_;
};

}  // namespace quorvel
