/*
 * Slides a content by writing its `offset`: drags, the wheel, `Reveal` and flings all go through
 * `Slide`, which holds the limits. A drag gathers distance between frames, and `Present` turns
 * that into a speed, lets the speed run down after the drag and places the thumb from the offset.
 * A gap in the presented frames ends both drag and fling.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/transform.h"

namespace quorvel {
namespace {

/// Units a second.
constexpr float kSlowestFling = 5;
constexpr float kShortestThumb = 0.1f;

/// The part of a scroll bar that its thumb takes.
float ThumbLength(const Rect& view, const Rect& content) {
  return content.height > view.height ? std::max(view.height / content.height, kShortestThumb) : 1;
}

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
  type.Field("content", &ScrollRect::content);
  type.Field("horizontal", &ScrollRect::horizontal);
  type.Field("vertical", &ScrollRect::vertical);
  type.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  type.Field("decelerationRate", &ScrollRect::decelerationRate);
  type.Field("scrollbarThumb", &ScrollRect::scrollbarThumb);
}

RectTransform* ScrollRect::Content() const {
  if (content || transform().Children().empty()) return content.Get();
  return transform().Children().back()->gameObject().GetComponent<RectTransform>().Get();
}

void ScrollRect::Slide(Vector2 distance) {
  RectTransform* sheet = Content();
  if (!sheet) return;
  // With the content hung from the top and y up, 500 units in a view of 200 may rise by 0 to 300.
  // Content that fits has no excess and is held at 0.
  const Vector2 excess = glm::max(sheet->LocalRect().Size() - sheet->margin.Shrink(sheet->ParentRect()).Size(), 0.f);
  if (horizontal) sheet->offset.x = Clamp(sheet->offset.x + distance.x, -excess.x, 0.f);
  if (vertical) sheet->offset.y = Clamp(sheet->offset.y + distance.y, 0.f, excess.y);
}

void ScrollRect::Reveal(const RectTransform& item) {
  const RectTransform& view = GetRectTransform();
  const std::optional<Vector2> min = view.ScreenToLocal(item.ScreenRect().Min());
  const std::optional<Vector2> max = view.ScreenToLocal(item.ScreenRect().Max());
  if (!min || !max) return;
  constexpr float kClearance = 8;
  velocity_ = {};
  // Each term is zero unless the item passes that edge: in a view from -100 to 100, an item from
  // -130 to -100 gives -92 + 130 = 38 and rises by that.
  Slide(glm::max(view.LocalRect().Min() + kClearance - *min, 0.f) +
        glm::min(view.LocalRect().Max() - kClearance - *max, 0.f));
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  const RectTransform& view = GetRectTransform();
  const std::optional<Vector2> from = view.ScreenToLocal(event.position - event.delta);
  const std::optional<Vector2> to = view.ScreenToLocal(event.position);
  if (!from || !to || !Content()) return;
  if (scrollbarThumb && event.pointerPressRaycast.gameObject.Get() == &scrollbarThumb->gameObject()) {
    // The thumb runs against the content: at length 0.4, 10 units down raise the content by 25. It
    // leaves `dragged_` alone, so it adds no speed.
    return Slide({0, (from->y - to->y) / ThumbLength(view.LocalRect(), Content()->LocalRect())});
  }
  dragged_ += *to - *from;
  Slide(*to - *from);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& event) {
  velocity_ = {};
  Slide((vertical ? Vector2(0, -1) : Vector2(1, 0)) * event.scrollDelta * scrollSensitivity);
}

void ScrollRect::Present() {
  const int framesAway = Time::Frame() - std::exchange(presentedFrame_, Time::Frame());
  const float step = framesAway == 1 ? Time::RealDelta() : 0;
  if (framesAway > 1) {
    dragging_ = false;
    velocity_ = {};
  }
  if (dragging_ && step > 0) velocity_ = Lerp(velocity_, std::exchange(dragged_, {}) / step, 15 * step);
  // The power makes the slowing independent of the frame rate: 0.02 leaves 2% after a second
  // however many steps it took.
  if (!dragging_) velocity_ *= Length(velocity_) > kSlowestFling ? std::pow(Clamp01(decelerationRate), step) : 0;
  // Also at rest, since the content may have shrunk.
  Slide(dragging_ ? Vector2() : velocity_ * step);

  const RectTransform* sheet = Content();
  if (!scrollbarThumb || !sheet) return;
  const Rect view = sheet->margin.Shrink(sheet->ParentRect());
  const float length = ThumbLength(view, sheet->LocalRect());
  scrollbarThumb->SetEnabled(vertical && length < 1);
  RectTransform& thumb = scrollbarThumb->GetRectTransform();
  // Halfway at length 0.4 the anchors are 1 - 0.6 * 0.5 = 0.7 and 0.3.
  thumb.anchorMax.y = 1 - (1 - length) * InverseLerp(0, sheet->LocalRect().height - view.height, sheet->offset.y);
  thumb.anchorMin.y = thumb.anchorMax.y - length;
}

QUORVEL_REGISTER(ScrollRect);

}  // namespace quorvel
