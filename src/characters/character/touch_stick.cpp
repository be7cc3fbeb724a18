/*
 * Provides the on-screen stick and the manager that creates and shows it. Pointer events on
 * `TouchStick` become a deflection no longer than 1, which the manager hands out through
 * `GetDirection`. The manager follows the hooked player and hides the stick whenever that
 * character loses control.
 */
#include "characters/character/touch_stick.h"

#include "characters/character/character.h"
#include "core/services/database_general.h"
#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace quorvel {

/// A round area with a knob in it, which a finger deflects.
class TouchStick final : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
  Handle<Image> jsContainer;  ///< The area. Its pivot must be one of its corners.
  Handle<Image> joystick;     ///< The knob, anchored at the area's centre.

  static void Describe(TypeBuilder<TouchStick>& type) {
    type.Field("jsContainer", &TouchStick::jsContainer)
        .Field("joystick", &TouchStick::joystick)
        .Reading("direction", &TouchStick::direction);
  }

  Vector2 GetDirection() const { return direction; }

  void Start() override { EventSystemManager::Require(); }
  void OnEnable() override { Deflect({}); }
  // The stick can be hidden with a finger still on it, and the deflection must not outlast that.
  void OnDisable() override { Deflect({}); }
  void OnPointerDown(const PointerEventData& event) override { OnDrag(event); }
  void OnPointerUp(const PointerEventData&) override { Deflect({}); }
  bool UsesDragThreshold() const override { return false; }

  void OnDrag(const PointerEventData& event) override {
    TryStep(*this, [&] {
      const RectTransform& area = jsContainer->GetRectTransform();
      const Vector2 size = area.LocalRect().Size();
      const std::optional<Vector2> point = area.ScreenToLocal(event.position);
      if (!point || size.x <= 0 || size.y <= 0) return;
      // The local point is measured from the pivot, and this shifts it to run from -1 to 1 across
      // the area. In an area 200 wide, x = 150 from a left pivot gives 0.75 * 2 - 1 = 0.5, and so
      // does x = -50 from a right one.
      const Vector2 corner(Approximately(area.pivot.x, 1) ? 1 : -1, Approximately(area.pivot.y, 1) ? 1 : -1);
      Deflect(ClampLength(*point / size * 2.f + corner, 1));
    });
  }

private:
  void Deflect(Vector2 deflection) {
    direction = deflection;
    if (!jsContainer || !joystick) return;
    // At full deflection the knob is a third of the area's size from the centre, about 67 in an
    // area of 200.
    joystick->GetRectTransform().offset = direction * jsContainer->GetRectTransform().LocalRect().Size() / 3.f;
  }

  Vector2 direction;
};
QUORVEL_REGISTER(TouchStick);

void TouchStickManager::OnCreate() {
  Handle<GameObject> prefab = DatabaseGeneral::Load()->prefabTouchstick;
  if (!prefab) prefab = Resources::Load<GameObject>(RESOURCE_PATH);
  // The stick is found even if the prefab is stored inactive.
  touchStick = Instantiate(*prefab, transform())->GetComponentInChildren<TouchStick>(Inactive::Include);
  Scenes::OnLoaded().Listen(*this, &TouchStickManager::FollowPlayer);
  // The scene that is already open gets its player followed now, not at the next load.
  FollowPlayer();
}

void TouchStickManager::FollowPlayer() {
  const Handle<Character> player = HookPlayer::Get<Character>();
  SetVisibility(player && player->IsControllable());
  if (!player) return;
  // A player who outlives a scene load would otherwise be listened to twice.
  player->onIsControllable.Forget(*this);
  player->onIsControllable.Listen(*this, &TouchStickManager::SetVisibility);
}

Vector2 TouchStickManager::GetDirection(const Character& character) {
  SetVisibility(character.IsControllable());
  return touchStick && character.IsControllable() ? touchStick->GetDirection() : Vector2();
}

void TouchStickManager::SetVisibility(bool visible) {
  if (touchStick) touchStick->gameObject().SetActive(visible);
}
QUORVEL_REGISTER_AS(TouchStickManager, "Quorvel.Core.TouchStickManager");

}  // namespace quorvel
