#pragma once

#include "engine/scene/event.h"
#include "quests/quest.h"

namespace quorvel {

/// Announces each change of a quest, by its id: first on `onChange`, then on the event of that kind of change, and
/// last on the quest's own event.
class QuestEvents {
public:
  using Status = IQuest::Status;
  using QuestEvent = Event<const std::string&>;

  QuestEvent onChange, onActivate, onDeactivate, onProgress, onComplete, onFail, onAbandon, onRestart, onTrack;
  /// Progress, a restart and a change of tracking count as `Active`.
  std::map<std::string, Event<Status>> onQuestChange;

  void OnActivate(const std::string& id) { Announce(onActivate, id, Status::Active); }
  void OnDeactivate(const std::string& id) { Announce(onDeactivate, id, Status::Inactive); }
  void OnProgress(const std::string& id) { Announce(onProgress, id, Status::Active); }
  void OnComplete(const std::string& id) { Announce(onComplete, id, Status::Complete); }
  void OnFail(const std::string& id) { Announce(onFail, id, Status::Failed); }
  void OnAbandon(const std::string& id) { Announce(onAbandon, id, Status::Abandoned); }
  void OnRestart(const std::string& id) { Announce(onRestart, id, Status::Active); }
  void OnTrack(const std::string& id) { Announce(onTrack, id, Status::Active); }

private:
  void Announce(const QuestEvent& kind, const std::string& id, Status status) {
    onChange.Raise(id);
    kind.Raise(id);
    if (const auto own = onQuestChange.find(id); own != onQuestChange.end()) own->second.Raise(status);
  }
};

}  // namespace quorvel
