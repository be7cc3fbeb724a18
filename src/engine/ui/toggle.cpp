/*
 * A switch that can share a group with others. Clicks and submits go through SetIsOn, which turns
 * off the rest of the group and tells the listeners, while Present copies the state to the
 * checkmark.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene.h"

namespace quorvel {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Field("isOn", &Toggle::isOn);
  type.Field("checkmark", &Toggle::checkmark);
  type.Field("group", &Toggle::group);
  type.Field("onValueChanged", &Toggle::onValueChanged);
  type.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  // The new state is stored before anyone is told, and setting the same value again raises
  // nothing.
  if (std::exchange(isOn, on) == on) return;
  if (on && group) {
    for (const Handle<Toggle>& other : FindComponents<Toggle>(Inactive::Include)) {
      // The others go off, and raise their own events, before this one raises its event.
      if (other != this && other->group == group) other->SetIsOn(false);
    }
  }
  onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEventData& event) {
  if (event.button != PointerButton::Left || !IsInteractable()) return;
  PlayClickSound();
  if (!isOn || !group || group->allowSwitchOff) SetIsOn(!isOn);
}

void Toggle::OnSubmit(const PointerEventData& event) {
  OnPointerClick(event);
  FlashPressed();
}

void Toggle::Present() {
  Selectable::Present();
  // Reads isOn afresh, so a direct write to it shows too.
  if (checkmark) checkmark->SetActive(isOn);
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

bool ToggleGroup::AnyTogglesOn() const {
  for (const Handle<Toggle>& toggle : FindComponents<Toggle>()) {
    if (toggle->isOn && toggle->group.Get() == this) return true;
  }
  return false;
}

QUORVEL_REGISTER(Toggle);
QUORVEL_REGISTER(ToggleGroup);

}  // namespace quorvel
