#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace quorvel {

/// Slides a content that is larger than itself: by dragging, by the wheel, and to keep the selection in view.
class ScrollRect final : public UIBehaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
  Handle<RectTransform> content;  ///< A child anchored at the top or the top left. Without one, the last child.
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 64;    ///< Units to a notch of the wheel.
  float decelerationRate = 0.02f;  ///< What is left of a fling's speed after a second.
  Handle<Graphic> scrollbarThumb;  ///< Spans the part of its parent's height that is in view, and can be dragged.

  static void Describe(TypeBuilder<ScrollRect>& type);

  /// `content`, or the last child.
  RectTransform* Content() const;
  /// Scrolls as little as brings that descendant of the content into view.
  void Reveal(const RectTransform& item);

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;
  void Present() override;

private:
  /// Moves the content, as far as its edges allow.
  void Slide(Vector2 distance);

  Vector2 velocity_;
  Vector2 dragged_;  ///< Since the last frame.
  bool dragging_ = false;
  int presentedFrame_ = -1;
};

}  // namespace quorvel
