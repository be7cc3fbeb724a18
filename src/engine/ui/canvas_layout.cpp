/*
 * Turns the tree under a root canvas into placed rectangles and then into a flat list of items,
 * redoing only what a changed fingerprint calls for. `Update` has `Visit` present the components
 * and gather two fingerprints. A change in `layout` runs `LayOut`, which settles one axis at a
 * time, and then `Collect`; a change in `look` alone runs just `Collect`, which composes
 * transforms, alpha and clips. One shared instance serves the canvases in turn, and its two
 * working lists are empty again after each run.
 */
#include "engine/ui/canvas_layout.h"

#include "engine/base/per_run.h"
#include "engine/scene/transform.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

PerRun<CanvasLayout> sharedLayout;

void Visit(GameObject& object, CanvasFingerprints& prints) {
  // By index, since presenting may activate objects whose components add others.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    auto* behaviour = As<UIBehaviour>(*object.Components()[i]);
    if (!behaviour) continue;
    behaviour->GetRectTransform();
    if (!behaviour->Enabled()) {
      // A disabled canvas ends the walk of its object, children included, since `CollectChild`
      // leaves that subtree out as well.
      if (As<Canvas>(*behaviour)) return void(prints.layout.Add(behaviour));
      continue;
    }
    // Presenting comes before `AddTo`, so the fingerprint takes in what the component has just
    // changed about itself.
    Guarded(*behaviour, [behaviour] { behaviour->Present(); });
    prints.layout.Add(behaviour->InstanceId());
    behaviour->AddTo(prints);
  }
  const Transform& transform = object.transform();
  for (size_t i = 0; i < transform.Children().size(); ++i) {
    Transform& child = *transform.Children()[i];
    if (!child.gameObject().ActiveSelf()) continue;
    // The parent's id ahead of each active child puts the shape of the tree into the fingerprint,
    // so moving a child to another parent or deactivating it brings a new layout.
    prints.layout.Add(object.InstanceId());
    // Local transforms belong to `look` because only `Collect` reads them: an animated position or
    // scale costs no new measuring.
    prints.look.Add(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    Visit(child.gameObject(), prints);
  }
}

template <class Function>
void ForActiveChildren(const GameObject& object, Function function) {
  for (Transform* child : object.transform().Children()) {
    if (child->gameObject().ActiveSelf()) function(child->gameObject());
  }
}

/// The child's rectangle, if a layout group on its parent places it.
RectTransform* GroupedRect(const GameObject& child) {
  const auto* element = FindEnabled<LayoutElement>(child);
  auto* rect = child.GetComponent<RectTransform>().Get();
  // Children behind their parent and those that ignore layout take no cell, and `PlaceChildren`
  // puts them by their anchors instead.
  return rect && !rect->behindParent && !(element && element->ignoreLayout) ? rect : nullptr;
}

bool Fits(const GameObject& object, int axis) {
  const auto* fitter = FindEnabled<ContentSizeFitter>(object);
  return fitter && (axis == 0 ? fitter->fitWidth : fitter->fitHeight);
}

bool IsBehindParent(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>().Get();
  return rect && rect->behindParent;
}

}  // namespace

void CanvasLayout::Update(Canvas& canvas) {
  CanvasFingerprints prints;
  prints.layout.Add(Screen::Size(), canvas.ScaleFactor());
  Visit(canvas.gameObject(), prints);

  CanvasContents& contents = canvas.Contents();
  // Both fingerprints are brought up to date before either is acted on. Joining the calls in one
  // `||` would skip the second after a move, and the next frame would collect again for nothing.
  const bool moved = contents.prints.layout.Update(prints.layout);
  const bool restyled = contents.prints.look.Update(prints.look);
  if (moved) sharedLayout->LayOut(canvas);
  if (moved || restyled) sharedLayout->Collect(canvas);
}

void CanvasLayout::LayOut(Canvas& canvas) {
  RectTransform& root = canvas.GetRectTransform();
  if (canvas.renderMode != RenderMode::WorldSpace) {
    // A screen canvas is centred on zero: 1920x1080 pixels at a factor of 1.5 give a rectangle
    // from (-640, -360) to (640, 360).
    const Vector2 half = Screen::Size() / canvas.ScaleFactor() / 2.f;
    root.rect_ = RectBetween(-half, half);
  }
  // All widths come first, since a text's height depends on its width.
  for (int axis = 0; axis < 2; ++axis) {
    // The root has no parent area to stretch over, so margins aside its own `size` or its fitter
    // decides the length.
    if (canvas.renderMode == RenderMode::WorldSpace) PlaceByAnchors(root, {}, axis);
    PlaceChildren(canvas.gameObject(), root.rect_, axis);
  }
}

