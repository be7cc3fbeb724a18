#pragma once

#include "core/save/saveable.h"
#include "engine/scene/event.h"
#include "stats/database_stats.h"
#include "stats/stats_record.h"

namespace quorvel {

class StatusEffectStack;

/// An object's own values for the stats and attributes of the database, and the status effects that it carries.
/// Operations take a `uniqueName`; an unknown one logs an error, and reads as 0.
class Stats final : public Saveable<StatsRecord> {
public:
  struct OverrideStatData {
    std::string statUniqueID;
    bool overrideValue = false;
    float baseValue = 0;
    bool overrideFormula = false;
    Handle<FormulaAsset> formula;  ///< Overriding with none removes the formula.

    static void Describe(TypeBuilder<OverrideStatData>& type);
  };

  struct EventArgs {
    enum class Operation { Add, Remove, Change };

    std::string_view name;  ///< Empty for "any attribute"; after a load, the `uniqueID`.
    Operation operation;
  };
  using ChangeEvent = Event<const EventArgs&>;

  bool saveStats = true;
  std::vector<OverrideStatData> statsOverrides;

  ChangeEvent onChangeStat, onChangeAttr, onChangeStef;
  Event<> onReset;  ///< Everything is back at its start. For displays: it is no change that triggers should answer.

  static void Describe(TypeBuilder<Stats>& type);

  /// `target` is the other party that the stat's formula may read.
  float GetStat(std::string_view stat, Stats* target = nullptr);
  void SetStatBase(std::string_view stat, float value, bool informCallbacks = true);
  void AddStatBase(std::string_view stat, float value, bool informCallbacks = true);
  void MultiplyStatBase(std::string_view stat, float value, bool informCallbacks = true);

  void AddStatModifier(const StatModifier& modifier, bool informCallbacks = true);
  /// Removes one that is like it, if there is one.
  void RemoveStatModifier(const StatModifier& modifier, bool informCallbacks = true);

  float GetAttrValue(std::string_view attribute);
  float GetAttrMaxValue(std::string_view attribute, Stats* target = nullptr);
  /// The value over the maximum; 0 where that is 0.
  float GetAttrValuePercent(std::string_view attribute, Stats* target = nullptr);
  void SetAttrValue(std::string_view attribute, float value, bool informCallbacks = true);
  void AddAttrValue(std::string_view attribute, float value, bool informCallbacks = true);
  void MultiplyAttrValue(std::string_view attribute, float value, bool informCallbacks = true);

  /// Where a name was last found. While the same component keeps the same records it is trusted without comparing
  /// the name, so a caller whose name may change from one call to the next clears `records` first.
  struct Hint {
    std::uint64_t records = 0;
    size_t index = 0;
  };

  /// For formulas, which ask for one name again and again.
  float GetStat(std::string_view stat, Stats* target, Hint& hint) {
    return Knows(hint) ? ValueOf(stats_[hint.index], target) : FindValue(stat, target, hint);
  }
  float GetAttrValue(std::string_view attribute, Hint& hint) {
    if (Knows(hint)) return attributes_[hint.index].value;
    const RuntimeAttrData* found = FindAttr(attribute, &hint);
    return found ? found->value : 0;
  }

  void AddStatusEffect(Handle<StatusEffectAsset> effect, bool informCallbacks = true);
  /// Ends its oldest instance.
  void RemoveStatusEffect(Handle<StatusEffectAsset> effect, bool informCallbacks = true);
  /// Ends all instances of all effects of that type.
  void RemoveStatusEffect(StatusEffect::Type type, bool informCallbacks = true);
  bool HasStatusEffect(Handle<StatusEffectAsset> effect, int amount = 1) const;
  /// Those with at least one instance, in the order in which they first came.
  std::vector<Handle<StatusEffectAsset>> GetStatusEffects(std::optional<StatusEffect::Type> type = {}) const;
  int GetStatusEffectStack(std::string_view uniqueID) const;

  void RequireInit(bool forceInit = false) {
    if (forceInit || records_ == kNoRecords) Initialize();
  }

  void Awake() override;
  void Update() override;

  bool IsSaved() const override { return saveStats; }
  std::string GetUniqueName() override { return "stats:" + GetID(); }
  StatsRecord GetSaveData() override;
  void ResetData() override;
  void OnLoad(const StatsRecord& record) override;

private:
  using Operation = EventArgs::Operation;
  using Stack = std::shared_ptr<StatusEffectStack>;  // Held while its lists run, which may reset the component.

  struct RuntimeStatData {
    std::string_view name;
    Handle<StatAsset> asset;
    float baseValue = 0;
    Handle<FormulaAsset> formula;
    std::vector<StatModifier> statsModifiers;
    bool isComputed = false;  ///< It has a formula or a modifier; else its value is its base.
    bool isBeingRead = false;
  };

  struct RuntimeAttrData {
    std::string_view name;
    Handle<AttrAsset> asset;
    float value = 0;
  };

  void Initialize();
  RuntimeStatData* FindStat(std::string_view name, Hint* hint = nullptr);
  RuntimeAttrData* FindAttr(std::string_view name, Hint* hint = nullptr);
  bool Knows(const Hint& hint) const { return hint.records == records_; }
  /// Most stats have neither a formula nor a modifier, and are their base.
  float ValueOf(RuntimeStatData& stat, Stats* target) {
    return stat.isComputed ? Calculate(stat, target) : stat.baseValue;
  }
  /// After its formula or its modifiers change. A formula that is gone for good counts as none.
  static void Reckon(RuntimeStatData& stat) { stat.isComputed = stat.formula || !stat.statsModifiers.empty(); }
  float Calculate(RuntimeStatData& stat, Stats* target);
  float FindValue(std::string_view stat, Stats* target, Hint& hint);
  float MaximumOf(const Attribute& attribute, Stats* target = nullptr);
  float Clamped(const RuntimeAttrData& attribute, float value);

  void WriteStat(RuntimeStatData& stat, float baseValue, bool informCallbacks);
  void WriteAttr(RuntimeAttrData& attribute, float value, bool informCallbacks);
  void AfterStatChange(const RuntimeStatData& stat, Operation operation, bool informCallbacks);

  Stack FindStack(std::string_view uniqueID) const;
  Stack RequireStack(Handle<StatusEffectAsset> effect);
  void Inform(const StatusEffectStack& stack, Operation operation) const;

  /// Before the first filling. No hint holds it, as a hint holds a filling or 0.
  static constexpr std::uint64_t kNoRecords = UINT64_MAX;
  std::uint64_t records_ = kNoRecords;  ///< Unique to each filling of `stats_` and `attributes_` by any component.
  std::vector<RuntimeStatData> stats_;
  std::vector<RuntimeAttrData> attributes_;
  std::vector<Stack> stacks_;
};

}  // namespace quorvel
