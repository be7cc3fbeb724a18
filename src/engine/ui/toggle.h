#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace quorvel {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
  bool isOn = false;             ///< Writing it tells neither the listeners nor the group; `SetIsOn` does.
  Handle<GameObject> checkmark;  ///< Active while it is on.
  Handle<ToggleGroup> group;
  SceneEvent<bool> onValueChanged;

  static void Describe(TypeBuilder<Toggle>& type);

  void SetIsOn(bool on);

  void OnPointerClick(const PointerEventData& event) override;
  void OnSubmit(const PointerEventData& event) override;
  void Present() override;
};

/// At most one of the toggles that name it is on.
class ToggleGroup final : public Component {
public:
  bool allowSwitchOff = false;  ///< Whether the player may switch off the one that is on.

  static void Describe(TypeBuilder<ToggleGroup>& type);

  /// Of the active toggles.
  bool AnyTogglesOn() const;
};

}  // namespace quorvel
