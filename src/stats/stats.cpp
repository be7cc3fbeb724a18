/*
 * Keeps the runtime stats and attributes of one object: fills them from the database, finds them
 * by name, calculates, changes and saves them. A stat is its base value passed through its formula
 * and then its modifiers, and an attribute is a stored number held between its minimum and the
 * value of its stat. Setters go through one write method for each kind, which refuses numbers that
 * are not finite, stores, clamps attributes and then raises events. Lookups by name first make
 * sure that the records are filled.
 */
#include "stats/stats.h"

#include "stats/status_effect_stack.h"

namespace quorvel {
namespace {

// A hint from the current filling is taken by index alone, so it must be used for one name and one
// list. A hint from another filling still serves if the record at its index has the name, as with
// two objects filled from the same database; otherwise the search goes through the records and
// renews it.
template <class Record>
Record* FindByName(std::vector<Record>& records, std::uint64_t filling, std::string_view name, Stats::Hint* hint) {
  if (hint && hint->index < records.size()) {
    Record& hinted = records[hint->index];
    if (hint->records == filling || hinted.name == name) {
      hint->records = filling;
      return &hinted;
    }
  }
  for (Record& record : records) {
    if (record.name != name) continue;
    if (hint) *hint = {filling, static_cast<size_t>(&record - records.data())};
    return &record;
  }
  return nullptr;
}

// Counts the fillings of all objects together, so that a hint taken from one object does not pass
// as current in another. The first number given is 1.
std::uint64_t lastFilling = 0;

template <class Record>
Record* FindByID(std::vector<Record>& records, std::string_view uniqueID) {
  for (Record& record : records) {
    if (record.asset->uniqueID == uniqueID) return &record;
  }
  return nullptr;
}

}  // namespace

void Stats::OverrideStatData::Describe(TypeBuilder<OverrideStatData>& type) {
  type.Field("statUniqueID", &OverrideStatData::statUniqueID);
  type.Field("overrideValue", &OverrideStatData::overrideValue);
  type.Field("baseValue", &OverrideStatData::baseValue);
  type.Field("overrideFormula", &OverrideStatData::overrideFormula);
  type.Field("formula", &OverrideStatData::formula);
}

void Stats::Describe(TypeBuilder<Stats>& type) {
  using Values = std::map<std::string, float>;
  type.Field("saveStats", &Stats::saveStats).Field("statsOverrides", &Stats::statsOverrides);
  type.Reading("stats", [](Stats& self) {
    Values values;
    for (RuntimeStatData& stat : self.stats_) values.emplace(stat.name, self.ValueOf(stat, nullptr));
    return values;
  });
  type.Reading("attributes", [](Stats& self) {
    Values values;
    for (const RuntimeAttrData& attribute : self.attributes_) values.emplace(attribute.name, attribute.value);
    return values;
  });
  type.Reading("statusEffects", [](Stats& self) {
    Values counts;
    for (const auto effect : DatabaseStats::Load()->GetStatusEffectAssets()) {
      counts.emplace(effect->statusEffect.uniqueName, self.GetStatusEffectStack(effect->uniqueID));
    }
    return counts;
  });
  type.Operation("ResetData", &Stats::ResetData);
}
QUORVEL_REGISTER(Stats);

void Stats::Awake() {
  Saveable::Awake();
  RequireInit();
}

void Stats::Initialize() {
  // A new number makes hints from before the refill fall back to comparing names.
  records_ = ++lastFilling;
  stats_.clear();
  attributes_.clear();
  stacks_.clear();

  const DatabaseStats& database = *DatabaseStats::Load();
  for (const Handle<StatAsset> asset : database.GetStatAssets()) {
    stats_.push_back({asset->stat.uniqueName, asset, asset->stat.baseValue, asset->stat.formula});
  }
  for (const OverrideStatData& own : statsOverrides) {
    RuntimeStatData* stat = FindByID(stats_, own.statUniqueID);
    // The two flags are independent, so an override can replace the base value and leave the
    // formula, or the reverse. It changes this object's record and not the asset.
    if (stat && own.overrideValue) stat->baseValue = own.baseValue;
    if (stat && own.overrideFormula) stat->formula = own.formula;
  }
  for (RuntimeStatData& stat : stats_) Reckon(stat);
  for (const Handle<AttrAsset> asset : database.GetAttrAssets()) {
    const Attribute& attribute = asset->attribute;
    if (!attribute.stat) {
      LogError("Attribute {} has no Stat assigned", attribute.uniqueName);
      continue;
    }
    // The stats have to be complete by now, as the maximum is calculated from one. With a minimum
    // of 0, a maximum of 200 and a percent of 0.5, the attribute starts at 100.
    const float start = Lerp(attribute.minValue, MaximumOf(attribute), attribute.percent);
    attributes_.push_back({attribute.uniqueName, asset, start});
  }
}

Stats::RuntimeStatData* Stats::FindStat(std::string_view name, Hint* hint) {
  RequireInit();
  RuntimeStatData* stat = FindByName(stats_, records_, name, hint);
  if (!stat) LogError("Stat {} not present in TLB. Did you remove it?", name);
  return stat;
}

Stats::RuntimeAttrData* Stats::FindAttr(std::string_view name, Hint* hint) {
  RequireInit();
  if (RuntimeAttrData* attribute = FindByName(attributes_, records_, name, hint)) return attribute;
  // An attribute can be in the database and yet have no record here, as Initialize leaves out
  // those without a stat; the two messages tell these cases apart.
  const auto defined = DatabaseStats::Load()->GetAttrAssets();
  if (std::any_of(defined.begin(), defined.end(), [&](auto each) { return each->attribute.uniqueName == name; })) {
    LogError("Attribute {} not present in RTD. Did you remove it?", name);
  } else {
    LogError("Attribute {} not present in TLB. Did you remove it?", name);
  }
  return nullptr;
}

float Stats::Calculate(RuntimeStatData& stat, Stats* target) {
  float value = stat.baseValue;
  if (const FormulaAsset* asset = stat.formula.Get()) {
    // Stops a formula that reads its own stat, directly or through other stats, from recursing
    // without end. With a base of 10 and the formula `this[value]+stat[a]` on stat a, the inner
    // read gives 0 and the outer one 10.
    if (stat.isBeingRead) {
      LogError(*this, "The formula of stat {} reads that stat itself", stat.name);
      return 0;
    }
    stat.isBeingRead = true;
    Guarded(*this, [&] { value = asset->formula.Calculate(value, this, target); });
    stat.isBeingRead = false;
  }
  if (stat.statsModifiers.empty()) return value;
  // Percentages are summed and applied once, after the constants, so they do not compound. A value
  // of 100 with +20, 10 percent and 15 percent gives 120 * 1.25 = 150.
  float percent = 0;
  for (const StatModifier& each : stat.statsModifiers) {
    (each.type == StatModifier::EffectType::Percent ? percent : value) += each.value;
  }
  return value * (1 + percent / 100);
}

float Stats::GetStat(std::string_view name, Stats* target) {
  Hint hint;
  return GetStat(name, target, hint);
}

float Stats::FindValue(std::string_view name, Stats* target, Hint& hint) {
  RuntimeStatData* stat = FindStat(name, &hint);
  return stat ? ValueOf(*stat, target) : 0;
}

void Stats::SetStatBase(std::string_view name, float value, bool informCallbacks) {
  if (RuntimeStatData* stat = FindStat(name)) WriteStat(*stat, value, informCallbacks);
}

void Stats::AddStatBase(std::string_view name, float value, bool informCallbacks) {
  if (RuntimeStatData* stat = FindStat(name)) WriteStat(*stat, stat->baseValue + value, informCallbacks);
}

void Stats::MultiplyStatBase(std::string_view name, float value, bool informCallbacks) {
  if (RuntimeStatData* stat = FindStat(name)) WriteStat(*stat, stat->baseValue * value, informCallbacks);
}

void Stats::WriteStat(RuntimeStatData& stat, float baseValue, bool informCallbacks) {
  // A refused value leaves the old one in place and raises nothing.
  if (!std::isfinite(baseValue)) return LogError(*this, "The new value of stat {} is not a finite number", stat.name);
  stat.baseValue = baseValue;
  AfterStatChange(stat, Operation::Change, informCallbacks);
}

void Stats::AfterStatChange(const RuntimeStatData& stat, Operation operation, bool informCallbacks) {
  // Runs even when no callbacks are wanted, so that a lowered maximum cuts its attributes: with a
  // maximum going from 100 to 60, a value of 80 becomes 60. Raising it again does not bring the 80
  // back.
  for (RuntimeAttrData& attribute : attributes_) {
    if (attribute.asset->attribute.stat == stat.asset) attribute.value = Clamped(attribute, attribute.value);
  }
  if (!informCallbacks) return;
  onChangeStat.Raise({stat.name, operation});
  onChangeAttr.Raise({"", operation});
}

void Stats::AddStatModifier(const StatModifier& modifier, bool informCallbacks) {
  if (!modifier.stat) return LogError("AddStatModifier: Undefined Stat object");
  RuntimeStatData* stat = FindStat(modifier.stat->stat.uniqueName);
  if (!stat) return;
  stat->statsModifiers.push_back(modifier);
  Reckon(*stat);
  AfterStatChange(*stat, Operation::Add, informCallbacks);
}

void Stats::RemoveStatModifier(const StatModifier& modifier, bool informCallbacks) {
  if (!modifier.stat) return LogError("RemoveStatModifier: Undefined Stat object");
  RuntimeStatData* stat = FindStat(modifier.stat->stat.uniqueName);
  if (!stat) return;
  std::vector<StatModifier>& modifiers = stat->statsModifiers;
  // Modifiers are matched by type and value and not by identity. Only the first match goes, so two
  // equal ones take two removals.
  const auto found = std::find_if(modifiers.begin(), modifiers.end(), [&](const StatModifier& each) {
    return each.type == modifier.type && Approximately(each.value, modifier.value);
  });
  if (found == modifiers.end()) return;
  modifiers.erase(found);
  Reckon(*stat);
  AfterStatChange(*stat, Operation::Remove, informCallbacks);
}

// The attribute must have a stat. Those with a record do, since Initialize skips the others.
float Stats::MaximumOf(const Attribute& attribute, Stats* target) {
  return GetStat(attribute.stat->stat.uniqueName, target);
}

float Stats::Clamped(const RuntimeAttrData& attribute, float value) {
  const Attribute& definition = attribute.asset->attribute;
  return Clamp(value, definition.minValue, MaximumOf(definition));
}

float Stats::GetAttrValue(std::string_view name) {
  Hint hint;
  return GetAttrValue(name, hint);
}

float Stats::GetAttrMaxValue(std::string_view name, Stats* target) {
  const RuntimeAttrData* attribute = FindAttr(name);
  return attribute ? MaximumOf(attribute->asset->attribute, target) : 0;
}

float Stats::GetAttrValuePercent(std::string_view name, Stats* target) {
  const float maximum = GetAttrMaxValue(name, target);
  // The result is a fraction: 50 of 200 gives 0.25. A maximum of 0, which an unknown name also
  // yields, gives 0 and avoids the division.
  return maximum != 0 ? GetAttrValue(name) / maximum : 0;
}

void Stats::SetAttrValue(std::string_view name, float value, bool informCallbacks) {
  if (RuntimeAttrData* attribute = FindAttr(name)) WriteAttr(*attribute, value, informCallbacks);
}

void Stats::AddAttrValue(std::string_view name, float value, bool informCallbacks) {
  if (RuntimeAttrData* attribute = FindAttr(name)) WriteAttr(*attribute, attribute->value + value, informCallbacks);
}

void Stats::MultiplyAttrValue(std::string_view name, float value, bool informCallbacks) {
  if (RuntimeAttrData* attribute = FindAttr(name)) WriteAttr(*attribute, attribute->value * value, informCallbacks);
}

void Stats::WriteAttr(RuntimeAttrData& attribute, float value, bool informCallbacks) {
  const std::string_view name = attribute.name;
  // Checked before clamping, which would turn positive infinity into the maximum without a word.
  if (!std::isfinite(value)) return LogError(*this, "The new value of attribute {} is not a finite number", name);
  attribute.value = Clamped(attribute, value);
  if (!informCallbacks) return;
  onChangeAttr.Raise({"", Operation::Change});
  onChangeAttr.Raise({name, Operation::Change});
}

StatsRecord Stats::GetSaveData() {
  StatsRecord record;
  // The base value is saved without formula and modifiers, since Calculate applies those on top of
  // it again.
  for (const RuntimeStatData& stat : stats_) record.stats.push_back({stat.asset->uniqueID, stat.baseValue});
  for (const RuntimeAttrData& each : attributes_) record.attrs.push_back({each.asset->uniqueID, each.value});
  for (const Stack& stack : stacks_) record.stefs.push_back({stack->asset->uniqueID, stack->Ages()});
  return record;
}

void Stats::ResetData() {
  RequireInit(true);
  onReset.Raise();
}

void Stats::OnLoad(const StatsRecord& record) {
  RequireInit();
  // The saved effects replace these. Ending them takes their modifiers away, and comes first so as to spoil no value.
  for (const Stack& stack : std::vector(stacks_)) {
    if (stack->Count() == 0) continue;
    stack->EndAll();
    Inform(*stack, Operation::Remove);
  }
  for (const auto& [id, baseValue] : record.stats) {
    RuntimeStatData* stat = FindByID(stats_, id);
    // An ID that has no record is passed over, and the rest still loads.
    if (!stat) continue;
    stat->baseValue = baseValue;
    onChangeStat.Raise({id, Operation::Change});
  }
  for (const auto& [id, value] : record.attrs) {
    RuntimeAttrData* attribute = FindByID(attributes_, id);
    if (!attribute) continue;
    // Stored without clamping, as the maximum may still lack the modifiers of the effects restored
    // below: 150 under a maximum of 100 + 50 would be cut to 100.
    attribute->value = value;
    onChangeAttr.Raise({id, Operation::Change});
  }
  for (const auto& [id, ages] : record.stefs) {
    const Handle<StatusEffectAsset> effect = DatabaseStats::Load()->GetStatusEffect(id);
    if (!effect) continue;
    const Stack stack = RequireStack(effect);
    // All ages are back before the event and the start lists, so both come after the stack is
    // refilled.
    for (const float age : ages) stack->Push(age);
    onChangeStef.Raise({id, Operation::Change});
    stack->RunStartLists();
  }
}

}  // namespace quorvel
