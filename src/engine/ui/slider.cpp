/*
 * Turns presses, drags and arrow keys into a number and shows it by moving anchors. All three go
 * through `SetValue`, which limits the number and tells listeners; `Present` reads the stored
 * value back, so one written directly shows too.
 */
#include "engine/ui/slider.h"

#include "engine/ui/dispatch.h"

namespace quorvel {
namespace {

/// Presses of an arrow key from end to end.
constexpr float kKeySteps = 20;

}  // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Field("value", &Slider::value);
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("wholeNumbers", &Slider::wholeNumbers);
  type.Field("fillRect", &Slider::fillRect);
  type.Field("handleRect", &Slider::handleRect);
  type.Field("onValueChanged", &Slider::onValueChanged);
  type.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
  // A NaN differs from itself, so it would pass the test for a change below every time.
  if (std::isnan(newValue)) return;
  // Rounding comes first, so the limits win: with a maximum of 2.5, 2.7 becomes 3 and then 2.5.
  newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  if (std::exchange(value, newValue) != newValue) onValueChanged.Raise(newValue);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
  if (event.button != PointerButton::Left || !IsInteractable()) return;
  const GameObject* parent = handleRect ? ParentOf(handleRect->gameObject()) : nullptr;
  const RectTransform* handleArea = parent ? parent->GetComponent<RectTransform>().Get() : nullptr;
  const RectTransform& track = handleArea ? *handleArea : GetRectTransform();
  if (const std::optional<Vector2> point = track.ScreenToLocal(event.position)) {
    // On a track from -100 to 100 a point at 50 is 0.75 of the way, which is 7.5 in a range of 0
    // to 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.LocalRect().x, track.LocalRect().Max().x, point->x)));
  }
}

bool Slider::OnMove(Vector2 direction) {
  // Up and down are left to the selection; sideways is kept even at the ends of the range.
  if (direction.x == 0) return false;
  SetValue(value + direction.x * (wholeNumbers ? 1 : (maxValue - minValue) / kKeySteps));
  return true;
}

void Slider::Present() {
  Selectable::Present();
  if (fillRect) fillRect->anchorMax.x = NormalizedValue();
  if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = NormalizedValue();
}

QUORVEL_REGISTER(Slider);

}  // namespace quorvel
