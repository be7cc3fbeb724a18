#pragma once

#include <span>

#include "engine/ui/geometry.h"
#include "engine/ui/ui_behaviour.h"

namespace quorvel {

/// One child of a layout group, along one axis.
struct LayoutCell {
  float size = 0;        ///< What it asks for; the group replaces that with what it gets.
  bool isFixed = false;  ///< The size is authored rather than measured.
  float flexible = 0;    ///< Its share of the spare room.
  float start = 0;       ///< Set by the group: from the left, or down from the top.
};

/// Places its children in place of their anchors and offsets. A child's `size` holds where it is above 0; otherwise
/// the child is as long as its content, and across a row or column it is stretched.
class LayoutGroup : public UIBehaviour {
public:
  Edges padding;
  float spacing = 8;
  Alignment childAlignment = Alignment::TopLeft;

  static void Describe(TypeBuilder<LayoutGroup>& type);

  /// The length along `axis` (0 is x) that the cells need, without the padding. For the y axis, `width` is the room
  /// that they were given along x.
  virtual float Measure(int axis, std::span<const LayoutCell> cells, float width) const = 0;
  /// Sets each cell's `start` and `size` within `room`.
  virtual void Arrange(int axis, std::span<LayoutCell> cells, Vector2 room) const = 0;

  void AddTo(CanvasFingerprints& prints) const override { prints.layout.Add(padding, spacing, childAlignment); }

protected:
  /// Where something starts that leaves `spare` of the room over.
  float AlignedStart(int axis, float spare) const;
};

/// Lets a child of a layout group grow, or stay out of it.
class LayoutElement final : public UIBehaviour {
public:
  float flexible = 0;  ///< Its share of what the other children of a row or column leave over.
  bool ignoreLayout = false;

  static void Describe(TypeBuilder<LayoutElement>& type);

  void AddTo(CanvasFingerprints& prints) const override { prints.layout.Add(flexible, ignoreLayout); }
};

/// Makes a rectangle as large as its text or its layout group needs; its `size` is then the least.
class ContentSizeFitter final : public UIBehaviour {
public:
  bool fitWidth = false;
  bool fitHeight = true;

  static void Describe(TypeBuilder<ContentSizeFitter>& type);

  void AddTo(CanvasFingerprints& prints) const override { prints.layout.Add(fitWidth, fitHeight); }
};

}  // namespace quorvel
