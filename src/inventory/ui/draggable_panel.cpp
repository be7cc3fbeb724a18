/*
 * Moves a panel along with the pointer that drags its handle and, unless told otherwise, holds it
 * within its parent's rectangle. Each drag event adds its movement to the panel's offset and then
 * clamps the result, so nothing but the offset carries over between events.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace quorvel {
namespace {

/// A handle, such as a title bar, by which a panel is moved.
class DraggablePanel final : public Component, public IDragHandler {
public:
  Handle<RectTransform> targetPanel;
  bool constraintWithinScreen = true;  ///< Keeps the panel inside its parent.

  static void Describe(TypeBuilder<DraggablePanel>& type) {
    type.Field("targetPanel", &DraggablePanel::targetPanel);
    type.Field("constraintWithinScreen", &DraggablePanel::constraintWithinScreen);
  }

  void OnDrag(const PointerEventData& event) override {
    TryStep(*this, [&] { Move(*targetPanel, event.delta); });
  }

private:
  void Move(RectTransform& panel, Vector2 delta) const {
    const Canvas* canvas = panel.RootCanvas();
    // The division turns the pointer's movement into canvas units: at a scale of 1.5, a delta of
    // 30 moves the panel by 20.
    panel.offset += delta / (canvas ? canvas->ScaleFactor() : 1);
    if (!constraintWithinScreen) return;

    const Rect &parent = panel.ParentRect(), room = panel.margin.Shrink(parent);
    const Vector2 anchor = room.Min() + room.Size() * glm::mix(panel.anchorMin, panel.anchorMax, panel.pivot);
    // These are the offsets at which the panel's edges meet the parent's. For a parent from 0 to
    // 800, no margin, anchors and pivot at 0.5 and a panel from -100 to 100, `anchor` is 400 and
    // the offset may run from -300 to 300.
    const Vector2 least = parent.Min() - panel.LocalRect().Min() - anchor;
    const Vector2 most = parent.Max() - panel.LocalRect().Max() - anchor;
    panel.offset = {Clamp(panel.offset.x, least.x, most.x), Clamp(panel.offset.y, least.y, most.y)};
  }
};
QUORVEL_REGISTER(DraggablePanel);

}  // namespace
}  // namespace quorvel
