/*
 * Shows a button for each side of an axis that can be rebound and gives it the next key pressed.
 * `Init` comes first: it records the defaults, loads the keys and builds the buttons. A pressed
 * button leads through `RebindAxis` to `OpenRebindButtonDialog`; `LateUpdate` then waits for a key
 * and hands it to `ChangeInputKey`. Changes go through `Bind`, which updates key, label and store
 * together, and `ShareAxes` passes the list on to `Trevask`.
 */
#include "game/menus/controls/controls_menu.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/list_item.h"

namespace quorvel {
namespace {

PerRun<Handle<Dravic_ControlsMenu>> instance;

/// A key, or the left or right button pressed away from the interface. A finger is no key.
KeyCode CaptureKey() {
  const KeyCode key = Input::PressedKey();
  if (!IsMouseButton(key)) return key;
  const Handle<GameObject> hit = EventSystem::Raycast(Input::MousePosition()).gameObject;
  // A hit on an object without a `RectTransform` is not the interface, so such a click still
  // counts. While a finger is down, no mouse button does.
  const bool isFree = !(hit && hit->GetComponent<RectTransform>()) && Input::Touches().empty();
  return isFree && key <= KeyCode::Mouse1 ? key : KeyCode::None;
}

}  // namespace

void Dravic_AxisButton::Describe(TypeBuilder<Dravic_AxisButton>& type) {
  using Self = Dravic_AxisButton;
  type.Field("axisName_text", &Self::axisName_text).Field("keyName_text", &Self::keyName_text);
  type.Field("axisName", &Self::axisName).Field("negativeKey", &Self::negativeKey);
  type.Operation("RebindAxis", &Self::RebindAxis).Operation("HoverClip", &Self::HoverClip);
}
QUORVEL_REGISTER(Dravic_AxisButton);

void Dravic_AxisButton::init(const std::string& axis, const std::string& description, KeyCode key, bool negative) {
  axisName = axis;
  negativeKey = negative;
  gameObject().name = description;
  TryStep(*this, [&] { axisName_text->text = description; });
  ChangeKeyText(key);
}

void Dravic_AxisButton::RebindAxis() {
  // The row passes the axis name and side, and the menu looks the axis up again by that name.
  TryStep(*this, [&] { (*instance)->OpenRebindButtonDialog(axisName, negativeKey); });
}
void Dravic_AxisButton::HoverClip() { Mirrowen::Cue(kHoverSound); }

void Dravic_RebindButton::Describe(TypeBuilder<Dravic_RebindButton>& type) {
  type.Field("axis_text", &Dravic_RebindButton::axis_text);
}
QUORVEL_REGISTER(Dravic_RebindButton);

void Dravic_ControlsMenu::Describe(TypeBuilder<Dravic_ControlsMenu>& type) {
  using Self = Dravic_ControlsMenu;
  type.Field("axisPrefab", &Self::axisPrefab)
      .Field("controlsList", &Self::controlsList)
      .Field("rebBtn", &Self::rebBtn)
      .Reading("rebinding", &Self::rebinding)
      .Operation("Init", &Self::Init)
      .Operation("ResetAllAxes", &Self::ResetAllAxes)
      .Operation("CloseRebindingDialog", &Self::CloseRebindingDialog);
}
QUORVEL_REGISTER(Dravic_ControlsMenu);

Handle<Dravic_ControlsMenu> Dravic_ControlsMenu::Instance() { return *instance; }
// The menu that woke last is the one the buttons talk to.
void Dravic_ControlsMenu::Awake() { *instance = this; }

void Dravic_ControlsMenu::Init() {
  // Must run before `LoadAllAxes`, or the player's own keys would be recorded as the defaults. A
  // later `Init` skips it for the same reason.
  if (!std::exchange(initOnce, true)) SaveAllAxes();
  TryStep(*this, [&] { rebBtn->gameObject().SetActive(false); });
  LoadAllAxes();
  // The buttons are made before `ResetAxes`, so that a default filled in there shows on the new
  // labels.
  CreateAxisButtons();
  ResetAxes();
  ShareAxes();
}

void Dravic_ControlsMenu::SaveAllAxes() {
  for (Dravic_AxisBase& axis : Axes) {
    // `emplace` leaves an existing entry alone, so a default once recorded is not overwritten.
    for (const bool negative : {false, true}) defaultAxes.emplace(axis.StoreKey(negative), axis.Key(negative));
  }
}

void Dravic_ControlsMenu::CreateAxisButtons() {
  // Lets go of the rows from an earlier `Init` before new ones are added.
  buttons_.clear();
  const auto create = [this](Dravic_AxisBase& axis, const std::string& description, bool negative) {
    Handle<Dravic_AxisButton> button;
    TryStep(*this, [&] {
      button = buttons_.emplace_back(AddListItem(*axisPrefab, *controlsList))->GetComponent<Dravic_AxisButton>();
      button->init(axis.axisName, description, axis.Key(negative), negative);
    });
    // Null if the step did not get as far as finding the button; `Bind` checks for that.
    return button;
  };
  for (Dravic_AxisBase& axis : Axes) {
    axis.pUIButton = create(axis, axis.pKeyDescription, false);
    // An axis with no description for its negative side gets a single row.
    if (!axis.nKeyDescription.empty()) axis.nUIButton = create(axis, axis.nKeyDescription, true);
  }
}

void Dravic_ControlsMenu::ResetAxes() {
  for (Dravic_AxisBase& axis : Axes) {
    for (const bool negative : {false, true}) {
      // Fills only sides without a key, so the player's choices stay. A side whose default is also
      // `None` remains unbound.
      if (axis.Key(negative) == KeyCode::None) Bind(axis, DefaultKey(axis, negative), negative);
    }
  }
}

void Dravic_ControlsMenu::ResetAllAxes() {
  for (Dravic_AxisBase& axis : Axes) {
    for (const bool negative : {false, true}) Bind(axis, DefaultKey(axis, negative), negative);
  }
  ShareAxes();
}

KeyCode Dravic_ControlsMenu::DefaultKey(const Dravic_AxisBase& axis, bool negative) const {
  // Before the first `Init` the map is empty and every default is `None`, so `ResetAllAxes` called
  // then would unbind everything.
  const auto found = defaultAxes.find(axis.StoreKey(negative));
  return found == defaultAxes.end() ? KeyCode::None : found->second;
}

void Dravic_ControlsMenu::Bind(Dravic_AxisBase& axis, KeyCode key, bool negative) {
  axis.Key(negative) = key;
  // A side without a row has no button, but its key is still changed and saved.
  if (const auto button = negative ? axis.nUIButton : axis.pUIButton) button->ChangeKeyText(key);
  axis.Save();
}

void Dravic_ControlsMenu::ShareAxes() const {
  if (const Handle<Trevask> service = Trevask::Instance()) service->TakeAxes(Axes);
}

void Dravic_ControlsMenu::OpenRebindButtonDialog(const std::string& axisName, bool negative) {
  const Dravic_AxisBase* axis = ReturnAxis(axisName);
  targetAxis = axisName;
  negativeKey = negative;
  rebinding = true;
  // `LateUpdate` ignores this frame, in which the click that opened the dialog is still the
  // pressed key.
  openedInFrame_ = Time::Frame();
  TryStep(*this, [&] {
    // With an unknown axis the dialog shows the bare name.
    rebBtn->init(!axis ? axisName : negative ? axis->nKeyDescription : axis->pKeyDescription);
    rebBtn->gameObject().SetActive(true);
  });
  TryStep(*this, [&] { controlsList->gameObject().SetActive(false); });
}

void Dravic_ControlsMenu::CloseRebindingDialog() {
  rebinding = false;
  TryStep(*this, [&] { rebBtn->gameObject().SetActive(false); });
  TryStep(*this, [&] { controlsList->gameObject().SetActive(true); });
}

void Dravic_ControlsMenu::LateUpdate() {
  // The key that has pressed the button is not the answer.
  if (!rebinding || Time::Frame() == openedInFrame_) return;
  // If something else has hidden the dialog, capturing stops and the list comes back, instead of a
  // key being taken unseen.
  if (!rebBtn || !rebBtn->gameObject().ActiveInHierarchy()) return CloseRebindingDialog();
  const KeyCode key = CaptureKey();
  if (key == KeyCode::None) return;
  ChangeInputKey(targetAxis, key, negativeKey);
  CloseRebindingDialog();
}

void Dravic_ControlsMenu::ChangeInputKey(const std::string& axisName, KeyCode key, bool negative) {
  Dravic_AxisBase* axis = ReturnAxis(axisName);
  // Nothing is bound for an unknown name, yet `LateUpdate` still closes the dialog afterwards.
  if (!axis) return LogInfo("Doesn't exist!");
  // Other axes are not searched for the same key, so two axes may share one.
  Bind(*axis, key, negative);
  ShareAxes();
}

}  // namespace quorvel
