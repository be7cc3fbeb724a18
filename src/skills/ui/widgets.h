#pragma once

#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Most elements of a node or a slot are optional. These pass over one that the template lacks.

namespace quorvel {

inline void SetShown(Handle<GameObject> object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

inline void SetShown(Handle<Component> element, bool shown) {
  if (element) SetShown(element->gameObject(), shown);
}

inline void SetText(Handle<Text> label, std::string text, std::optional<Color> color = {}) {
  if (!label) return;
  label->text = std::move(text);
  if (color) label->color = *color;
}

/// An image that is left without any sprite is switched off, as it would draw a blank rectangle.
inline void SetIcon(Handle<Image> image, Handle<Sprite> sprite) {
  if (!image) return;
  image->overrideSprite = sprite;
  image->SetEnabled(image->ShownSprite() != nullptr);
}

template <class Owner>
void ListenToHover(Owner& owner, void (Owner::*enter)(), void (Owner::*exit)()) {
  EventTrigger& events = *owner.gameObject().template GetOrAddComponent<EventTrigger>();
  events.On(EventTriggerType::PointerEnter).Listen(owner, enter);
  events.On(EventTriggerType::PointerExit).Listen(owner, exit);
}

}  // namespace quorvel
