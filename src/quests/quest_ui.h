#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "quests/quest.h"

namespace quorvel {

class QuestsGroup;

/// Shows one quest or task, and follows it. Each of its elements may be left out.
class QuestUI final : public Component {
public:
  enum class DescriptionType { CurrentQuest, RootQuest, CompleteAndActive };

  bool chooseQuest = false;  ///< Shows `chosenQuest` from the start.
  Handle<IQuest> chosenQuest;

  Handle<Text> title;
  bool includeProgress = true;  ///< "Title (2/5)" for an incremental quest.
  Handle<Image> image;
  DescriptionType descriptionType = DescriptionType::CurrentQuest;
  Handle<Text> description;

  Handle<Animator> animator;
  std::string triggerComplete = "Complete";  ///< These three are set as a row leaves its group.
  std::string triggerAbandon = "Abandon";
  std::string triggerFail = "Fail";
  std::string triggerUpdate = "Update";

  Handle<GameObject> incrementalContainer;
  Handle<Image> imageProgress;
  Handle<Text> textCurrentProgress, textMaxProgress;

  Handle<Toggle> toggleTrack;
  Handle<Button> buttonActivate, buttonAbandon;
  Handle<GameObject> statusTracking, statusInactive, statusActive, statusComplete, statusFailed, statusAbandoned;
  Handle<QuestsGroup> subQuestsGroup;

  static void Describe(TypeBuilder<QuestUI>& type);

  void Setup(const IQuest& quest);
  /// Destroys the view's object, after its animation for the way in which the quest ended.
  Routine DestroyQuest();

  void Start() override;

private:
  Handle<IQuest> GetQuest() const;
  void Subscribe();
  void OnChange();
  /// Shows the quest as it is, without an animation.
  void UpdateQuest();
  void ShowTexts(const IQuest& quest, const IQuest& root) const;
  void ShowProgress(const IQuest& quest) const;
  void ShowStatus(const IQuest& quest, bool isTracking) const;

  std::optional<std::string> questID_;
  IQuest::Status cacheStatus_ = IQuest::Status::Inactive;
  float cacheProgress_ = 0;
};

/// A list of rows, one for each quest that passes its filter.
class QuestsGroup final : public Component {
public:
  enum class InitType {
    Automatic,  ///< Lists the root quests.
    Manual,     ///< Is filled by the view whose `subQuestsGroup` it is.
  };

  InitType initType = InitType::Automatic;
  IQuest::StatusFilter statusFilter;
  bool onlyTracked = false;
  Handle<ToggleGroup> toggleGroup;
  Handle<RectTransform> container;
  Handle<GameObject> prefab;  ///< A `QuestUI`, perhaps beside a toggle.
  Handle<QuestUI> questUI;    ///< Shows the quest of the row that is chosen.

  static void Describe(TypeBuilder<QuestsGroup>& type);

  void Setup(const std::vector<Handle<IQuest>>& quests);

  void Start() override;

private:
  struct Cache {
    Handle<GameObject> instance;
    std::string questID;
  };

  Handle<GameObject> CreateRow(const IQuest& quest);
  void RemoveRow(GameObject& row) const;
  bool IsAnyRowChosen() const;

  std::vector<Cache> cache_;
};

}  // namespace quorvel
