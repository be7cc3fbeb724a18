#pragma once

#include "engine/scene/component.h"

namespace quorvel {
class Animator;
}

namespace quorvel::shooter {

class CharacterShooter;

/// On a crosshair's template: gives its animator the player's deviation as "Precision". One is shown at a time.
class WeaponCrosshair final : public Component {
public:
  static constexpr std::string_view DEFAULT_PATH = "Quorvel/Crosshair-Default";
  // Seconds in which precision is lost, and regained.
  static constexpr float SMOOTH_TIME_UP = 0.05f;
  static constexpr float SMOOTH_TIME_DN = 0.25f;

  /// Without a template, the default one.
  static void Create(Handle<GameObject> prefab);
  static void Destroy();

  void Setup();
  void Awake() override;
  void Update() override;

private:
  static inline PerRun<Handle<WeaponCrosshair>> CURRENT;

  Handle<CharacterShooter> shooter;
  Handle<Animator> animator;
};

}  // namespace quorvel::shooter
