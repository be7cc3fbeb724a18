#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/pointer_events.h"

namespace quorvel {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll,
  Select,
  Deselect,
  Submit,
};

/// Hands its object's interface events to listeners in code and to scene events. Events that nobody listens to pass
/// on to the parents as though it were not there.
class EventTrigger final : public Component {
public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    SceneEvent<> callback;

    static void Describe(TypeBuilder<Entry>& type);
  };

  std::vector<Entry> triggers;

  static void Describe(TypeBuilder<EventTrigger>& type);

  /// From this call on, events of that type stop at this object.
  Event<const PointerEventData&>& On(EventTriggerType type) { return events_[type]; }

  bool Handles(EventTriggerType type) const;
  void Raise(EventTriggerType type, const PointerEventData& event);

private:
  std::map<EventTriggerType, Event<const PointerEventData&>> events_;
};

}  // namespace quorvel
