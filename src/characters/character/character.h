#pragma once

#include "characters/locomotion/character_locomotion.h"
#include "core/save/saveable.h"
#include "engine/physics/listeners.h"
#include "engine/scene/scene_event.h"

namespace quorvel {

class CharacterAnimator;
class CharacterHeadTrack;
class CharacterRagdoll;

/// What a saved game keeps of a character: its pose in the world.
struct CharacterSaveData {
  Vector3 position;
  Quaternion rotation;

  static void Describe(TypeBuilder<CharacterSaveData>& type);
};

/// Makes its object a character: a capsule that its locomotion moves.
class Character : public Saveable<CharacterSaveData>, public IControllerHitListener {
public:
  using SaveData = CharacterSaveData;

  /// How it moved in the last frame. The flags are 0 or 1, ready for the animator to smooth.
  struct State {
    Vector3 forwardSpeed;  ///< Its velocity in its own space.
    float sidesSpeed = 0;  ///< The heading of that velocity, in radians.
    float pivotSpeed = 0;
    float isGrounded = 1;
    float isSliding = 0;
    float isDashing = 0;
    float verticalSpeed = 0;
    Vector3 normal;  ///< Of the ground that it last touched.

    static void Describe(TypeBuilder<State>& type);
  };

  enum class Motion { Idle, Walking, Running };

  CharacterLocomotion characterLocomotion;
  State characterState;
  bool save = false;

  Handle<CharacterAnimator> animator;         ///< The one on its object, if any.
  std::shared_ptr<CharacterRagdoll> ragdoll;  ///< Null unless the animator asks for one.

  SceneEvent<int> onJump;    ///< With the number of jumps before this one since it left the ground.
  SceneEvent<float> onLand;  ///< With the vertical speed. A short drop is no landing.
  SceneEvent<> onDash;
  SceneEvent<CharacterLocomotion::STEP> onStep;
  SceneEvent<bool> onIsControllable;

  static void Describe(TypeBuilder<Character>& type);

  bool IsControllable() const { return characterLocomotion.isControllable; }
  bool IsGrounded() const { return Approximately(characterState.isGrounded, 1); }
  const State& GetCharacterState() const { return characterState; }
  Motion GetCharacterMotion() const;
  /// From going limp until it is back on its feet.
  bool IsRagdoll() const;
  /// Empty without a humanoid model.
  Handle<CharacterHeadTrack> GetHeadTracker() const;

  void Jump();
  void Jump(float force);
  /// False, and nothing happens, while the locomotion is busy.
  bool Dash(const Vector3& direction, float impulse, float duration, float drag);
  void RootMovement(float impulse, float duration, float gravityInfluence, const AnimationCurve& forward,
                    const AnimationCurve& sides, const AnimationCurve& vertical) {
    characterLocomotion.RootMovement(impulse, duration, gravityInfluence, forward, sides, vertical);
  }

  /// Does nothing without a ragdoll. With `autoStand` it gets up by itself once it lies still.
  void SetRagdoll(bool active, bool autoStand = false);
  void InitializeRagdoll();

  virtual std::string GetUniqueCharacterID() { return GetID(); }
  std::string GetUniqueName() override { return "character:" + GetUniqueCharacterID(); }
  bool IsSaved() const override { return save; }
  SaveData GetSaveData() override { return {transform().Position(), transform().Rotation()}; }
  void ResetData() override { OnLoad(initSaveData); }
  void OnLoad(const SaveData& data) override { transform().SetPositionAndRotation(data.position, data.rotation); }

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override { characterLocomotion.HaltAgent(); }
  void OnControllerColliderHit(const ControllerColliderHit& hit) override;

protected:
  /// What waking means for every character, short of joining the saved games.
  void CharacterAwake();

private:
  SaveData initSaveData;
};

}  // namespace quorvel
