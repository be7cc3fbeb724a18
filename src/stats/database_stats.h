#pragma once

#include "core/localization/loc_string.h"
#include "core/services/database.h"
#include "engine/graphics/sprite.h"
#include "stats/formula.h"

namespace quorvel {

class IActionsList;

/// How a stat, an attribute or a status effect is called and shown.
struct StatsDefinition {
  std::string uniqueName;  ///< What operations and formulas know it by.
  std::string shortName;
  LocString title;
  LocString description;
  Handle<Sprite> icon;
  Color color{0.5f, 0.5f, 0.5f, 1};

  static void Describe(TypeBuilder<StatsDefinition>& type);
};

class StatsDefinitionAsset : public Asset {
public:
  std::string uniqueID;  ///< What saved games know it by.

  static void Describe(TypeBuilder<StatsDefinitionAsset>& type);

protected:
  StatsDefinitionAsset() = default;
};

/// A computed number: a base value, passed through a formula and raised by modifiers.
struct Stat : StatsDefinition {
  float baseValue = 0;
  Handle<FormulaAsset> formula;

  static void Describe(TypeBuilder<Stat>& type);
};

class StatAsset final : public StatsDefinitionAsset {
public:
  Stat stat;
  bool isHidden = false;  ///< A note for authors; the game does not read it.

  static void Describe(TypeBuilder<StatAsset>& type);
};

/// A value that is used up and filled again.
struct Attribute : StatsDefinition {
  float minValue = 0;
  Handle<StatAsset> stat;  ///< Its maximum.
  float percent = 1;       ///< Where it starts, from 0 at the minimum to 1 at the maximum.

  static void Describe(TypeBuilder<Attribute>& type);
};

class AttrAsset final : public StatsDefinitionAsset {
public:
  Attribute attribute;

  static void Describe(TypeBuilder<AttrAsset>& type);
};

struct StatModifier {
  enum class EffectType { Contant = 100, Percent = 200 };

  Handle<StatAsset> stat;
  EffectType type = EffectType::Contant;
  float value = 0;  ///< For `Percent`, 10 is a tenth more.

  static void Describe(TypeBuilder<StatModifier>& type);
};
constexpr int EnumLimit(StatModifier::EffectType) { return 200; }

/// A condition that a character carries in a stack of instances. Each instance runs its own copies of the lists.
struct StatusEffect : StatsDefinition {
  enum class Type { Positive, Negative, Other };

  Type type = Type::Positive;
  bool hasDuration = false;
  float duration = 60;                      ///< Seconds of game time.
  int maxStack = 1;                         ///< A full stack makes room by ending its oldest instance.
  Handle<IActionsList> actionsOnStart;      ///< Runs again after a load, which is what brings modifiers back.
  Handle<IActionsList> actionsWhileActive;  ///< Starts again whenever it has finished.
  Handle<IActionsList> actionsOnEnd;

  static void Describe(TypeBuilder<StatusEffect>& type);
};

class StatusEffectAsset final : public StatsDefinitionAsset {
public:
  StatusEffect statusEffect;

  static void Describe(TypeBuilder<StatusEffectAsset>& type);
};

class StatsAsset final : public Asset {
public:
  std::vector<Handle<StatAsset>> stats;

  static void Describe(TypeBuilder<StatsAsset>& type);
};

class AttrsAsset final : public Asset {
public:
  std::vector<Handle<AttrAsset>> attributes;

  static void Describe(TypeBuilder<AttrsAsset>& type);
};

class StatusEffectsAsset final : public Asset {
public:
  std::vector<Handle<StatusEffectAsset>> statusEffects;

  static void Describe(TypeBuilder<StatusEffectsAsset>& type);
};

class DatabaseStats final : public IDatabase {
public:
  Handle<StatsAsset> statsAsset;
  Handle<AttrsAsset> attrsAsset;
  Handle<StatusEffectsAsset> statusEffectsAsset;

  static void Describe(TypeBuilder<DatabaseStats>& type);
  static Handle<DatabaseStats> Load() { return LoadDatabase<DatabaseStats>(); }

  std::span<const Handle<StatAsset>> GetStatAssets() const;
  std::span<const Handle<AttrAsset>> GetAttrAssets() const;
  std::span<const Handle<StatusEffectAsset>> GetStatusEffectAssets() const;
  Handle<StatusEffectAsset> GetStatusEffect(std::string_view uniqueID) const;

  /// Refuses empty entries, and names or ids that are used twice.
  void OnLoaded(const LoadInfo&) override;
};

}  // namespace quorvel
