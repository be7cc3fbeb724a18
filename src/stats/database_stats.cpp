/*
 * Describes the fields of stats, attributes, status effects and their lists to the engine, and
 * gives read access to the three lists of the database. The getters turn a missing list into an
 * empty span, so lookups and checks need no test of their own. After loading, each list is checked
 * for repeated names and ids, and GetStatusEffect relies on this when it returns the first match.
 */
#include "stats/database_stats.h"

#include <set>

#include "core/actions/actions_list.h"

namespace quorvel {
namespace {

// The member pointer tells where an entry keeps its definition, so one function serves all three
// kinds. The name comes from the definition, the id from the asset around it.
template <class Entry, class Definition>
void RequireUnique(std::span<const Handle<Entry>> entries, Definition Entry::*definition) {
  // The views borrow the entries' own strings, which must stay unchanged until the function
  // returns. Names and ids are kept apart, so one entry's name may equal another's id.
  std::set<std::string_view> names, ids;
  for (const Handle<Entry> entry : entries) {
    const std::string& name = (*entry.*definition).uniqueName;
    // insert reports false for a value that is already there, so the second entry with a name is
    // the one that throws. An entry that repeats both name and id is reported for its name, and
    // checking ends there.
    if (!names.insert(name).second) throw Error("the uniqueName \"{}\" is used twice", name);
    if (!ids.insert(entry->uniqueID).second) throw Error("the uniqueID \"{}\" is used twice", entry->uniqueID);
  }
}

}  // namespace

// Stat, Attribute and StatusEffect take these fields over through Base, so a field added here
// reaches all three.
void StatsDefinition::Describe(TypeBuilder<StatsDefinition>& type) {
  type.Field("uniqueName", &StatsDefinition::uniqueName);
  type.Field("shortName", &StatsDefinition::shortName);
  type.Field("title", &StatsDefinition::title);
  type.Field("description", &StatsDefinition::description);
  type.Field("icon", &StatsDefinition::icon);
  type.Field("color", &StatsDefinition::color);
}

// The id sits on the asset and not in the definition, so a plain StatsDefinition has only its
// name.
void StatsDefinitionAsset::Describe(TypeBuilder<StatsDefinitionAsset>& type) {
  type.Field("uniqueID", &StatsDefinitionAsset::uniqueID);
}
QUORVEL_REGISTER(StatsDefinitionAsset);

// Base brings in the shared naming fields; without it, only the two fields below would be
// described here.
void Stat::Describe(TypeBuilder<Stat>& type) {
  type.Base<StatsDefinition>().Field("baseValue", &Stat::baseValue).Field("formula", &Stat::formula);
}

void StatAsset::Describe(TypeBuilder<StatAsset>& type) {
  type.Field("stat", &StatAsset::stat).Field("isHidden", &StatAsset::isHidden);
}
QUORVEL_REGISTER(StatAsset);

void Attribute::Describe(TypeBuilder<Attribute>& type) {
  type.Base<StatsDefinition>();
  type.Field("minValue", &Attribute::minValue).Field("stat", &Attribute::stat).Field("percent", &Attribute::percent);
}

void AttrAsset::Describe(TypeBuilder<AttrAsset>& type) { type.Field("attribute", &AttrAsset::attribute); }
QUORVEL_REGISTER(AttrAsset);

// A modifier has no name or icon of its own and so no Base; it refers to the stat that it changes.
void StatModifier::Describe(TypeBuilder<StatModifier>& type) {
  type.Field("stat", &StatModifier::stat).Field("type", &StatModifier::type).Field("value", &StatModifier::value);
}

void StatusEffect::Describe(TypeBuilder<StatusEffect>& type) {
  type.Base<StatsDefinition>();
  type.Field("type", &StatusEffect::type);
  type.Field("hasDuration", &StatusEffect::hasDuration);
  type.Field("duration", &StatusEffect::duration);
  type.Field("maxStack", &StatusEffect::maxStack);
  type.Field("actionsOnStart", &StatusEffect::actionsOnStart);
  type.Field("actionsWhileActive", &StatusEffect::actionsWhileActive);
  type.Field("actionsOnEnd", &StatusEffect::actionsOnEnd);
}

void StatusEffectAsset::Describe(TypeBuilder<StatusEffectAsset>& type) {
  type.Field("statusEffect", &StatusEffectAsset::statusEffect);
}
QUORVEL_REGISTER(StatusEffectAsset);

void StatsAsset::Describe(TypeBuilder<StatsAsset>& type) { type.Field("stats", &StatsAsset::stats); }
QUORVEL_REGISTER(StatsAsset);

void AttrsAsset::Describe(TypeBuilder<AttrsAsset>& type) { type.Field("attributes", &AttrsAsset::attributes); }
QUORVEL_REGISTER(AttrsAsset);

void StatusEffectsAsset::Describe(TypeBuilder<StatusEffectsAsset>& type) {
  type.Field("statusEffects", &StatusEffectsAsset::statusEffects);
}
QUORVEL_REGISTER(StatusEffectsAsset);

// Each of the three may be left empty; the getters below allow for it.
void DatabaseStats::Describe(TypeBuilder<DatabaseStats>& type) {
  type.Field("statsAsset", &DatabaseStats::statsAsset);
  type.Field("attrsAsset", &DatabaseStats::attrsAsset);
  type.Field("statusEffectsAsset", &DatabaseStats::statusEffectsAsset);
}
QUORVEL_REGISTER(DatabaseStats);

// The span refers to the asset's own vector and copies nothing, so it must not be kept while that
// list is changed.
std::span<const Handle<StatAsset>> DatabaseStats::GetStatAssets() const {
  if (!statsAsset) return {};
  return statsAsset->stats;
}

std::span<const Handle<AttrAsset>> DatabaseStats::GetAttrAssets() const {
  if (!attrsAsset) return {};
  return attrsAsset->attributes;
}

std::span<const Handle<StatusEffectAsset>> DatabaseStats::GetStatusEffectAssets() const {
  if (!statusEffectsAsset) return {};
  return statusEffectsAsset->statusEffects;
}

// Compares the uniqueID, not the uniqueName, and the match is exact. It searches from the front,
// and an unknown id gives an empty handle, which the caller has to check for.
Handle<StatusEffectAsset> DatabaseStats::GetStatusEffect(std::string_view uniqueID) const {
  for (const Handle<StatusEffectAsset> effect : GetStatusEffectAssets()) {
    if (effect->uniqueID == uniqueID) return effect;
  }
  return {};
}

// Three separate calls, so a value must be unique only within its kind: a stat and an attribute
// may share a name, two stats may not. The first duplicate throws, and the lists after it are not
// checked.
void DatabaseStats::OnLoaded(const LoadInfo&) {
  RequireUnique(GetStatAssets(), &StatAsset::stat);
  RequireUnique(GetAttrAssets(), &AttrAsset::attribute);
  RequireUnique(GetStatusEffectAssets(), &StatusEffectAsset::statusEffect);
}

}  // namespace quorvel
