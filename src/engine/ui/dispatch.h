#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/event_trigger.h"

namespace quorvel {

/// The nearest object from `from` upwards that listens to that event.
GameObject* FindListener(GameObject* from, EventTriggerType type);

/// Tells the object's enabled handlers and event triggers. Nothing happens without an active object.
void SendEvent(GameObject* target, EventTriggerType type, const PointerEventData& event = {});

inline GameObject* ParentOf(const GameObject& object) {
  const Transform* parent = object.transform().Parent().Get();
  return parent ? &parent->gameObject() : nullptr;
}

/// The first enabled component of that class or interface on the object.
template <class T>
T* FindEnabled(const GameObject& object) {
  for (Component* component : object.Components()) {
    if (T* match = component->Enabled() ? As<T>(*component) : nullptr) return match;
  }
  return nullptr;
}

/// The same, on the nearest object from `from` upwards that has one.
template <class T>
T* FindEnabledAbove(const GameObject* from) {
  for (; from; from = ParentOf(*from)) {
    if (T* match = FindEnabled<T>(*from)) return match;
  }
  return nullptr;
}

}  // namespace quorvel