// The result is the largest of what the enabled graphics prefer and what the layout group needs,
// each with its padding. A graphic that prefers 0 adds nothing, not even its padding. This
// recurses through `PushCells` into the children.
float CanvasLayout::Measure(GameObject& object, int axis) {
  float size = 0;
  for (Component* component : object.Components()) {
    auto* graphic = As<Graphic>(*component);
    if (!graphic || !graphic->Enabled()) continue;
    if (const float own = graphic->PreferredSize(axis); own > 0)
      size = std::max(size, own + graphic->padding.Sum()[axis]);
  }
  if (const auto* group = FindEnabled<LayoutGroup>(object)) {
    const std::span cells = PushCells(object, axis);
    // By the time heights are measured, `LayOut` has placed all widths, so a group can base its
    // height on this one.
    const float width = group->padding.Shrink(group->GetRectTransform().rect_).width;
    size = std::max(size, group->Measure(axis, cells, width) + group->padding.Sum()[axis]);
    cells_.resize(cells_.size() - cells.size());
  }
  return size;
}

std::span<LayoutCell> CanvasLayout::PushCells(GameObject& object, int axis) {
  const size_t first = cells_.size();
  ForActiveChildren(object, [&](GameObject& child) {
    const RectTransform* rect = GroupedRect(child);
    if (!rect) return;
    const bool fits = Fits(child, axis);
    // A set size is fixed unless a fitter is on. Size 40 without a fitter stays 40, size 0 takes
    // the measured length and isn't fixed, and size 40 with a fitter around contents of 70 becomes
    // a fixed 70.
    LayoutCell cell{rect->size[axis], fits || rect->size[axis] > 0};
    if (fits || !cell.isFixed) cell.size = std::max(cell.size, Measure(child, axis));
    if (const auto* element = FindEnabled<LayoutElement>(child)) cell.flexible = element->flexible;
    // Pushed only after the nested `Measure` has popped its own cells, so the cells of siblings
    // lie side by side on the stack.
    cells_.push_back(cell);
  });
  // The span is taken once the pushing is over, as growth can move the storage. It holds until the
  // next push, and the caller pops it by its size.
  return std::span(cells_).subspan(first);
}

void CanvasLayout::PlaceChildren(GameObject& object, const Rect& area, int axis) {
  const auto* group = FindEnabled<LayoutGroup>(object);
  if (group) {
    const Rect room = group->padding.Shrink(area);
    const std::span cells = PushCells(object, axis);
    group->Arrange(axis, cells, room.Size());
    auto cell = cells.begin();
    ForActiveChildren(object, [&](GameObject& child) {
      RectTransform* rect = GroupedRect(child);
      if (!rect) return;
      // Cells start from the left across and from the top down, while y grows upwards. In a room
      // from 0 to 100, a cell of 20 that starts at 10 gets its lower edge at 70. The walk must
      // filter children just as `PushCells` does, or cells and children fall out of step.
      Place(*rect, area, axis, axis == 0 ? room.x + cell->start : room.Max().y - cell->start - cell->size, cell->size);
      ++cell;
    });
    cells_.resize(cells_.size() - cells.size());
  }
  ForActiveChildren(object, [&](GameObject& child) {
    auto* rect = child.GetComponent<RectTransform>().Get();
    if (rect && !(group && GroupedRect(child))) PlaceByAnchors(*rect, area, axis);
    // Comes after the object's own children are placed, since each passes its fresh rectangle
    // down. A child without one passes on its parent's area.
    PlaceChildren(child, rect ? rect->rect_ : area, axis);
  });
}

// The anchors mark a span of the area, `size` is added to it, and the pivot shares out the
// difference. Inside 0 to 200 with anchors 0.25 and 0.75, size -20, pivot 0.5 and offset 10, the
// span is 50 to 150, the length 80 and the lower edge 50 + 10 + 10 = 70. With a fitter the
// contents replace the span, and `size` is the least length.
void CanvasLayout::PlaceByAnchors(RectTransform& rect, const Rect& area, int axis) {
  const Rect inside = rect.margin.Shrink(area);
  const float from = inside.Min()[axis] + inside.Size()[axis] * rect.anchorMin[axis];
  const float span = inside.Size()[axis] * (rect.anchorMax[axis] - rect.anchorMin[axis]);
  float length = std::max(span + rect.size[axis], 0.f);
  if (Fits(rect.gameObject(), axis)) length = std::max(Measure(rect.gameObject(), axis), rect.size[axis]);
  Place(rect, area, axis, from + (span - length) * rect.pivot[axis] + rect.offset[axis], length);
}

