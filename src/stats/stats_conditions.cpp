/*
 * Answers yes-or-no questions about a `Stats` component: how a stat, a formula or an attribute
 * compares with a number, and whether a status effect is present. Each check finds the component
 * through its target setting, reads the current value and compares it on the spot, keeping no
 * result between calls. Stat and formula checks share one comparison helper, while attributes have
 * their own set that can also compare a share of the maximum. Except for formulas, a missing
 * component makes the check fail.
 */
#include "core/conditions/condition.h"
#include "core/variables/properties.h"
#include "stats/stats_target.h"

namespace quorvel {
namespace {

class StatsCondition : public ICondition {
public:
  TargetGameObject target{GameObjectTarget::Player};

  static void Describe(TypeBuilder<StatsCondition>& type) { type.Field("target", &StatsCondition::target); }

protected:
  StatsCondition() = default;
};
QUORVEL_REGISTER(StatsCondition);

class StatsComparison : public StatsCondition {
public:
  enum class Comparison { Greater, Less, Equal, Different, GreaterOrEqual, LessOrEqual };

  Comparison compare = Comparison::Less;
  NumberProperty value = 1;

  static void Describe(TypeBuilder<StatsComparison>& type) {
    type.Field("compare", &StatsComparison::compare).Field("value", &StatsComparison::value);
  }

protected:
  StatsComparison() = default;

  // The limit is fetched on each call, so one that comes from a variable is current. Equal and
  // Different allow for rounding, but the other four are exact: with a limit of 3, a number of 3
  // fails Less and passes LessOrEqual, while one a rounding error below 3 may pass Equal and still
  // fail GreaterOrEqual.
  bool Holds(float number, Handle<GameObject> invoker) const {
    const float limit = value.GetValue(invoker);
    switch (compare) {
      case Comparison::Greater: return number > limit;
      case Comparison::Less: return number < limit;
      case Comparison::Equal: return Approximately(number, limit);
      case Comparison::Different: return !Approximately(number, limit);
      case Comparison::GreaterOrEqual: return number >= limit;
      case Comparison::LessOrEqual: return number <= limit;
    }
    // Reached only if `compare` holds none of the listed values.
    return false;
  }
};
QUORVEL_REGISTER(StatsComparison);

class ConditionStat final : public StatsComparison {
public:
  Handle<StatAsset> stat;

  static void Describe(TypeBuilder<ConditionStat>& type) { type.Field("stat", &ConditionStat::stat); }

  // A missing `Stats` gives false before anything is compared, so even Different does not hold
  // then.
  bool Check(Handle<GameObject> invoker) override {
    Stats* stats = RequireStats(target, invoker, "Condition Stat");
    return stats && Holds(stats->GetStat(stat->stat.uniqueName), invoker);
  }
};
QUORVEL_REGISTER(ConditionStat);

class ConditionFormula final : public StatsComparison {
public:
  Handle<FormulaAsset> formula;
  TargetGameObject other{GameObjectTarget::Invoker};

  static void Describe(TypeBuilder<ConditionFormula>& type) {
    type.Field("formula", &ConditionFormula::formula).Field("other", &ConditionFormula::other);
  }

  // Finds components on inactive objects too. Either party may be null and the formula is still
  // calculated, so the outcome then depends on how it treats a missing party.
  bool Check(Handle<GameObject> invoker) override {
    if (!formula) return false;
    Stats* origin = FindStats(target, invoker, Inactive::Include);
    return Holds(formula->formula.Calculate(0, origin, FindStats(other, invoker, Inactive::Include)), invoker);
  }
};
QUORVEL_REGISTER(ConditionFormula);

class ConditionAttr final : public StatsCondition {
public:
  enum class Comparison { ValueIsGreaterOrEqual, ValueIsLessOrEqual, PercentIsGreaterOrEqual, PercentIsLessOrEqual };

  Handle<AttrAsset> attribute;
  Comparison compare = Comparison::ValueIsGreaterOrEqual;
  NumberProperty value = 1;
  NumberProperty percent = 0.5f;  ///< From 0 to 1.

  static void Describe(TypeBuilder<ConditionAttr>& type) {
    type.Field("attribute", &ConditionAttr::attribute).Field("compare", &ConditionAttr::compare);
    type.Field("value", &ConditionAttr::value).Field("percent", &ConditionAttr::percent);
  }

  // Only the operand that belongs to `compare` is read. With 30 out of a maximum of 120 the share
  // is 0.25, which passes PercentIsLessOrEqual at the default of 0.5. A maximum of 0 reads as a
  // share of 0, and so passes that test as well.
  bool Check(Handle<GameObject> invoker) override {
    Stats* stats = RequireStats(target, invoker, "Condition Attribute");
    if (!stats) return false;
    const std::string& name = attribute->attribute.uniqueName;
    switch (compare) {
      case Comparison::ValueIsGreaterOrEqual: return stats->GetAttrValue(name) >= value.GetValue(invoker);
      case Comparison::ValueIsLessOrEqual: return stats->GetAttrValue(name) <= value.GetValue(invoker);
      case Comparison::PercentIsGreaterOrEqual: return stats->GetAttrValuePercent(name) >= percent.GetValue(invoker);
      case Comparison::PercentIsLessOrEqual: return stats->GetAttrValuePercent(name) <= percent.GetValue(invoker);
    }
    return false;
  }
};
QUORVEL_REGISTER(ConditionAttr);

class ConditionStatusEffect final : public StatsCondition {
public:
  enum class Operation { HasStatusEffect, DoesNotHave };

  Operation condition = Operation::HasStatusEffect;
  Handle<StatusEffectAsset> statusEffect;
  int minAmount = 1;

  static void Describe(TypeBuilder<ConditionStatusEffect>& type) {
    type.Field("condition", &ConditionStatusEffect::condition);
    type.Field("statusEffect", &ConditionStatusEffect::statusEffect);
    type.Field("minAmount", &ConditionStatusEffect::minAmount);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Stats* stats = RequireStats(target, invoker, "Condition Status Effect");
    // The equality turns the answer round for DoesNotHave: when the effect is not found, false ==
    // false gives true. It binds tighter than `&&`, so without a `Stats` both conditions are
    // false, and DoesNotHave is not the plain opposite of HasStatusEffect.
    return stats && stats->HasStatusEffect(statusEffect, minAmount) == (condition == Operation::HasStatusEffect);
  }
};
QUORVEL_REGISTER(ConditionStatusEffect);

}  // namespace
}  // namespace quorvel
