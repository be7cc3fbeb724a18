/*
 * Finds which object gets an interface event, and hands it over. FindListener climbs from an
 * object through its parents until Listens is true, and SendEvent then tells that object's
 * triggers before its handlers. Both rely on WithHandlerOf, the one place that ties an event type
 * to a handler interface, so what is looked for and what is called cannot drift apart.
 */
#include "engine/ui/event_trigger.h"

#include "engine/ui/dispatch.h"

namespace quorvel {
namespace {

/// Calls `use` with the handler's member for that event, where the event has a handler interface.
template <class Use>
void WithHandlerOf(EventTriggerType type, Use use) {
  using enum EventTriggerType;
  switch (type) {
    case PointerEnter: return use(&IPointerEnterHandler::OnPointerEnter);
    case PointerExit: return use(&IPointerExitHandler::OnPointerExit);
    case PointerDown: return use(&IPointerDownHandler::OnPointerDown);
    case PointerUp: return use(&IPointerUpHandler::OnPointerUp);
    case PointerClick: return use(&IPointerClickHandler::OnPointerClick);
    case BeginDrag: return use(&IBeginDragHandler::OnBeginDrag);
    case Drag: return use(&IDragHandler::OnDrag);
    case EndDrag: return use(&IEndDragHandler::OnEndDrag);
    case Drop: return use(&IDropHandler::OnDrop);
    case Scroll: return use(&IScrollHandler::OnScroll);
    case Submit: return use(&ISubmitHandler::OnSubmit);
    // No interface exists for these two, so `use` is not called and only an EventTrigger can
    // listen to them.
    case Select:
    case Deselect: return;
  }
}

bool Listens(const GameObject& object, EventTriggerType type) {
  const auto* trigger = FindEnabled<EventTrigger>(object);
  bool listens = trigger && trigger->Handles(type);
  // Only the class of the member pointer matters here: it names the interface to look for.
  WithHandlerOf(
      type, [&]<class Handler, class Call>(Call Handler::*) { listens |= FindEnabled<Handler>(object) != nullptr; });
  return listens;
}

}  // namespace

// The search includes `from` itself. It ends in null when nobody listens, which SendEvent accepts.
GameObject* FindListener(GameObject* from, EventTriggerType type) {
  while (from && !Listens(*from, type)) from = ParentOf(*from);
  return from;
}

void SendEvent(GameObject* target, EventTriggerType type, const PointerEventData& event) {
  if (!target || !target->ActiveInHierarchy()) return;
  // The triggers go first: a click's own handler may well hide the object.
  target->Notify<EventTrigger>([&](EventTrigger& trigger) { trigger.Raise(type, event); });
  WithHandlerOf(type, [&]<class Handler, class Call>(Call Handler::*call) {
    target->Notify<Handler>([&](Handler& handler) { (handler.*call)(event); });
  });
}

void EventTrigger::Entry::Describe(TypeBuilder<Entry>& type) {
  type.Field("eventID", &Entry::eventID);
  type.Field("callback", &Entry::callback);
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) { type.Field("triggers", &EventTrigger::triggers); }

// An entry in `events_` counts even before a listener is added to it.
bool EventTrigger::Handles(EventTriggerType type) const {
  return events_.contains(type) ||
         std::any_of(triggers.begin(), triggers.end(), [type](const Entry& entry) { return entry.eventID == type; });
}

void EventTrigger::Raise(EventTriggerType type, const PointerEventData& event) {
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].eventID == type) triggers[i].callback.Raise();
  }
  // `On` would insert a missing entry, and Handles would then claim that type from here on.
  if (events_.contains(type)) On(type).Raise(event);
}

QUORVEL_REGISTER(EventTrigger);

}  // namespace quorvel
