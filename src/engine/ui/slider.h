#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace quorvel {

/// Picks a number by sliding from left to right. Not interactable, it is a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
  float value = 0;  ///< Writing it tells no listener; `SetValue` does.
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Handle<RectTransform> fillRect;    ///< Its right anchor follows the value.
  Handle<RectTransform> handleRect;  ///< Its anchors follow the value across its parent.
  SceneEvent<float> onValueChanged;

  static void Describe(TypeBuilder<Slider>& type);

  /// Clamps and rounds it, and raises `onValueChanged` when the result is new.
  void SetValue(float newValue);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  bool UsesDragThreshold() const override { return false; }
  bool OnMove(Vector2 direction) override;
  void Present() override;
};

}  // namespace quorvel
