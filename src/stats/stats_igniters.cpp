/*
 * Fires triggers when an attribute, a stat or a status effect of a watched `Stats` changes. On
 * start each igniter finds the component and subscribes to one of its events, and it stays idle if
 * there is none. Attribute and stat igniters use a notice only as a cue to read their number again
 * and compare it with the last one, whereas the status effect igniter relies on the notice itself.
 */
#include "core/triggers/igniter.h"
#include "stats/stats_target.h"

namespace quorvel {
namespace {

/// Watches a `Stats`, whose object is the invoker.
class StatsIgniter : public Igniter {
public:
  enum class Detection { OnChange, OnIncrease, OnDecrease };

  TargetGameObject target{GameObjectTarget::Player};
  Detection detect = Detection::OnChange;

  static void Describe(TypeBuilder<StatsIgniter>& type) {
    type.Field("target", &StatsIgniter::target).Field("detect", &StatsIgniter::detect);
  }

protected:
  StatsIgniter() = default;

  // Must succeed before `Watch` or any subscription, since the readers and listeners go through
  // `component`.
  bool FindComponent(std::string_view asker) {
    component = RequireStats(target, gameObject(), asker);
    return static_cast<bool>(component);
  }

  /// Compares values rather than reading notices, so whatever moves the number counts, and only once.
  template <class Read>
  void Watch(Stats::ChangeEvent& event, Read read) {
    // Taken before listening, so the starting value fires nothing. If 10 drops to 7, OnChange and
    // OnDecrease fire; a further notice at 7 does not. A change made without a notice is measured
    // at the next one, against the last value read.
    value_ = read();
    event.Listen(*this, [this, read] {
      const float now = read();
      const float before = std::exchange(value_, now);  // Before firing: the trigger may write to the same stats.
      if (Detects(before, now)) ExecuteTrigger(component->gameObject());
    });
  }

  Handle<Stats> component;

private:
  bool Detects(float before, float now) const {
    // Only OnChange ignores rounding differences; the other two respond to the slightest step.
    if (detect == Detection::OnChange) return !Approximately(before, now);
    return detect == Detection::OnIncrease ? now > before : now < before;
  }

  float value_ = 0;
};
QUORVEL_REGISTER(StatsIgniter);

class IgniterAttrChange final : public StatsIgniter {
public:
  Handle<AttrAsset> attribute;

  static void Describe(TypeBuilder<IgniterAttrChange>& type) { type.Field("attribute", &IgniterAttrChange::attribute); }

  void Start() override {
    if (!FindComponent("Trigger Attr Change")) return;
    // Notices about other attributes also arrive here, but leave this number as it was and so fire
    // nothing.
    Watch(component->onChangeAttr, [this] { return component->GetAttrValue(attribute->attribute.uniqueName); });
  }
};
QUORVEL_REGISTER(IgniterAttrChange);

class IgniterStatChange final : public StatsIgniter {
public:
  Handle<StatAsset> stat;

  static void Describe(TypeBuilder<IgniterStatChange>& type) { type.Field("stat", &IgniterStatChange::stat); }

  void Start() override {
    if (!FindComponent("Trigger Stat Change")) return;
    Watch(component->onChangeStat, [this] { return component->GetStat(stat->stat.uniqueName); });
  }
};
QUORVEL_REGISTER(IgniterStatChange);

/// `OnIncrease` is an effect added, `OnDecrease` one removed, and `OnChange` one loaded.
class IgniterStefChange final : public StatsIgniter {
public:
  Handle<StatusEffectAsset> statusEffect;  ///< None stands for any.

  static void Describe(TypeBuilder<IgniterStefChange>& type) {
    type.Field("statusEffect", &IgniterStefChange::statusEffect);
  }

  void Start() override {
    if (!FindComponent("Trigger Status Effect Change")) return;
    component->onChangeStef.Listen(*this, &IgniterStefChange::OnNotice);
  }

private:
  void OnNotice(const Stats::EventArgs& notice) {
    using enum Stats::EventArgs::Operation;
    const auto wanted = detect == Detection::OnChange ? Change : detect == Detection::OnIncrease ? Add : Remove;
    if (notice.operation != wanted) return;
    // Notices of a load carry the `uniqueID` and the others the `uniqueName`, so the name to
    // compare with depends on the operation.
    if (statusEffect &&
        notice.name != (wanted == Change ? statusEffect->uniqueID : statusEffect->statusEffect.uniqueName))
      return;
    ExecuteTrigger(component->gameObject());
  }
};
QUORVEL_REGISTER(IgniterStefChange);

}  // namespace
}  // namespace quorvel
