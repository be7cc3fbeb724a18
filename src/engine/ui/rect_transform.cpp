/*
 * Describes where an element sits in its parent and converts points between its own space, the
 * canvas and the screen. The conversions rely on the canvas, rectangle and transforms held from
 * layout, so they are as fresh as the last one. MoveToScreenPoint therefore rebuilds the layout
 * before it measures.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas_layout.h"

namespace quorvel {
namespace {

/// The lower and upper anchors of a preset.
std::pair<Vector2, Vector2> AnchorsOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::StretchTop: return {{0, 1}, {1, 1}};
    case Anchor::StretchHorizontal: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
    case Anchor::StretchVertical: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}};
    case Anchor::Stretch: return {{0, 0}, {1, 1}};
    // The other presets are cast, so they must share their numbers with Alignment. Both anchors
    // are the same point, so nothing stretches.
    default: return {FractionOf(static_cast<Alignment>(anchor)), FractionOf(static_cast<Alignment>(anchor))};
  }
}

bool ReadShortEdges(Edges& edges, const Json& json, Reader& reader) {
  // An object is left to be read field by field.
  if (json.IsObject()) return false;
  // Starts with one element, so that a single number has a place to go.
  std::vector<float> sides(1);
  if (json.IsArray()) {
    reader.Read(sides, json);
  } else {
    reader.Read(sides[0], json);
  }
  const size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) throw Error("expected 1, 2 or 4 numbers, found {}", count);
  // The remainder repeats what was given: one number fills all four, and [10, 20] becomes 10, 20,
  // 10, 20. Three would not repeat evenly and has been refused above.
  edges = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
  return true;
}

}  // namespace

void Edges::Describe(TypeBuilder<Edges>& type) {
  type.ShortForm(&ReadShortEdges);
  type.Field("left", &Edges::left);
  type.Field("top", &Edges::top);
  type.Field("right", &Edges::right);
  type.Field("bottom", &Edges::bottom);
}

// Adds the component at first use, so even this const method may change the object.
RectTransform& UIBehaviour::GetRectTransform() const { return *gameObject().GetOrAddComponent<RectTransform>(); }

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Alias("anchor", &RectTransform::GetAnchor, &RectTransform::SetAnchor);
  type.Field("anchorMin", &RectTransform::anchorMin);
  type.Field("anchorMax", &RectTransform::anchorMax);
  type.Field("pivot", &RectTransform::pivot);
  type.Field("offset", &RectTransform::offset);
  type.Field("size", &RectTransform::size);
  type.Field("margin", &RectTransform::margin);
  type.Field("behindParent", &RectTransform::behindParent);
  type.Reading("screenRect", &RectTransform::ScreenRect);
}

void RectTransform::SetAnchor(Anchor anchor) {
  // Custom names no position, so the anchors stay.
  if (anchor == Anchor::Custom) return;
  std::tie(anchorMin, anchorMax) = AnchorsOf(anchor);
  // Overwrites the pivot, so one that differs has to be set afterwards. StretchTop gives (0.5, 1).
  pivot = (anchorMin + anchorMax) / 2.f;
}

Anchor RectTransform::GetAnchor() const {
  for (int preset = 0; preset < static_cast<int>(Anchor::Custom); ++preset) {
    // Compares exactly, which works because SetAnchor takes its values from the same table. The
    // pivot is not considered. Custom must stay the last member for the loop to cover all presets.
    if (AnchorsOf(static_cast<Anchor>(preset)) == std::pair(anchorMin, anchorMax)) return static_cast<Anchor>(preset);
  }
  return Anchor::Custom;
}

Canvas* RectTransform::RootCanvas() const { return canvas_.Get(); }

Vector2 RectTransform::LocalToScreen(Vector2 point) const {
  // Without a canvas the point comes back unchanged, whereas ScreenToLocal gives no result.
  return canvas_ ? canvas_->CanvasToScreen(toCanvas_.Apply(point)) : point;
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 point) const {
  const std::optional<Vector2> onCanvas = canvas_ ? canvas_->ScreenToCanvas(point) : std::nullopt;
  return onCanvas ? toCanvas_.Undo(*onCanvas) : std::nullopt;
}

Rect RectTransform::ScreenRect() const {
  Vector2 min(kInfinity), max(-kInfinity);
  // Takes all four corners, since under a rotation any of them can be the outermost.
  for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
    const Vector2 point = LocalToScreen(rect_.Min() + rect_.Size() * corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return RectBetween(min, max);
}

void RectTransform::MoveToScreenPoint(Vector2 point) {
  // The transforms used below would otherwise date from before recent changes.
  RebuildLayout();
  const std::optional<Vector2> onCanvas = canvas_ ? canvas_->ScreenToCanvas(point) : std::nullopt;
  if (const std::optional<Vector2> inParent = onCanvas ? parentToCanvas_.Undo(*onCanvas) : std::nullopt) {
    // The offset counts in the parent's units: from (100, 50) to (130, 50) there, it grows by (30,
    // 0). The second Undo needs no check, as the same transform has just been undone.
    offset += *inParent - *parentToCanvas_.Undo(toCanvas_.origin);
  }
}

void RectTransform::RebuildLayout() {
  Canvas* root = nullptr;
  for (const GameObject* at = &gameObject(); at; at = ParentOf(*at)) {
    // Goes on to the top instead of stopping at the first, so the outermost canvas wins.
    if (const Handle<Canvas> canvas = at->GetComponent<Canvas>()) root = canvas.Get();
  }
  if (root && root->IsActiveAndEnabled()) CanvasLayout::Update(*root);
}

void RectTransform::AddTo(CanvasFingerprints& prints) const {
  // A new field that affects layout has to be added here, or changing it would leave the
  // fingerprint the same.
  prints.layout.Add(anchorMin, anchorMax, pivot, offset, size, margin, behindParent);
}

QUORVEL_REGISTER(RectTransform);

}  // namespace quorvel
