/*
 * Shows stats, attributes and status effects in interface elements that follow the Stats found on
 * a target. On Start a component listens to the matching change event and to onReset, then draws
 * once itself; after that, events trigger each redraw. Numbers share this path through Follow,
 * which calls back into ShowValue for the part that differs. The attribute bar also moves between
 * events, in Update, while the list of effects keeps its rows by unique ID and reuses them.
 */
#include "engine/base/format.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stats/stats_target.h"

namespace quorvel {
namespace {

/// Shows how a definition is called and what it looks like. Every element is optional.
class DefinitionUI : public Component {
public:
  Handle<Image> icon;
  Handle<Graphic> color;
  Handle<Text> title;
  Handle<Text> description;

  static void Describe(TypeBuilder<DefinitionUI>& type) {
    type.Field("icon", &DefinitionUI::icon).Field("color", &DefinitionUI::color);
    type.Field("title", &DefinitionUI::title).Field("description", &DefinitionUI::description);
  }

protected:
  DefinitionUI() = default;

  void Show(const StatsDefinition& definition) const {
    if (icon) icon->overrideSprite = definition.icon;
    if (color) color->color = definition.color;
    if (title) title->text = definition.title.GetText();
    if (description) description->text = definition.description.GetText();
  }
};
QUORVEL_REGISTER(DefinitionUI);

/// Follows one number of a target's stats.
class StatsValueUI : public DefinitionUI {
public:
  TargetGameObject target{GameObjectTarget::Player};
  Handle<Text> shortName;
  Handle<Text> value;

  static void Describe(TypeBuilder<StatsValueUI>& type) {
    type.Field("target", &StatsValueUI::target);
    type.Field("shortName", &StatsValueUI::shortName).Field("value", &StatsValueUI::value);
  }

protected:
  StatsValueUI() = default;

  virtual void ShowValue(Stats& stats) = 0;

  // Takes the event as a pointer to member, so that stats and attributes share one routine.
  // Without a Stats on the target at this moment nothing is subscribed, and the elements keep what
  // they show.
  void Follow(Stats::ChangeEvent Stats::*event, const StatsDefinition& definition) {
    Stats* followed = FindStats(target, gameObject(), Inactive::Include);
    if (!followed) return;
    // Holds the definition by reference beyond this call, so it must belong to something that
    // lasts, such as the asset, and never be a temporary.
    const auto refresh = [this, &definition] {
      Stats* stats = FindStats(target, gameObject(), Inactive::Include);
      if (!stats) return;
      Show(definition);
      if (shortName) shortName->text = definition.shortName;
      ShowValue(*stats);
    };
    (followed->*event).Listen(*this, refresh);
    followed->onReset.Listen(*this, refresh);
    refresh();
  }
};
QUORVEL_REGISTER(StatsValueUI);

class StatUI final : public StatsValueUI {
public:
  Handle<StatAsset> stat;
  Handle<Image> imageFill;  ///< Filled by the value itself, so it suits stats from 0 to 1.

  static void Describe(TypeBuilder<StatUI>& type) {
    type.Field("stat", &StatUI::stat).Field("imageFill", &StatUI::imageFill);
  }

  void Start() override {
    // ShowValue reads the asset without a test; it is reached only through Follow, which an empty
    // reference skips.
    if (stat) Follow(&Stats::onChangeStat, stat->stat);
  }

private:
  void ShowValue(Stats& stats) override {
    const float current = stats.GetStat(stat->stat.uniqueName);
    if (value) value->text = ToText(current);
    // A stat of 1.5 fills the whole image, while the text is made from 1.5 itself.
    if (imageFill) imageFill->fillAmount = Clamp01(current);
  }
};
QUORVEL_REGISTER(StatUI);

class AttributeUI final : public StatsValueUI {
public:
  static constexpr float TRANSITION_SMOOTH = 0.25f;

  Handle<AttrAsset> attribute;
  std::string valueFormat = "{0}/{1}";  ///< The value, the maximum and, as {2}, the minimum.
  Handle<Image> valueFillImage;
  Handle<RectTransform> valueScaleX;
  Handle<RectTransform> valueScaleY;
  bool smoothTransitionUp = false;
  bool smoothTransitionDown = false;
  // Goes to SmoothDamp as the smoothing time, so a larger number makes the bar slower.
  float transitionSpeed = TRANSITION_SMOOTH;  ///< Seconds that the bar takes to arrive.
  float transitionDelay = 0.2f;               ///< Seconds before it sets out.

  static void Describe(TypeBuilder<AttributeUI>& type) {
    type.Field("attribute", &AttributeUI::attribute);
    type.Field("valueFormat", &AttributeUI::valueFormat);
    type.Field("valueFillImage", &AttributeUI::valueFillImage);
    type.Field("valueScaleX", &AttributeUI::valueScaleX);
    type.Field("valueScaleY", &AttributeUI::valueScaleY);
    type.Field("smoothTransitionUp", &AttributeUI::smoothTransitionUp);
    type.Field("smoothTransitionDown", &AttributeUI::smoothTransitionDown);
    type.Field("transitionSpeed", &AttributeUI::transitionSpeed);
    type.Field("transitionDelay", &AttributeUI::transitionDelay);
  }

