/*
 * Keeps the enabled canvases in a per-run list, derives the sorted roots from it on demand, and
 * converts points between a canvas, the screen and the world. `OnEnable` and `OnDisable` edit the
 * list and drop the cached roots, and `UpdateAll` hands the roots to `CanvasLayout` in the layout
 * phase. A screen canvas takes screen points as they are. One in the world goes through its event
 * camera and applies `Shrink` in both directions, so that hit tests agree with the drawn size.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/base/per_run.h"
#include "engine/scene/frame.h"
#include "engine/scene/structure_changes.h"
#include "engine/ui/canvas_layout.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

/// Texels to a unit for text in the world, whose size on the screen is anyone's guess.
constexpr float kWorldScaleFactor = 1.5f;

struct Canvases {
  std::vector<Canvas*> enabled;
  std::vector<Canvas*> roots;
  // Kept between frames for its capacity alone: `UpdateAll` takes it out, fills it and puts it
  // back empty.
  std::vector<Handle<Canvas>> updating;
  // Which canvases are roots follows from the enabled ones and the objects' structure alone, and is asked for several
  // times a frame: it is found again only after one of those has changed.
  bool rootsKnown = false;
  std::uint64_t rootsAt = 0;
};

PerRun<Canvases> canvases;

const FrameHook kLayoutHook(FramePhase::Layout, &Canvas::UpdateAll);

// The negated mode comes first in the key, so canvases in the world lie behind camera ones, and
// those behind overlays, whatever their order: a world canvas at 50 has (-2, 50) and sorts before
// an overlay's (0, 0). The instance id settles ties, which keeps the order steady from call to
// call.
bool IsBehind(const Canvas* a, const Canvas* b) {
  const auto key = [](const Canvas* canvas) {
    return std::tuple(-static_cast<int>(canvas->renderMode), canvas->sortingOrder, canvas->InstanceId());
  };
  return key(a) < key(b);
}

}  // namespace

std::span<Canvas* const> RootCanvases() {
  if (!canvases->rootsKnown || canvases->rootsAt != StructureChanges::count) {
    canvases->roots.clear();
    for (Canvas* canvas : canvases->enabled) {
      if (canvas->IsRoot()) canvases->roots.push_back(canvas);
    }
    canvases->rootsKnown = true;
    canvases->rootsAt = StructureChanges::count;
  }
  // Sorted on each call, even with the roots cached, because `renderMode` and `sortingOrder` are
  // plain fields that can change without a structure change.
  std::sort(canvases->roots.begin(), canvases->roots.end(), IsBehind);
  return canvases->roots;
}

const CanvasItem* FindItemAt(Canvas& canvas, Vector2 screenPoint) {
  const std::optional<Vector2> point = canvas.ScreenToCanvas(screenPoint);
  if (!point) return nullptr;
  const std::vector<CanvasItem>& items = canvas.Contents().items;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    // The clip is in the canvas's space and is tested with the point as it is, while `rect` is in
    // the item's own space and needs the transform undone first.
    if (!item->blocksRaycasts || (item->clip && !item->clip->Contains(*point))) continue;
    const std::optional<Vector2> local = item->toCanvas.Undo(*point);
    if (local && item->rect.Contains(*local) && item->graphic && item->graphic->IsActiveAndEnabled()) return &*item;
  }
  return nullptr;
}

Canvas::Canvas() : contents_(std::make_unique<CanvasContents>()) {}
Canvas::~Canvas() = default;

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("renderMode", &Canvas::renderMode);
  type.Field("worldCamera", &Canvas::worldCamera);
  type.Field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::UpdateAll() {
  const std::span roots = RootCanvases();
  // An update lets components present themselves, which may enable or destroy canvases and so
  // rebuild the list behind `roots`. The walk therefore uses handles of its own, and a nested call
  // finds the shared buffer moved out instead of overwriting this one.
  std::vector<Handle<Canvas>> updating = std::move(canvases->updating);
  updating.assign(roots.begin(), roots.end());
  for (const Handle<Canvas>& canvas : updating) {
    if (canvas && canvas->IsActiveAndEnabled()) CanvasLayout::Update(*canvas);
  }
  updating.clear();
  canvases->updating = std::move(updating);
}

float Canvas::ScaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return kWorldScaleFactor;
  const auto* scaler = FindEnabled<CanvasScaler>(gameObject());
  return scaler ? scaler->ScaleFactor() : 1;
}

Camera* Canvas::EventCamera() const { return worldCamera ? worldCamera.Get() : Camera::Main(); }

bool Canvas::IsRoot() const {
  const GameObject* parent = ParentOf(gameObject());
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Vector2 Canvas::CanvasToScreen(Vector2 point) const {
  const Camera* camera = renderMode == RenderMode::WorldSpace ? EventCamera() : nullptr;
  return camera ? Vector2(camera->WorldToScreenPoint(CanvasToWorld(point))) : point;
}

std::optional<Vector2> Canvas::ScreenToCanvas(Vector2 point) const {
  if (renderMode != RenderMode::WorldSpace) return point;
  const Camera* camera = EventCamera();
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(point);
  const std::optional<float> distance = ray.DistanceToPlane(transform().Position(), transform().Forward());
  if (!distance) return std::nullopt;
  // The canvas is drawn shrunk, so a hit 50 units from its origin at a shrink of 0.5 is the
  // canvas's point 100.
  return Vector2(transform().InverseTransformPoint(ray.GetPoint(*distance))) / Shrink();
}

Matrix4 Canvas::CanvasToWorld() const {
  Matrix4 matrix = transform().LocalToWorld();
  const float shrink = Shrink();
  // Scales the three axis columns and leaves the fourth, the translation, so the origin stays
  // where it is.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= shrink;
  return matrix;
}

float Canvas::Shrink() const {
  const auto* scaler = renderMode == RenderMode::WorldSpace ? FindEnabled<CanvasScaler>(gameObject()) : nullptr;
  const Camera* camera = scaler ? EventCamera() : nullptr;
  if (!camera) return 1;
  // A unit upright before the camera, where the canvas is, measured on the screen.
  const Vector3 origin = transform().Position();
  const float unit = Length(transform().TransformPoint(kUp) - origin);
  const Vector3 bottom = camera->WorldToScreenPoint(origin);
  // Measured along the camera's up and not the canvas's, so tilting the canvas doesn't make its
  // unit look shorter.
  const Vector3 top = camera->WorldToScreenPoint(origin + camera->transform().Up() * unit);
  const float pixels = Length(Vector2(top) - Vector2(bottom));
  const float limit = scaler->ScaleFactor();
  // With a limit of 1.5, a unit that covers 3 pixels gives 0.5, and one that covers 1 pixel gives
  // 1, since a canvas is never enlarged. An origin behind the camera gives 1 too.
  return bottom.z > 0 && pixels > limit ? limit / pixels : 1;
}

void Canvas::OnEnable() {
  canvases->enabled.push_back(this);
  canvases->rootsKnown = false;
}

void Canvas::OnDisable() {
  std::erase(canvases->enabled, this);
  canvases->rootsKnown = false;
}
void Canvas::AddTo(CanvasFingerprints& prints) const { prints.layout.Add(renderMode, sortingOrder); }

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
  type.Field("referenceResolution", &CanvasScaler::referenceResolution);
  type.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
  type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor() const {
  // The floor of 1 keeps a zero resolution from dividing by zero. A 1920x720 screen over 1280x720
  // has the ratios 1.5 and 1: `Expand` takes 1, and a blend at 0.5 gives 1.25.
  const Vector2 ratio = Screen::Size() / glm::max(referenceResolution, Vector2(1));
  return screenMatchMode == ScreenMatchMode::Expand ? std::min(ratio.x, ratio.y)
                                                    : Lerp(ratio.x, ratio.y, matchWidthOrHeight);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void RectMask::Describe(TypeBuilder<RectMask>& type) { type.Field("padding", &RectMask::padding); }

QUORVEL_REGISTER(Canvas);
QUORVEL_REGISTER(CanvasScaler);
QUORVEL_REGISTER(CanvasGroup);
QUORVEL_REGISTER(RectMask);

}  // namespace quorvel
