/*
 * Funnels left clicks and submits into `Press`, which returns early while the button isn't
 * interactable and otherwise plays the sound before it raises `onClick`.
 */
#include "engine/ui/button.h"

namespace quorvel {

void Button::Describe(TypeBuilder<Button>& type) {
  type.Field("onClick", &Button::onClick);
  type.Operation("Press", &Button::Press);
}

void Button::Press() {
  if (!IsInteractable()) return;
  PlayClickSound();
  onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData& event) {
  if (event.button == PointerButton::Left) Press();
}

void Button::OnSubmit(const PointerEventData&) {
  Press();
  FlashPressed();
}

QUORVEL_REGISTER(Button);

}  // namespace quorvel
