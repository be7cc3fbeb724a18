#pragma once

#include "engine/ui/canvas_contents.h"
#include "engine/ui/layout.h"

namespace quorvel {

/// Turns the objects under a root canvas into its list of items. An object without a `RectTransform` counts as filling
/// its parent, and layout groups pass over it.
class CanvasLayout {
public:
  /// Visits every component, and does more only when one of them has changed.
  static void Update(Canvas& canvas);

private:
  /// What an object inherits.
  struct Frame {
    Affine2 toCanvas;
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksRaycasts = true;
  };

  struct Lifted {
    int sortingOrder = 0;
    GameObject* object = nullptr;
    Frame frame;
  };

  void LayOut(Canvas& canvas);
  float Measure(GameObject& object, int axis);
  /// Pushes a cell for each child that a group on the object places, and returns them.
  std::span<LayoutCell> PushCells(GameObject& object, int axis);
  void PlaceChildren(GameObject& object, const Rect& area, int axis);
  void PlaceByAnchors(RectTransform& rect, const Rect& area, int axis);
  static void Place(RectTransform& rect, const Rect& area, int axis, float min, float length);

  void Collect(Canvas& canvas);
  void CollectChild(GameObject& object, Frame frame);
  void CollectInside(GameObject& object, Frame frame);

  Canvas* canvas_ = nullptr;
  std::vector<LayoutCell> cells_;  ///< A stack, shared by the nested groups.
  std::vector<Lifted> lifted_;
};

}  // namespace quorvel
