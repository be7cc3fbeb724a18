/*
 * Carries out the life of a quest: its changes of status, its progress, its reactions and the
 * texts it shows. Each change first updates the quest's own fields, then announces itself through
 * the manager's `QuestEvents`, and an ending last runs the reaction's action list. Listeners
 * therefore see the new state, and may change the quest again before its actions run.
 */
#include "quests/quest.h"

#include "core/services/hooks.h"
#include "core/variables/variables_manager.h"
#include "engine/scene/instantiate.h"
#include "quests/quests_manager.h"

namespace quorvel {
namespace {

QuestEvents& Events() { return QuestsManager::Instance()->questEvents; }

// Bytes from 0x80 up are accepted so that names may hold UTF-8 letters. The unsigned parameter
// matters: `std::isalnum` is undefined for negative values other than EOF.
bool IsNameCharacter(unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c >= 0x80; }

// In "Got global[gold]!" the match is at 4 and the name spans 11 to 15, so 12 characters are
// replaced. With a value of "5" the result is "Got 5!" and the search goes on at 5.
std::string ProcessText(std::string text) {
  constexpr std::string_view kOpening = "global[";
  for (size_t at = 0; (at = text.find(kOpening, at)) != std::string::npos;) {
    const size_t start = at + kOpening.size();
    // The scan needs no length check: at `size()` a string yields a null character, which ends the
    // name.
    size_t end = start;
    while (IsNameCharacter(text[end])) ++end;
    // An empty name or a missing bracket leaves the text as written, and the search resumes behind
    // the opening.
    if (end == start || text[end] != ']') {
      at = start;
      continue;
    }
    std::string shown = text.substr(start, end - start);
    // An unknown variable shows its bare name, without the brackets.
    if (VariablesManager::ExistsGlobal(shown)) shown = VariablesManager::GetGlobal(shown).ToString();
    text.replace(at, end + 1 - at, shown);
    // Steps over the inserted value, so a value that itself contains `global[` is not expanded and
    // cannot cause an endless loop.
    at += shown.size();
  }
  return text;
}

class Task final : public IQuest {
public:
  // A task has no tracking of its own; it follows its root, and without a root it is not tracked.
  bool IsTracking() const override {
    const Handle<Quest> root = GetRootQuest();
    return root && root->IsTracking();
  }
};
QUORVEL_REGISTER(Task);

}  // namespace

void QuestReaction::Describe(TypeBuilder<QuestReaction>& type) {
  type.Field("conditions", &QuestReaction::conditions);
  type.Field("onComplete", &QuestReaction::onComplete);
  type.Field("onFail", &QuestReaction::onFail);
}
QUORVEL_REGISTER(QuestReaction);

void IQuest::Describe(TypeBuilder<IQuest>& type) {
  type.Field("title", &IQuest::title);
  type.Field("description", &IQuest::description);
  type.Field("sprite", &IQuest::sprite);
  type.Field("uniqueID", &IQuest::uniqueID);
  type.Field("internalName", &IQuest::internalName);
  type.Field("status", &IQuest::status);
  type.Field("isHidden", &IQuest::isHidden);
  type.Field("canBeAbandoned", &IQuest::canBeAbandoned);
  type.Field("children", &IQuest::children);
  type.Field("parent", &IQuest::parent);
  type.Field("reactions", &IQuest::reactions);
  type.Field("type", &IQuest::type);
  type.Field("progress", &IQuest::progress);
  type.Field("progressMaxValue", &IQuest::progressMaxValue);
}
QUORVEL_REGISTER(IQuest);

void IQuest::OnLoaded(const LoadInfo&) {
  if (uniqueID.empty()) uniqueID = name;
  for (const Handle<IQuest>& child : children) {
    // A parent that is already set is kept.
    if (child && !child->parent) child->parent = this;
  }
}

bool IQuest::Activate() {
  if (!CheckConditions() || status != Status::Inactive) return false;
  progress = 0;
  status = Status::Active;
  Events().OnActivate(uniqueID);
  return true;
}

// The common gate of all endings. Since the status changes before any event is raised, a listener
// that tries to end the same quest again gets false.
bool IQuest::Leave(Status newStatus) {
  if (status != Status::Active) return false;
  status = newStatus;
  return true;
}

bool IQuest::Complete() {
  if (!Leave(Status::Complete)) return false;
  // Filled up for both progress types, so a quest completed early, say at 3 of 10, reads 10 of 10.
  progress = progressMaxValue;
  Events().OnComplete(uniqueID);
  React(&QuestReaction::onComplete);
  return true;
}

bool IQuest::Fail() {
  if (!Leave(Status::Failed)) return false;
  Events().OnFail(uniqueID);
  React(&QuestReaction::onFail);
  return true;
}

bool IQuest::Abandon() {
  if (!canBeAbandoned || !Leave(Status::Abandoned)) return false;
  Events().OnAbandon(uniqueID);
  React(&QuestReaction::onFail);
  return true;
}

bool IQuest::Deactivate() {
  if (!Leave(Status::Inactive)) return false;
  progress = 0;
  Events().OnDeactivate(uniqueID);
  return true;
}

bool IQuest::ChangeStatus(Status newStatus) {
  switch (newStatus) {
    case Status::Inactive: return Deactivate();
    case Status::Active: return Activate();
    case Status::Complete: return Complete();
    case Status::Failed: return Fail();
    case Status::Abandoned: return Abandon();
  }
  return false;
}

void IQuest::Restart() {
  status = Status::Active;
  progress = 0;
  // The id check stops the recursion at the root itself. The root announces its restart before the
  // task does.
  if (const Handle<Quest> root = GetRootQuest(); root && root->uniqueID != uniqueID) root->Restart();
  Events().OnRestart(uniqueID);
}

void IQuest::SetProgress(float amount) {
  // NaN is refused because it would stick: every later `AddProgress` would yield NaN again, and
  // the comparison with the maximum would never hold.
  if (status != Status::Active || type != ProgressType::Incremental || std::isnan(amount)) return;
  progress = Clamp(amount, 0.f, progressMaxValue);
  Events().OnProgress(uniqueID);
  // With a maximum of 1, adding 0.25 to 0.75 announces progress and then completion. If a listener
  // has already ended the quest, `Complete` returns false.
  if (progress >= progressMaxValue) Complete();
}

float IQuest::ProgressPercent() const {
  // Avoids dividing by zero when there is no usable maximum; the status then decides between 0 and
  // 1.
  if (progressMaxValue <= 0) return status == Status::Complete ? 1 : 0;
  return Clamp01(progress / progressMaxValue);
}

bool IQuest::CheckConditions() const { return !reactions || !reactions->conditions || reactions->conditions->Check(); }

void IQuest::React(Handle<IActionsList> QuestReaction::*list) const {
  if (!reactions || !(*reactions.*list) || (*reactions.*list)->actions.empty()) return;
  // The actions run on a copy, which is destroyed when the list reports its end. The callback
  // holds the copy's object by value, as the local handles are gone by then.
  const Handle<QuestReaction> copy = Instantiate(*reactions, kZero, kIdentity);
  if (!copy) return;
  const Handle<GameObject> object = copy->gameObject();
  (*copy.*list)->Execute(HookPlayer::GetGameObject(), [object] { Destroy(object); });
}

Handle<Quest> IQuest::GetRootQuest() const { return QuestsManager::Instance()->GetRootQuest(*this); }

std::string IQuest::GetTitle() const { return ProcessText(title.GetText()); }
std::string IQuest::GetDescription() const { return ProcessText(description.GetText()); }

void Quest::Describe(TypeBuilder<Quest>& type) { type.Field("isTracking", &Quest::isTracking); }
QUORVEL_REGISTER(Quest);

void Quest::SetIsTracking(bool value) {
  // A request on a quest that is not active is dropped without an event.
  if (status != Status::Active) return;
  isTracking = value;
  Events().OnTrack(uniqueID);
}

}  // namespace quorvel