  void Start() override {
    if (attribute) Follow(&Stats::onChangeAttr, attribute->attribute);
  }

  void Update() override {
    // The delay counts from the latest change, so a run of quick changes holds the bar until they
    // pause. With a change at 10 s and a delay of 0.2, it moves once the time is past 10.2.
    if (shown_ != goal_ && Time::Now() - changeTime_ > transitionDelay) {
      shown_ = SmoothDamp(shown_, goal_, velocity_, transitionSpeed, Time::Delta());
    }
    if (valueFillImage) valueFillImage->fillAmount = shown_;
    Scale(valueScaleX, 0);
    Scale(valueScaleY, 1);
  }

private:
  void ShowValue(Stats& stats) override {
    const Attribute& definition = attribute->attribute;
    const float current = stats.GetAttrValue(definition.uniqueName);
    const float maximum = stats.GetAttrMaxValue(definition.uniqueName);
    if (value) FormatInto(value->text, valueFormat, current, maximum, definition.minValue);
    // The share of the range, not of the maximum: from 20 to 120, a value of 45 gives 0.25.
    goal_ = InverseLerp(definition.minValue, maximum, current);
    velocity_ = 0;
    changeTime_ = Time::Now();
    // The direction picks the switch: from 0.75 to 0.25 smoothTransitionDown decides, and when it
    // is off the bar jumps and Update has nothing left to smooth. As shown_ starts at 0,
    // smoothTransitionUp also makes the bar grow from empty at the first draw.
    if (!(goal_ > shown_ ? smoothTransitionUp : smoothTransitionDown)) shown_ = goal_;
  }

  void Scale(Handle<RectTransform> rect, int axis) const {
    if (!rect) return;
    Vector3 scale = rect->transform().LocalScale();
    // Puts the new value into the axis and compares the old one with it, so the transform is
    // written only when the scale differs.
    if (std::exchange(scale[axis], shown_) != shown_) rect->transform().SetLocalScale(scale);
  }

  float shown_ = 0, goal_ = 0, velocity_ = 0, changeTime_ = 0;
};
QUORVEL_REGISTER(AttributeUI);

/// One row of a `StatusEffectsUI`.
class StatusEffectUI final : public DefinitionUI {
public:
  Handle<Text> stack;

  static void Describe(TypeBuilder<StatusEffectUI>& type) { type.Field("stack", &StatusEffectUI::stack); }

  void UpdateStatusEffect(const Stats& stats, const StatusEffectAsset& effect) const {
    Show(effect.statusEffect);
    if (stack) stack->text = ToText(stats.GetStatusEffectStack(effect.uniqueID));
  }
};
QUORVEL_REGISTER(StatusEffectUI);

/// Keeps a row for each status effect that the target carries.
class StatusEffectsUI final : public Component {
public:
  // All is tested for before the cast; the others, from 0 to 2, are cast unchanged to
  // StatusEffect::Type, so their order must match that type's.
  enum class StatusEffectType { All = -1, Positive, Negative, Other };

  TargetGameObject target{GameObjectTarget::Player};
  StatusEffectType show = StatusEffectType::All;
  Handle<GameObject> prefabStatusEffect;
  Handle<RectTransform> container;

  static void Describe(TypeBuilder<StatusEffectsUI>& type) {
    type.Field("target", &StatusEffectsUI::target).Field("show", &StatusEffectsUI::show);
    type.Field("prefabStatusEffect", &StatusEffectsUI::prefabStatusEffect);
    type.Field("container", &StatusEffectsUI::container);
  }

  void Start() override {
    stats_ = FindStats(target, gameObject(), Inactive::Include);
    if (!stats_) return;
    stats_->onChangeStef.Listen(*this, &StatusEffectsUI::UpdateStatusEffectsList);
    stats_->onReset.Listen(*this, &StatusEffectsUI::UpdateStatusEffectsList);
    UpdateStatusEffectsList();
  }

private:
  using Rows = std::map<std::string, Owned<GameObject>>;

  // Start calls this and subscribes it only after stats_ is set, which is why stats_ is used
  // without a test.
  void UpdateStatusEffectsList() {
    if (!prefabStatusEffect || !container) return;
    const auto effects = show == StatusEffectType::All
                             ? stats_->GetStatusEffects()
                             : stats_->GetStatusEffects(static_cast<StatusEffect::Type>(show));
    // Empties rows_ and takes back only what is still listed; the rows left over go with this
    // local map when the method returns.
    Rows unlisted = std::exchange(rows_, {});
    for (const Handle<StatusEffectAsset> effect : effects) {
      // Moves an existing row across without making it anew. For an unknown ID extract gives an
      // empty node, whose insertion does nothing, and the next line then creates an empty entry to
      // be filled.
      rows_.insert(unlisted.extract(effect->uniqueID));
      Owned<GameObject>& row = rows_[effect->uniqueID];
      if (!row) row = Instantiate(*prefabStatusEffect, container->transform());
      // The prefab must hold a StatusEffectUI, active or not, on itself or below.
      row->GetComponentInChildren<StatusEffectUI>(Inactive::Include)->UpdateStatusEffect(*stats_, *effect);
    }
  }

  Handle<Stats> stats_;
  Rows rows_;
};
QUORVEL_REGISTER(StatusEffectsUI);

}  // namespace
}  // namespace quorvel
