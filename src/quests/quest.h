#pragma once

#include "core/actions/actions_list.h"
#include "core/conditions/condition.h"
#include "core/localization/loc_string.h"
#include "core/services/bit_mask.h"
#include "engine/graphics/sprite.h"

namespace quorvel {

class Quest;

/// What a quest asks before it begins, and does when it ends. The lists run with the player as invoker.
class QuestReaction final : public Component {
public:
  Handle<IConditionsList> conditions;
  Handle<IActionsList> onComplete;
  Handle<IActionsList> onFail;  ///< Also when the quest is abandoned.

  static void Describe(TypeBuilder<QuestReaction>& type);
};

/// A quest or a task. Content refers to the authored asset; the game plays on the `QuestsManager`'s copy with the same
/// id. A change of status touches neither parents nor children.
class IQuest : public Asset {
public:
  enum class Status { Inactive, Active, Complete, Failed, Abandoned };
  enum class ProgressType { Single, Incremental };
  using StatusFilter = BitMask<Status>;

  LocString title;
  LocString description;
  Handle<Sprite> sprite;
  std::string uniqueID;      ///< By default its `$id`.
  std::string internalName;  ///< Stands in for an empty title.
  Status status = Status::Inactive;
  bool isHidden = false;  ///< Left out of the lists of tasks.
  bool canBeAbandoned = false;
  std::vector<Handle<IQuest>> children;  ///< Authored assets, in a copy too.
  Handle<IQuest> parent;                 ///< By default the one whose child it is.
  Handle<QuestReaction> reactions;
  ProgressType type = ProgressType::Single;
  float progress = 0;
  float progressMaxValue = 1;

  static void Describe(TypeBuilder<IQuest>& type);

  virtual bool IsQuestRoot() const { return false; }
  virtual bool IsTracking() const = 0;

  // Each tells whether it changed anything. Only an inactive quest can be activated, and only an active one ended.
  bool Activate();
  bool Complete();
  bool Fail();
  bool Abandon();
  bool Deactivate();
  bool ChangeStatus(Status newStatus);
  /// Makes it and its root active from any status, without asking the conditions.
  void Restart();

  /// Only for an active, incremental quest, which completes at its maximum.
  void SetProgress(float amount);
  void AddProgress(float amount) { SetProgress(progress + amount); }
  /// In [0, 1].
  float ProgressPercent() const;

  bool CheckConditions() const;
  Handle<Quest> GetRootQuest() const;

  /// With each `global[name]` replaced by that variable's value.
  std::string GetTitle() const;
  std::string GetDescription() const;

  void OnLoaded(const LoadInfo&) override;

private:
  /// Moves an active quest on to that status.
  bool Leave(Status newStatus);
  void React(Handle<IActionsList> QuestReaction::*list) const;
};

/// The root of a tree of tasks.
class Quest final : public IQuest {
public:
  bool isTracking = false;  ///< Not saved: a load brings the authored value back.

  static void Describe(TypeBuilder<Quest>& type);

  bool IsQuestRoot() const override { return true; }
  bool IsTracking() const override { return isTracking && status == Status::Active; }
  /// Only while it is active.
  void SetIsTracking(bool value);
};

}  // namespace quorvel
