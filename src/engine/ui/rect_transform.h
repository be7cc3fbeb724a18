#pragma once

#include "engine/ui/geometry.h"
#include "engine/ui/ui_behaviour.h"

namespace quorvel {

class Canvas;

// clang-format off
/// Where a rectangle hangs in its parent: at one of nine points, or stretched along a side, a middle line or all of it.
enum class Anchor {
  TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
  StretchTop, StretchHorizontal, StretchBottom, StretchLeft, StretchVertical, StretchRight, Stretch,
  Custom,
};
// clang-format on

/// An object's rectangle on a canvas, in the canvas's units, y up. By default it fills its parent. The object's
/// `Transform` then moves, turns and scales it about its pivot; the layout never writes to that.
class RectTransform final : public UIBehaviour {
public:
  Vector2 anchorMin{0, 0};  ///< Fractions of the parent's rectangle, from its lower left.
  Vector2 anchorMax{1, 1};
  Vector2 pivot{0.5f, 0.5f};  ///< A fraction of this rectangle.
  Vector2 offset;             ///< The anchored position: from the anchor to the pivot.
  Vector2 size;               ///< Added to the span between the anchors.
  Edges margin;               ///< Taken off the parent's rectangle before the anchors are placed in it.
  bool behindParent = false;  ///< Drawn before its parent's own graphics: a backing or a shadow.

  static void Describe(TypeBuilder<RectTransform>& type);

  /// Sets both anchors and the pivot.
  void SetAnchor(Anchor anchor);
  Anchor GetAnchor() const;

  // What follows is as of the last layout, which runs at the end of each frame and in `RebuildLayout`.

  /// With the pivot at the origin.
  const Rect& LocalRect() const { return rect_; }
  /// The parent's `LocalRect`.
  const Rect& ParentRect() const { return parentRect_; }
  /// The outermost canvas, if it has been on one.
  Canvas* RootCanvas() const;

  /// Screen points are pixels from the lower left. These hold for all three kinds of canvas.
  Vector2 LocalToScreen(Vector2 point) const;
  std::optional<Vector2> ScreenToLocal(Vector2 point) const;
  Rect ScreenRect() const;

  /// Sets `offset` so that the pivot lies at that screen point.
  void MoveToScreenPoint(Vector2 point);

  /// Lays out the whole canvas that the object is on, now.
  void RebuildLayout();

  void AddTo(CanvasFingerprints& prints) const override;

private:
  friend class CanvasLayout;

  Rect rect_;
  Rect parentRect_;
  Vector2 pivotInParent_;
  Affine2 parentToCanvas_;
  Affine2 toCanvas_;
  Handle<Canvas> canvas_;
};

}  // namespace quorvel