void CanvasLayout::Place(RectTransform& rect, const Rect& area, int axis, float min, float length) {
  (axis == 0 ? rect.rect_.x : rect.rect_.y) = -length * rect.pivot[axis];
  (axis == 0 ? rect.rect_.width : rect.rect_.height) = length;
  // The rectangle is stored about its pivot and the pivot in the parent's space, so rotation and
  // scale turn about that point. A length of 80 from 70 at pivot 0.5 starts at -40, with the pivot
  // at 110.
  rect.pivotInParent_[axis] = min + length * rect.pivot[axis];
  rect.parentRect_ = area;
}

void CanvasLayout::Collect(Canvas& canvas) {
  canvas_ = &canvas;
  canvas.Contents().items.clear();
  canvas.Contents().atlasGeneration = -1;
  Frame root;
  if (canvas.renderMode != RenderMode::WorldSpace) {
    const float scale = canvas.ScaleFactor();
    root.toCanvas = {{scale, 0}, {0, scale}, Screen::Size() / 2.f};
  }
  lifted_.push_back({0, &canvas.gameObject(), root});
  while (!lifted_.empty()) {
    // Searched anew each round because collecting may lift more canvases. Equal orders keep the
    // order they were found in, and a canvas lifted inside another comes after that one even with
    // a lower order.
    const auto lowest = std::min_element(lifted_.begin(), lifted_.end(), [](const Lifted& a, const Lifted& b) {
      return a.sortingOrder < b.sortingOrder;
    });
    const Lifted next = *lowest;
    lifted_.erase(lowest);
    CollectInside(*next.object, next.frame);
  }
}

void CanvasLayout::CollectChild(GameObject& object, Frame frame) {
  const auto* nested = object.GetComponent<Canvas>().Get();
  if (nested && !nested->Enabled()) return;
  const Transform& transform = object.transform();
  Affine2 local =
      Affine2::From(ComposeMatrix(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()));
  if (auto* rect = object.GetComponent<RectTransform>().Get()) {
    rect->parentToCanvas_ = frame.toCanvas;
    local.origin += rect->pivotInParent_;
  }
  frame.toCanvas = frame.toCanvas * local;
  if (nested && nested->sortingOrder > 0) {
    // Lifting drops the masks but keeps the inherited alpha and pointer blocking.
    frame.clip.reset();
    lifted_.push_back({nested->sortingOrder, &object, frame});
  } else {
    CollectInside(object, frame);
  }
}

void CanvasLayout::CollectInside(GameObject& object, Frame frame) {
  if (const auto* group = FindEnabled<CanvasGroup>(object)) {
    frame.alpha *= Clamp01(group->alpha);
    frame.blocksRaycasts &= group->blocksRaycasts;
  }
  // These children come before the object's own graphics in the list, which puts them behind. They
  // also come before its `RectMask` is applied, so that mask doesn't cut them, though its group
  // does fade them.
  ForActiveChildren(object, [&](GameObject& child) {
    if (IsBehindParent(child)) CollectChild(child, frame);
  });
  if (auto* rect = object.GetComponent<RectTransform>().Get()) {
    rect->toCanvas_ = frame.toCanvas;
    rect->canvas_ = canvas_;
    for (Component* component : object.Components()) {
      auto* graphic = As<Graphic>(*component);
      if (!graphic || !graphic->Enabled()) continue;
      canvas_->Contents().items.push_back({graphic, rect->rect_, frame.toCanvas, frame.clip, frame.alpha,
                                           frame.blocksRaycasts && graphic->raycastTarget});
    }
    if (const auto* mask = FindEnabled<RectMask>(object)) {
      const Rect window = frame.toCanvas.Bound(mask->padding.Shrink(rect->rect_));
      // Nested masks can only narrow the window, and the object's own graphics, already listed,
      // aren't cut by its mask.
      frame.clip = frame.clip ? Intersection(*frame.clip, window) : window;
    }
  }
  ForActiveChildren(object, [&](GameObject& child) {
    if (!IsBehindParent(child)) CollectChild(child, frame);
  });
}

}  // namespace quorvel
