/*
 * Shows one quest or task in a set of optional interface elements and passes the player's clicks
 * back to it. `Setup` stores only the quest's id; every redraw and click looks the quest up again
 * through the manager, so the view also survives a reload that replaces the quests. Any announced
 * change leads through `OnChange` to a full redraw, and a comparison with the cached status and
 * progress decides whether to animate it. Call `Setup` before relying on the view, as it does
 * nothing without an id.
 */
#include "quests/quest_ui.h"

#include "engine/base/format.h"
#include "quests/quests_manager.h"

namespace quorvel {
namespace {

using Status = IQuest::Status;

constexpr std::string_view FMT_TITLE_PROGRESS = "{0} ({1}/{2})";
// Active is 1 and Complete is 2 in `Status`, so their bits are 2 and 4, together 6. Reordering the
// enum would change what this selects.
constexpr IQuest::StatusFilter COMPLETE_OR_ACTIVE = 6;
constexpr float kLeavingSeconds = 1;

// Accepts an empty handle, so a layout may leave out any element without checks at the calls.
void Show(Handle<GameObject> object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(Handle<Component> element, bool shown) {
  if (element) element->gameObject().SetActive(shown);
}

}  // namespace

void QuestUI::Describe(TypeBuilder<QuestUI>& type) {
  type.Field("chooseQuest", &QuestUI::chooseQuest);
  type.Field("chosenQuest", &QuestUI::chosenQuest);
  type.Field("title", &QuestUI::title);
  type.Field("includeProgress", &QuestUI::includeProgress);
  type.Field("image", &QuestUI::image);
  type.Field("descriptionType", &QuestUI::descriptionType);
  type.Field("description", &QuestUI::description);
  type.Field("animator", &QuestUI::animator);
  type.Field("triggerComplete", &QuestUI::triggerComplete);
  type.Field("triggerAbandon", &QuestUI::triggerAbandon);
  type.Field("triggerFail", &QuestUI::triggerFail);
  type.Field("triggerUpdate", &QuestUI::triggerUpdate);
  type.Field("incrementalContainer", &QuestUI::incrementalContainer);
  type.Field("imageProgress", &QuestUI::imageProgress);
  type.Field("textCurrentProgress", &QuestUI::textCurrentProgress);
  type.Field("textMaxProgress", &QuestUI::textMaxProgress);
  type.Field("toggleTrack", &QuestUI::toggleTrack);
  type.Field("buttonActivate", &QuestUI::buttonActivate);
  type.Field("buttonAbandon", &QuestUI::buttonAbandon);
  type.Field("statusTracking", &QuestUI::statusTracking);
  type.Field("statusInactive", &QuestUI::statusInactive);
  type.Field("statusActive", &QuestUI::statusActive);
  type.Field("statusComplete", &QuestUI::statusComplete);
  type.Field("statusFailed", &QuestUI::statusFailed);
  type.Field("statusAbandoned", &QuestUI::statusAbandoned);
  type.Field("subQuestsGroup", &QuestUI::subQuestsGroup);
  type.Reading("quest", &QuestUI::questID_);
}
QUORVEL_REGISTER_AS(QuestUI, "Quorvel.Quests.UI.QuestUI");

void QuestUI::Start() {
  if (chooseQuest && chosenQuest) Setup(*chosenQuest);
}

Handle<IQuest> QuestUI::GetQuest() const { return questID_ ? QuestsManager::Instance()->GetQuest(*questID_) : nullptr; }

// Takes the authored asset or the copy in play, since only the id is used. A later call with
// another quest reuses the view.
void QuestUI::Setup(const IQuest& quest) {
  gameObject().SetActive(true);
  // Must come before the id is set: a missing id is the mark of a view that has not subscribed
  // yet. Otherwise each reuse would add another set of listeners, or none would ever be added.
  if (!questID_) Subscribe();
  questID_ = quest.uniqueID;
  UpdateQuest();
}

void QuestUI::Subscribe() {
  QuestsManager::Instance()->questEvents.onChange.Listen(*this, &QuestUI::OnChange);
  QuestsManager::Instance()->onReloaded.Listen(*this, &QuestUI::UpdateQuest);

  const auto bind = [this](Handle<Button> button, bool (IQuest::*change)()) {
    if (!button) return;
    button->onClick.Listen(*this, [this, change] {
      // Looks the quest up at the click, so the button acts on the quest shown then, not on the
      // one shown when it was bound.
      if (const Handle<IQuest> quest = GetQuest()) (*quest.*change)();
    });
  };
  bind(buttonActivate, &IQuest::Activate);
  bind(buttonAbandon, &IQuest::Abandon);
  if (!toggleTrack) return;
  toggleTrack->onValueChanged.Listen(*this, [this](bool on) {
    // Tracking belongs to the root, so the toggle on a task switches it for the whole quest.
    if (const Handle<Quest> root = GetQuest() ? GetQuest()->GetRootQuest() : nullptr) root->SetIsTracking(on);
  });
}

// Runs for a change of any quest, not just this one, as a task's view may also show texts and
// tracking of its root.
void QuestUI::OnChange() {
  // The old values must be read first, because `UpdateQuest` overwrites the cache.
  const Status status = cacheStatus_;
  const float progress = cacheProgress_;
  UpdateQuest();
  // A change of tracking, or of another quest, redraws the view but does not set off the update
  // animation.
  const bool changed = status != cacheStatus_ || !Approximately(progress, cacheProgress_);
  if (changed && animator) animator->SetTrigger(triggerUpdate);
}

void QuestUI::UpdateQuest() {
  const Handle<IQuest> quest = GetQuest();
  // An id that the manager does not know leaves the last drawn state in place.
  if (!quest) return;
  cacheStatus_ = quest->status;
  cacheProgress_ = quest->progress;

  const Handle<Quest> root = quest->GetRootQuest();
  // Without a root the quest stands in for it, so the description is still filled.
  ShowTexts(*quest, root ? *root : *quest);
  Show(image, static_cast<bool>(quest->sprite));
  if (image) image->sprite = quest->sprite;
  ShowProgress(*quest);
  ShowStatus(*quest, root && root->IsTracking());
  // The nested group chooses by its own filter which tasks it lists.
  if (subQuestsGroup)
    subQuestsGroup->Setup(QuestsManager::Instance()->GetSubTasks(*quest, subQuestsGroup->statusFilter));
}

void QuestUI::ShowTexts(const IQuest& quest, const IQuest& root) const {
  if (title) {
    title->text = quest.GetTitle();
    // The fallback comes before the progress is appended, since a text such as " (3/10)" would no
    // longer be empty. An untitled quest named "Wolves" thus reads "Wolves (3/10)".
    if (title->text.empty()) title->text = quest.internalName;
    if (includeProgress && quest.type == IQuest::ProgressType::Incremental) {
      title->text = Format(FMT_TITLE_PROGRESS, title->text, quest.progress, quest.progressMaxValue);
    }
  }
  if (!description) return;
  // Every type but `CurrentQuest` starts from the root's description, even when the view shows a
  // task.
  description->text = (descriptionType == DescriptionType::CurrentQuest ? quest : root).GetDescription();
  if (descriptionType != DescriptionType::CompleteAndActive) return;
  // Appends the tasks' descriptions below the root's, each after a blank line; tasks without a
  // text leave no gap.
  for (const Handle<IQuest>& task : QuestsManager::Instance()->GetSubTasks(root, COMPLETE_OR_ACTIVE)) {
    if (const std::string text = task->GetDescription(); !text.empty()) description->text += "\n\n" + text;
  }
}

void QuestUI::ShowProgress(const IQuest& quest) const {
  Show(incrementalContainer, quest.type == IQuest::ProgressType::Incremental);
  // The bar takes a fraction while the texts take raw values: 3 of 10 fills it to 0.3 and shows
  // "3" and "10".
  if (imageProgress) imageProgress->fillAmount = quest.ProgressPercent();
  if (textCurrentProgress) textCurrentProgress->text = ToText(quest.progress);
  if (textMaxProgress) textMaxProgress->text = ToText(quest.progressMaxValue);
}

void QuestUI::ShowStatus(const IQuest& quest, bool isTracking) const {
  const Status status = quest.status;
  if (toggleTrack) toggleTrack->isOn = isTracking;
  Show(toggleTrack, status == Status::Active);
  Show(buttonActivate, status == Status::Inactive);
  Show(buttonAbandon, status == Status::Active && quest.canBeAbandoned);
  Show(statusTracking, isTracking);
  Show(statusInactive, status == Status::Inactive);
  Show(statusActive, status == Status::Active);
  Show(statusComplete, status == Status::Complete);
  Show(statusFailed, status == Status::Failed);
  Show(statusAbandoned, status == Status::Abandoned);
}

// Removes the row, after a pause of `kLeavingSeconds` if the quest has ended and there is an
// animator to show it. Otherwise the row goes without a pause.
Routine QuestUI::DestroyQuest() {
  const Handle<GameObject> row = gameObject();
  // A quest that can no longer be found counts as inactive, so it gets no farewell animation.
  const Status status = GetQuest() ? GetQuest()->status : Status::Inactive;
  if (animator && status != Status::Inactive && status != Status::Active) {
    // Inactive and active are ruled out above, so the last branch stands for an abandoned quest.
    animator->SetTrigger(status == Status::Complete ? triggerComplete
                         : status == Status::Failed ? triggerFail
                                                    : triggerAbandon);
    co_yield RealSeconds(kLeavingSeconds);
  }
  Destroy(row);
}

}  // namespace quorvel
