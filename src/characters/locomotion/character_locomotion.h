#pragma once

#include <functional>
#include <memory>

#include "core/variables/targets.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/layers.h"

namespace quorvel {

class Character;
class ILocomotionSystem;
class NavMeshAgent;
struct AnimationCurve;

/// The way to face at the end of a walk, if any.
using TargetRotation = std::optional<Quaternion>;
using ArrivalCallback = std::function<void()>;

/// A character's movement settings, and what moves it each frame. Every wish below hands the character to one
/// locomotion system. A wish for another system ends the dash, root movement or walk of the one before.
class CharacterLocomotion {
public:
  enum class STEP { Any, Left, Right };
  enum class ANIM_CONSTRAINT { NONE, KEEP_MOVEMENT, KEEP_POSITION };
  enum class LOCOMOTION_SYSTEM { CharacterController, NavigationMeshAgent };
  enum class FACE_DIRECTION { MovementDirection, CameraDirection, Target, GroundPlaneCursor, GroundPlaneCursorDelta };
  enum class OVERRIDE_FACE_DIRECTION {
    None = -1,
    MovementDirection,
    CameraDirection,
    Target,
    GroundPlaneCursor,
    GroundPlaneCursorDelta
  };

  static constexpr float JUMP_COYOTE_TIME = 0.3f;    ///< Seconds off the ground in which a jump still counts from it.
  static constexpr float MAX_GROUND_VSPEED = -9.8f;  ///< Keeps the capsule on slopes and stairs that lead down.
  static constexpr float GROUND_TIME_OFFSET = 0.1f;  ///< Seconds off the ground before the character's state says so.
  static constexpr float ACCELERATION = 25;          ///< Of the navigation agent.

  bool isControllable = true;  ///< Whether input steers it. Change it through `SetIsControllable`.
  bool isBusy = false;         ///< It is on a traversable or a ragdoll, and cannot dash.
  float runSpeed = 4;
  float angularSpeed = 540;  ///< Degrees a second.
  float gravity = -9.81f;
  float maxFallSpeed = -100;  ///< Its sign does not matter.
  bool useGravity = true;
  bool canRun = true;  ///< Off, it goes at half speed.
  bool canJump = true;
  float jumpForce = 6;  ///< The upward speed of a jump.
  int jumpTimes = 1;    ///< 2 allows one more jump in the air.
  float timeBetweenJumps = 0.5f;
  float pushForce = 1;  ///< Scales the push on rigid bodies. At 0 the ground's normal is not tracked either.
  OVERRIDE_FACE_DIRECTION overrideFaceDirection = OVERRIDE_FACE_DIRECTION::None;
  TargetPosition overrideFaceDirectionTarget;
  FACE_DIRECTION faceDirection = FACE_DIRECTION::MovementDirection;
  TargetPosition faceDirectionTarget;
  bool canUseNavigationMesh = false;  ///< For walks to a point and for following.

  Vector3 terrainNormal = kUp;
  float verticalSpeed = 0;
  int jumpChain = 0;  ///< Jumps since it last stood on the ground.
  ANIM_CONSTRAINT animatorConstraint = ANIM_CONSTRAINT::NONE;
  LOCOMOTION_SYSTEM currentLocomotionType = LOCOMOTION_SYSTEM::CharacterController;  ///< What moved it in this frame.

  Handle<Character> character;
  Handle<CharacterController> characterController;
  Handle<NavMeshAgent> navmeshAgent;  ///< Empty unless it can use the navigation mesh.

  static void Describe(TypeBuilder<CharacterLocomotion>& type);

  /// Adds a capsule controller when the character's object has none.
  void Setup(Character& owner);
  void Update();
  /// For frames without `Update`, in which an agent would walk on by itself. The next `Update` resumes the walk.
  void HaltAgent();

  /// The new length of the jump chain, or -1 when the jump is refused.
  int Jump() { return Jump(jumpForce); }
  int Jump(float force);
  /// Holds its speed for `duration`, then loses it by `drag`; that slowing alone covers about `impulse` metres.
  void Dash(const Vector3& direction, float impulse, float duration, float drag);
  /// The curves give the whole displacement so far, in units of `impulse`, over a time from 0 to 1.
  void RootMovement(float impulse, float duration, float gravityInfluence, const AnimationCurve& forward,
                    const AnimationCurve& sides, const AnimationCurve& vertical);

  void Teleport(const Vector3& position);
  /// Leaves the character with a wish to go the way it now faces.
  void Teleport(const Vector3& position, const Quaternion& rotation);
  void ChangeHeight(float height);
  /// Taking control away also stops the character.
  void SetIsControllable(bool controllable);
  void SetAnimatorConstraint(ANIM_CONSTRAINT constraint) { animatorConstraint = constraint; }

  Vector3 GetAimDirection() const;
  /// The way that it wishes to go, or else the way that it faces.
  Vector3 GetMovementDirection() const;

  /// In the world; a length of 1 is full speed.
  void SetDirectionalDirection(const Vector3& direction);
  /// `rotationY` turns it by that share of its angular speed.
  void SetTankDirection(const Vector3& direction, float rotationY);
  /// Turns in place.
  void SetRotation(const Vector3& direction);
  /// The callback runs once on arrival. Any later wish drops it unheard.
  void SetTarget(const Vector3& position, TargetRotation rotation = {}, float stopThreshold = 0,
                 ArrivalCallback callback = {});
  /// To the solid thing that the ray hits; without one, a walk under way goes on.
  void SetTarget(const Ray& ray, LayerMask layerMask, TargetRotation rotation = {}, float stopThreshold = 0,
                 ArrivalCallback callback = {});
  void Stop(TargetRotation rotation = {}, ArrivalCallback callback = {});
  /// Sets off once the target is beyond `maxRadius`, and stops inside `minRadius`. An empty target ends following.
  void FollowTarget(Handle<Transform> target, float minRadius, float maxRadius);

private:
  template <class System>
  System& ChangeLocomotionSystem();
  void GenerateNavmeshAgent();
  void UpdateVerticalSpeed(bool grounded);
  void UpdateCharacterState(const Vector3& velocity, bool grounded);

  // Shared with a step under way, whose listeners may ask for another system.
  std::shared_ptr<ILocomotionSystem> currentLocomotionSystem;
  double lastGroundTime = 0;
  double lastJumpTime = 0;
};

}  // namespace quorvel
