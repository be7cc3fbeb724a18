#include "core/actions/actions.h"
#include "core/services/event_system_manager.h"
#include "engine/ui/selectable.h"

namespace quorvel {

/// A button whose click event carries its own object, ready for `Actions.ExecuteWithTarget`.
class ButtonActions final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
  Handle<Actions> actions;  ///< Kept here for `onClick` to call; the button does not start it itself.
  SceneEvent<Handle<GameObject>> onClick;

  static void Describe(TypeBuilder<ButtonActions>& type) {
    type.Field("actions", &ButtonActions::actions);
    type.Field("onClick", &ButtonActions::onClick);
    type.Operation("Press", &ButtonActions::Press);
  }

  void Awake() override {
    Selectable::Awake();
    EventSystemManager::Require();
  }

  void Press() {
    if (!IsInteractable()) return;
    PlayClickSound();
    onClick.Raise(gameObject());
  }

  void OnPointerClick(const PointerEventData& event) override {
    if (event.button == PointerButton::Left) Press();
  }

  void OnSubmit(const PointerEventData&) override {
    Press();
    if (IsInteractable()) FlashPressed();
  }
};
QUORVEL_REGISTER(ButtonActions);

}  // namespace quorvel
