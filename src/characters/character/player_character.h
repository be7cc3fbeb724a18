#pragma once

#include "characters/character/character.h"
#include "engine/input/key_code.h"

namespace quorvel {

class Camera;

/// The character that the player steers. It makes its object the player hook.
class PlayerCharacter final : public Character {
public:
  enum class INPUT_TYPE { PointAndClick, Directional, FollowPointer, SideScrollX, SideScrollZ, TankControl };
  enum class MOUSE_BUTTON { LeftClick, RightClick, MiddleClick };

  static constexpr std::string_view PLAYER_ID = "player";
  /// The pose that the next player to wake takes, and so uses up.
  static inline PerRun<std::optional<SaveData>> ON_LOAD_SCENE_DATA;

  INPUT_TYPE inputType = INPUT_TYPE::Directional;
  MOUSE_BUTTON mouseButtonMove = MOUSE_BUTTON::LeftClick;  ///< For the two pointer types.
  LayerMask mouseLayerMask = kAllLayers;                   ///< What can be clicked to walk there.
  bool invertAxis = false;                                 ///< For the side-scrolling types.
  KeyCode jumpKey = KeyCode::Space;
  bool useAcceleration = true;
  float acceleration = 4;  ///< Full deflections of the stick a second.
  float deceleration = 2;
  bool forceDisplayTouchstick = false;  ///< The touch stick steers on any platform.

  static void Describe(TypeBuilder<PlayerCharacter>& type);

  /// Sets the smoothed stick, which then eases towards the real one. With directional input it counts from the camera.
  void ForceDirection(const Vector3& forceDirection);
  /// The camera hook's, else the main one, else any. Logs an error when there is none.
  Handle<Camera> GetMainCamera();

  std::string GetUniqueCharacterID() override { return std::string(PLAYER_ID); }

  void Awake() override;
  void Update() override;

private:
  void UpdateInput();
  void UpdateInputDirectional();
  void UpdateInputTank();
  void UpdateInputSideScroll(const Vector3& axis);
  void UpdateInputPointClick();
  void UpdateInputFollowPointer();
  /// Nothing where the keyboard steers.
  std::optional<Vector2> ReadTouchStick() const;
  void ComputeMovement(const Vector3& target);

  Vector3 direction;
  Vector3 directionVelocity;
  Handle<Camera> cacheCamera;
};

}  // namespace quorvel
