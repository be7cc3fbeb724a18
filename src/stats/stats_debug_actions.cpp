/*
 * Logs the current value of an attribute, a stat or a formula, without writing to any `Stats`.
 * Each action resolves its objects from the invoker at the moment it runs and reads through the
 * same getters and formula call that gameplay uses.
 */
#include "core/actions/action.h"
#include "engine/base/format.h"
#include "stats/stats_target.h"

namespace quorvel {
namespace {

class ActionDebugAttribute final : public InstantAction {
public:
  TargetGameObject target{GameObjectTarget::Invoker};
  Handle<AttrAsset> attribute;

  static void Describe(TypeBuilder<ActionDebugAttribute>& type) {
    type.Field("target", &ActionDebugAttribute::target).Field("attribute", &ActionDebugAttribute::attribute);
  }

  // An unassigned asset is logged as an error, a target without `Stats` only as information. The
  // maximum is asked for without another party, so a formula behind it gets a null target.
  void Perform(Handle<GameObject> invoker) override {
    if (!attribute) return LogError("Attribute is null");
    Stats* stats = FindStats(target, invoker);
    if (!stats) return LogInfo("Debug Attribute: No Stats found in target");
    const std::string& name = attribute->attribute.uniqueName;
    LogInfo("Attribute {0}: {1}/{2}", name, ToText(stats->GetAttrValue(name)), ToText(stats->GetAttrMaxValue(name)));
  }
};
QUORVEL_REGISTER(ActionDebugAttribute);

class ActionDebugStat final : public InstantAction {
public:
  TargetGameObject target{GameObjectTarget::Invoker};
  Handle<StatAsset> stat;

  static void Describe(TypeBuilder<ActionDebugStat>& type) {
    type.Field("target", &ActionDebugStat::target).Field("stat", &ActionDebugStat::stat);
  }

  void Perform(Handle<GameObject> invoker) override {
    if (!stat) return LogError("Stat is null");
    Stats* stats = FindStats(target, invoker);
    if (!stats) return LogInfo("Debug Stat: No Stats found in target");
    LogInfo("Stat {0}: {1}", stat->stat.uniqueName, ToText(stats->GetStat(stat->stat.uniqueName)));
  }
};
QUORVEL_REGISTER(ActionDebugStat);

class ActionDebugFormula final : public InstantAction {
public:
  Handle<FormulaAsset> formula;
  // Passed to the formula as its starting number. `ChangeAction` and `ConditionFormula` pass 0, so
  // set 0 here to compare results with theirs.
  float initialValue = 1;
  // The defaults are the reverse of `ChangeAction`, where the Player is the origin and the Invoker
  // the other party. A formula that reads both sides can therefore log a different number until
  // these are swapped.
  TargetGameObject origin{GameObjectTarget::Invoker};
  TargetGameObject target{GameObjectTarget::Player};

  static void Describe(TypeBuilder<ActionDebugFormula>& type) {
    type.Field("formula", &ActionDebugFormula::formula).Field("initialValue", &ActionDebugFormula::initialValue);
    type.Field("origin", &ActionDebugFormula::origin).Field("target", &ActionDebugFormula::target);
  }

  void Perform(Handle<GameObject> invoker) override {
    if (!formula) return;
    Stats* own = origin.GetComponent<Stats>(invoker).Get();
    Stats* other = target.GetComponent<Stats>(invoker).Get();
    LogInfo("Formula {0}: {1}", formula->name, ToText(formula->formula.Calculate(initialValue, own, other)));
  }
};
QUORVEL_REGISTER(ActionDebugFormula);

}  // namespace
}  // namespace quorvel
