/*
 * Actions that change canvas groups, graphics, images and texts. The two fades finish in
 * InstantExecute when they have no target or no time to fade over; otherwise it returns false and
 * Execute runs a Tween, relying on the target having been checked. The remaining actions make a
 * single change in Perform and do nothing without their handle.
 */
#include "core/actions/action.h"
#include "core/actions/tween.h"
#include "core/variables/properties.h"
#include "engine/base/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quorvel {

/// Fades in real time, so also while the game is paused.
class ActionCanvasGroup final : public IAction {
public:
  Handle<CanvasGroup> canvasGroup;
  float duration = 0.5f;
  NumberProperty alpha;
  // The field is registered under this spelling, while the canvas group's own member is
  // `interactable`.
  BoolProperty interactible = true;
  BoolProperty blockRaycasts = true;

  static void Describe(TypeBuilder<ActionCanvasGroup>& type) {
    type.Field("canvasGroup", &ActionCanvasGroup::canvasGroup);
    type.Field("duration", &ActionCanvasGroup::duration);
    type.Field("alpha", &ActionCanvasGroup::alpha);
    type.Field("interactible", &ActionCanvasGroup::interactible);
    type.Field("blockRaycasts", &ActionCanvasGroup::blockRaycasts);
  }

  bool InstantExecute(const ActionContext& context) override {
    if (!canvasGroup) return true;
    // Both switches are set before any fade starts, so a group that fades out with them off stops
    // taking input at once and not when it has become invisible.
    canvasGroup->interactable = interactible.GetValue(context.target);
    canvasGroup->blocksRaycasts = blockRaycasts.GetValue(context.target);
    // Without time to fade, the alpha is set here and the result is true; a negative duration
    // counts as none.
    if (duration <= 0) canvasGroup->alpha = alpha.GetValue(context.target);
    return duration <= 0;
  }

  Routine Execute(ActionContext context) override {
    // Start and end are fixed when the fade begins. Reading the group untested is sound because
    // InstantExecute returns true when there is none.
    const auto fade = [this, start = canvasGroup->alpha, end = alpha.GetValue(context.target)](float t) {
      // The last call has t = 1 and takes `end` itself, so no rounding is left in the final alpha.
      canvasGroup->alpha = t < 1 ? Lerp(start, end, t) : end;
    };
    co_yield Tween(canvasGroup, duration, Time::RealNow, fade);
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionCanvasGroup);

/// Fades in real time, so also while the game is paused.
class ActionGraphicColor final : public IAction {
public:
  Handle<Graphic> graphic;
  // With the default of 0 the colour changes at once, in InstantExecute.
  float duration = 0;
  ColorProperty color = kWhite;

  static void Describe(TypeBuilder<ActionGraphicColor>& type) {
    type.Field("graphic", &ActionGraphicColor::graphic);
    type.Field("duration", &ActionGraphicColor::duration);
    type.Field("color", &ActionGraphicColor::color);
  }

  bool InstantExecute(const ActionContext& context) override {
    if (graphic && duration > 0) return false;
    if (graphic) graphic->color = color.GetValue(context.target);
    return true;
  }

  Routine Execute(ActionContext context) override {
    // The start is the colour that the graphic has now, so a fade begun halfway through another
    // continues from there without a jump.
    const auto fade = [this, start = graphic->color, end = color.GetValue(context.target)](float t) {
      graphic->color = Lerp(start, end, t);
    };
    co_yield Tween(graphic, duration, Time::RealNow, fade);
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionGraphicColor);

class ActionImageSprite final : public InstantAction {
public:
  Handle<Image> image;
  SpriteProperty sprite;

  static void Describe(TypeBuilder<ActionImageSprite>& type) {
    type.Field("image", &ActionImageSprite::image);
    type.Field("sprite", &ActionImageSprite::sprite);
  }

  void Perform(Handle<GameObject> invoker) override {
    if (image) image->sprite = sprite.GetValue(invoker);
  }
};
QUORVEL_REGISTER(ActionImageSprite);

class ActionChangeText final : public InstantAction {
public:
  Handle<Text> text;
  std::string content = "{0}";  ///< "{0}" is the variable.
  VariableProperty variable;

  static void Describe(TypeBuilder<ActionChangeText>& type) {
    type.Field("text", &ActionChangeText::text);
    type.Field("content", &ActionChangeText::content);
    type.Field("variable", &ActionChangeText::variable);
  }

  void Perform(Handle<GameObject> invoker) override {
    // `content` stays unchanged as the pattern and the result goes to the text, so the action can
    // run again with a new value. "Score: {0}" with a variable of 7 shows "Score: 7".
    if (text) FormatInto(text->text, content, variable.ToStringValue(invoker));
  }
};
QUORVEL_REGISTER(ActionChangeText);

class ActionChangeFontSize final : public InstantAction {
public:
  Handle<Text> text;
  NumberProperty size = 16;

  static void Describe(TypeBuilder<ActionChangeFontSize>& type) {
    type.Field("text", &ActionChangeFontSize::text);
    type.Field("size", &ActionChangeFontSize::size);
  }

  void Perform(Handle<GameObject> invoker) override {
    // The size is read as a whole number, through GetInt.
    if (text) text->fontSize = size.GetInt(invoker);
  }
};
QUORVEL_REGISTER(ActionChangeFontSize);

}  // namespace quorvel
