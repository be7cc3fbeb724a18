/*
 * Defines actions that write to a `Stats` component or copy a number out of it. Each one looks up
 * the component from its target setting and the invoker, and has no effect when there is none.
 * Changes to attributes and to stat bases share one base class that works out the amount and picks
 * the operation, while the subclasses supply the asset's name and the three `Stats` writers.
 * Modifiers and status effects are handed straight to the component, and the two sync actions run
 * the other way, from the component into a variable.
 */
#include "core/actions/action.h"
#include "core/variables/properties.h"
#include "stats/stats_target.h"

namespace quorvel {
namespace {

// Holds the target setting, and its constructor makes each subclass choose the default: Player for
// attribute, stat and sync actions, Invoker for modifiers and status effects.
class StatsAction : public InstantAction {
public:
  TargetGameObject target;

  static void Describe(TypeBuilder<StatsAction>& type) { type.Field("target", &StatsAction::target); }

protected:
  explicit StatsAction(GameObjectTarget kind) : target(kind) {}
};
QUORVEL_REGISTER(StatsAction);

/// Changes a number by an amount or by a formula, in which the target is the origin and the opponent the other party.
class ChangeAction : public StatsAction {
public:
  enum class Operation { Set, Add, Subtract, Multiply, Divide };
  enum class ValueType { Value, Formula };

  TargetGameObject opponent{GameObjectTarget::Invoker};
  Operation operation = Operation::Add;
  ValueType valueType = ValueType::Value;
  NumberProperty amount = 1;
  Handle<FormulaAsset> formula;

  static void Describe(TypeBuilder<ChangeAction>& type) {
    type.Field("opponent", &ChangeAction::opponent);
    type.Field("operation", &ChangeAction::operation);
    type.Field("valueType", &ChangeAction::valueType);
    type.Field("amount", &ChangeAction::amount);
    type.Field("formula", &ChangeAction::formula);
  }

protected:
  using Writer = void (Stats::*)(std::string_view, float, bool);

  ChangeAction() : StatsAction(GameObjectTarget::Player) {}

  // Takes the writers as member pointers so that one switch serves both attributes and stat bases.
  // Two operations are reduced to others: subtracting 15 calls `add` with -15, and dividing by 4
  // calls `multiply` with 0.25. The component must be found before the amount is worked out,
  // because a formula takes it as its origin.
  void Change(std::string_view name, Handle<GameObject> invoker, Writer set, Writer add, Writer multiply) const {
    Stats* stats = FindStats(target, invoker);
    if (!stats) return;
    const float value = Amount(*stats, invoker);
    switch (operation) {
      case Operation::Set: return (stats->*set)(name, value, true);
      case Operation::Add: return (stats->*add)(name, value, true);
      case Operation::Subtract: return (stats->*add)(name, -value, true);
      case Operation::Multiply: return (stats->*multiply)(name, value, true);
      case Operation::Divide: return (stats->*multiply)(name, 1 / value, true);
    }
  }

private:
  // In formula mode a missing formula counts as 0, which Set and Multiply pass on as a real
  // operand. The opponent is looked up only for a formula, so it has no influence on a plain
  // value, and it may be null when the formula runs.
  float Amount(Stats& stats, Handle<GameObject> invoker) const {
    if (valueType == ValueType::Value) return amount.GetValue(invoker);
    return formula ? formula->formula.Calculate(0, &stats, FindStats(opponent, invoker)) : 0;
  }
};
QUORVEL_REGISTER(ChangeAction);

class ActionChangeAttribute final : public ChangeAction {
public:
  Handle<AttrAsset> attribute;

  static void Describe(TypeBuilder<ActionChangeAttribute>& type) {
    type.Field("attribute", &ActionChangeAttribute::attribute);
  }

  // The asset is checked first because the attribute's name is read through it; with none assigned
  // the action does nothing.
  void Perform(Handle<GameObject> invoker) override {
    if (!attribute) return;
    Change(attribute->attribute.uniqueName, invoker, &Stats::SetAttrValue, &Stats::AddAttrValue,
           &Stats::MultiplyAttrValue);
  }
};
QUORVEL_REGISTER(ActionChangeAttribute);

/// Changes the stat's base.
class ActionChangeStat final : public ChangeAction {
public:
  Handle<StatAsset> stat;

  static void Describe(TypeBuilder<ActionChangeStat>& type) { type.Field("stat", &ActionChangeStat::stat); }

