#pragma once

#include "core/services/singleton.h"

namespace quorvel {

class Character;
class TouchStick;

/// Makes the on-screen stick when it is first asked for, and shows it while there is a player who can be steered.
class TouchStickManager final : public Singleton<TouchStickManager> {
public:
  static constexpr std::string_view RESOURCE_PATH = "Quorvel/Input/TouchStick";
  /// The stick steers the player on every platform.
  static inline PerRun<bool> FORCE_USAGE;

  /// No longer than 1; zero while the character is not controllable.
  Vector2 GetDirection(const Character& character);
  void SetVisibility(bool visible);

private:
  void OnCreate() override;
  void FollowPlayer();

  Handle<TouchStick> touchStick;
};

}  // namespace quorvel
