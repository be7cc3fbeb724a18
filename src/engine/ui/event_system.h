#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace quorvel {

/// The selection, and the keys that move and press it. Pointers and selection belong to the run, not to a component:
/// the interface answers without an event system in the scene, and replacing one drops no press. The settings are those
/// of the one enabled last.
class EventSystem final : public Component {
public:
  Handle<GameObject> firstSelected;
  bool sendNavigationEvents = true;  ///< The arrows and Tab move the selection, and Return presses it.

  static void Describe(TypeBuilder<EventSystem>& type);

  static EventSystem* Current();

  /// Nothing once the selected object is inactive.
  static GameObject* Selected();
  static void Select(GameObject* object);
  /// Whether the player has used the navigation keys since the last press of a pointer: only then does focus show.
  static bool IsUsingKeys();

  /// The foremost graphic at that screen point, else the collider that a camera with a `PhysicsRaycaster` sees there.
  static RaycastResult Raycast(Vector2 screenPoint);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

/// How the mouse and fingers become pointer events. The settings are those of the one enabled last.
class StandaloneInputModule : public Component {
public:
  struct Settings {
    float dragThreshold = 10;    ///< Pixels of a screen 720 high.
    float longPressTime = 0.5f;  ///< Real seconds.
  };

  float dragThreshold = Settings().dragThreshold;
  float longPressTime = Settings().longPressTime;

  static void Describe(TypeBuilder<StandaloneInputModule>& type);

  static Settings CurrentSettings();

  /// Nothing for a finger that is not on the screen. Where there is no mouse, its id means the first finger.
  static const PointerEventData* LastPointerEvent(int pointerId);

  void OnEnable() override;
  void OnDisable() override;
};

/// Beside a camera: the colliders that it sees get pointer events.
class PhysicsRaycaster final : public Component {
public:
  LayerMask eventMask = kDefaultRaycastLayers;

  static void Describe(TypeBuilder<PhysicsRaycaster>& type);
};

}  // namespace quorvel