  // Writes the base, not the result: for a stat with a formula or modifiers, a Set to 10 need not
  // make `GetStat` return 10.
  void Perform(Handle<GameObject> invoker) override {
    if (stat)
      Change(stat->stat.uniqueName, invoker, &Stats::SetStatBase, &Stats::AddStatBase, &Stats::MultiplyStatBase);
  }
};
QUORVEL_REGISTER(ActionChangeStat);

class ActionStatModifier final : public StatsAction {
public:
  enum class Operation { Add, Remove };

  Operation operation = Operation::Add;
  StatModifier statModifier;

  ActionStatModifier() : StatsAction(GameObjectTarget::Invoker) {}

  static void Describe(TypeBuilder<ActionStatModifier>& type) {
    type.Field("operation", &ActionStatModifier::operation).Field("statModifier", &ActionStatModifier::statModifier);
  }

  // Remove goes by likeness, so it can take away an equal modifier that another action added. Each
  // Remove ends at most one, so two Adds need two Removes to undo them.
  void Perform(Handle<GameObject> invoker) override {
    Stats* stats = RequireStats(target, invoker, "Action Stats Modifier");
    if (stats && operation == Operation::Add) stats->AddStatModifier(statModifier);
    if (stats && operation == Operation::Remove) stats->RemoveStatModifier(statModifier);
  }
};
QUORVEL_REGISTER(ActionStatModifier);

class ActionStatusEffect final : public StatsAction {
public:
  enum class Operation { Add, Remove, RemoveAll, RemovePositives, RemoveNegatives, RemoveOthers };

  Operation operation = Operation::Add;
  // Read by Add and Remove only; the other operations select effects by their type.
  Handle<StatusEffectAsset> statusEffect;

  ActionStatusEffect() : StatsAction(GameObjectTarget::Invoker) {}

  static void Describe(TypeBuilder<ActionStatusEffect>& type) {
    type.Field("operation", &ActionStatusEffect::operation).Field("statusEffect", &ActionStatusEffect::statusEffect);
  }

  void Perform(Handle<GameObject> invoker) override {
    using enum StatusEffect::Type;
    Stats* stats = RequireStats(target, invoker, "Action Status Effect");
    if (!stats) return;
    switch (operation) {
      case Operation::Add: return stats->AddStatusEffect(statusEffect);
      case Operation::Remove: return stats->RemoveStatusEffect(statusEffect);
      case Operation::RemovePositives: return stats->RemoveStatusEffect(Positive);
      case Operation::RemoveNegatives: return stats->RemoveStatusEffect(Negative);
      case Operation::RemoveOthers: return stats->RemoveStatusEffect(Other);
      // Built from one removal per type, so a type left out of this list would survive RemoveAll.
      // Callbacks may run between the three calls.
      case Operation::RemoveAll:
        for (const auto type : {Positive, Negative, Other}) stats->RemoveStatusEffect(type);
    }
  }
};
QUORVEL_REGISTER(ActionStatusEffect);

class ActionSyncAttrVariable final : public StatsAction {
public:
  Handle<AttrAsset> attribute;
  VariableProperty variable;

  ActionSyncAttrVariable() : StatsAction(GameObjectTarget::Player) {}

  static void Describe(TypeBuilder<ActionSyncAttrVariable>& type) {
    type.Field("attribute", &ActionSyncAttrVariable::attribute).Field("variable", &ActionSyncAttrVariable::variable);
  }

  // Copies the value once, at the moment of the call. A later change of the attribute reaches the
  // variable only when the action runs again, and without a `Stats` the variable keeps its old
  // value.
  void Perform(Handle<GameObject> invoker) override {
    Stats* stats = RequireStats(target, invoker, "Action Attr Sync");
    if (stats) variable.Set(stats->GetAttrValue(attribute->attribute.uniqueName), invoker);
  }
};
QUORVEL_REGISTER(ActionSyncAttrVariable);

class ActionSyncStatVariable final : public StatsAction {
public:
  Handle<StatAsset> stat;
  VariableProperty variable;

  ActionSyncStatVariable() : StatsAction(GameObjectTarget::Player) {}

  static void Describe(TypeBuilder<ActionSyncStatVariable>& type) {
    type.Field("stat", &ActionSyncStatVariable::stat).Field("variable", &ActionSyncStatVariable::variable);
  }

  // Stores the computed stat, with formula and modifiers, rather than its base. No other party is
  // passed, so the formula gets a null target.
  void Perform(Handle<GameObject> invoker) override {
    Stats* stats = RequireStats(target, invoker, "Action Stat Sync");
    if (stats) variable.Set(stats->GetStat(stat->stat.uniqueName), invoker);
  }
};
QUORVEL_REGISTER(ActionSyncStatVariable);

}  // namespace
}  // namespace quorvel
