#include "core/actions/actions.h"
#include "core/services/event_system_manager.h"
#include "engine/ui/selectable.h"

namespace quorvel {

/// A button that also answers a right click, or a finger's long press.
class ButtonActionsSkills final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
  Handle<Actions> actions;  ///< Kept here for the events to call; the button does not start it itself.
  SceneEvent<Handle<GameObject>> onClick;
  SceneEvent<> onClickRight;

  static void Describe(TypeBuilder<ButtonActionsSkills>& type) {
    type.Field("actions", &ButtonActionsSkills::actions);
    type.Field("onClick", &ButtonActionsSkills::onClick).Field("onClickRight", &ButtonActionsSkills::onClickRight);
    type.Operation("Press", &ButtonActionsSkills::Press).Operation("PressRight", &ButtonActionsSkills::PressRight);
  }

  void Awake() override {
    Selectable::Awake();
    EventSystemManager::Require();
  }

  void Press() {
    if (Accept()) onClick.Raise(gameObject());
  }

  void PressRight() {
    if (Accept()) onClickRight.Raise();
  }

  bool TakesRightClick() const override { return true; }

  void OnPointerClick(const PointerEventData& event) override {
    if (event.button == PointerButton::Left) Press();
    if (event.button == PointerButton::Right) PressRight();
  }

  void OnSubmit(const PointerEventData&) override {
    Press();
    if (IsInteractable()) FlashPressed();
  }

private:
  bool Accept() const {
    if (IsInteractable()) PlayClickSound();
    return IsInteractable();
  }
};
QUORVEL_REGISTER(ButtonActionsSkills);

}  // namespace quorvel
