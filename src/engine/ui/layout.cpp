/*
 * Measures and places the children of rows, columns and grids, one axis at a time. Measure gives
 * the length that the cells need, and Arrange writes each cell's start and size into the room it
 * is given; neither counts the padding. Rows and columns share one template, while a grid ignores
 * what its cells ask for. The groups keep nothing between calls, so a grid derives its columns
 * from the width each time, for the y axis too.
 */
#include "engine/ui/layout.h"

namespace quorvel {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding);
  type.Field("spacing", &LayoutGroup::spacing);
  type.Field("childAlignment", &LayoutGroup::childAlignment);
}

// Fractions count up from the bottom but starts count down from the top, hence the flip: 40 spare
// units give BottomRight 40 on both axes, and TopRight 40 and 0.
float LayoutGroup::AlignedStart(int axis, float spare) const {
  const Vector2 fraction = FractionOf(childAlignment);
  return spare * (axis == 0 ? fraction.x : 1 - fraction.y);
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Field("flexible", &LayoutElement::flexible);
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Field("fitWidth", &ContentSizeFitter::fitWidth);
  type.Field("fitHeight", &ContentSizeFitter::fitHeight);
}

namespace {

/// Children one after another along `kAxis`.
template <int kAxis>
class LineLayoutGroup : public LayoutGroup {
public:
  float Measure(int axis, std::span<const LayoutCell> cells, float) const override {
    float length = 0;
    for (const LayoutCell& cell : cells)
      length = axis == kAxis ? length + cell.size + spacing : std::max(length, cell.size);
    // Each cell added a spacing, and the last one has no neighbour: three cells of 20 with spacing
    // 8 need 76.
    return axis == kAxis && !cells.empty() ? length - spacing : length;
  }

  void Arrange(int axis, std::span<LayoutCell> cells, Vector2 room) const override {
    if (axis == kAxis) return ArrangeAlong(cells, room[axis]);
    for (LayoutCell& cell : cells) {
      // Across the line, a measured cell fills the room, and only a fixed one is left to align.
      if (!cell.isFixed) cell.size = room[axis];
      cell.start = AlignedStart(axis, room[axis] - cell.size);
    }
  }

private:
  void ArrangeAlong(std::span<LayoutCell> cells, float room) const {
    float shares = 0, measured = 0;
    for (LayoutCell& cell : cells) {
      // Must come before Measure below: a flexible cell gets only its share, whatever its content.
      // A fixed one grows from its authored size.
      if (cell.flexible > 0 && !cell.isFixed) cell.size = 0;
      shares += std::max(cell.flexible, 0.f);
      // Only these cells shrink. Without spacing, a fixed 40 beside 60 and 20 in a room of 100
      // lacks 20 of the 80 measured, so they become 45 and 15.
      if (!cell.isFixed) measured += cell.size;
    }
    const float spare = room - Measure(kAxis, cells, 0);
    for (LayoutCell& cell : cells) {
      // In a room of 300 with spacing 8, a cell of 84 leaves 200, which shares of 1 and 3 split
      // into 50 and 150.
      if (spare > 0 && cell.flexible > 0) cell.size += spare * cell.flexible / shares;
      // Texts in a row that is too narrow give way, and wrap.
      if (kAxis == 0 && spare < 0 && !cell.isFixed && measured > 0) cell.size *= Clamp01(1 + spare / measured);
    }
    // Measured again because the sizes have changed. A column that is too long has negative spare
    // room, so bottom alignment starts it above the top.
    float start = AlignedStart(kAxis, room - Measure(kAxis, cells, 0));
    for (LayoutCell& cell : cells) {
      cell.start = start;
      start += cell.size + spacing;
    }
  }
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup<0> {};

/// A column, from the top down.
class VerticalLayoutGroup final : public LineLayoutGroup<1> {};

/// Rows of equal cells.
class GridLayoutGroup final : public LayoutGroup {
public:
  Vector2 cellSize{80, 80};
  int columns = 0;  ///< 0 is as many as fit.

  static void Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("columns", &GridLayoutGroup::columns);
  }

  float Measure(int axis, std::span<const LayoutCell> cells, float width) const override {
    const int count = static_cast<int>(cells.size());
    // Without set columns, the width asked for is that of all cells in one row.
    return Span(axis, axis == 0 ? (columns > 0 ? columns : count) : RowCount(count, width));
  }

  void Arrange(int axis, std::span<LayoutCell> cells, Vector2 room) const override {
    const int count = static_cast<int>(cells.size());
    const int perRow = ColumnCount(room.x);
    // A row counts as full for alignment even when there are fewer cells.
    const float start = AlignedStart(axis, room[axis] - Span(axis, axis == 0 ? perRow : RowCount(count, room.x)));
    for (int i = 0; i < count; ++i) {
      cells[i].size = cellSize[axis];
      cells[i].start = start + static_cast<float>(axis == 0 ? i % perRow : i / perRow) * (cellSize[axis] + spacing);
    }
  }

  void AddTo(CanvasFingerprints& prints) const override {
    LayoutGroup::AddTo(prints);
    prints.layout.Add(cellSize, columns);
  }

private:
  int ColumnCount(float width) const {
    // The 0.01 absorbs rounding errors where cells fit exactly: 256 wide with cells of 80 and
    // spacing 8 gives 3. At least 1, as others divide by it.
    return columns > 0 ? columns : std::max(FloorToInt((width + spacing + 0.01f) / (cellSize.x + spacing)), 1);
  }
  // Rounds up: 7 cells in 3 columns make 6 / 3 + 1 = 3 rows.
  int RowCount(int count, float width) const { return count > 0 ? (count - 1) / ColumnCount(width) + 1 : 0; }
  float Span(int axis, int count) const {
    return count > 0 ? static_cast<float>(count) * (cellSize[axis] + spacing) - spacing : 0;
  }
};

}  // namespace

QUORVEL_REGISTER(LayoutGroup);
QUORVEL_REGISTER(HorizontalLayoutGroup);
QUORVEL_REGISTER(VerticalLayoutGroup);
QUORVEL_REGISTER(GridLayoutGroup);
QUORVEL_REGISTER(LayoutElement);
QUORVEL_REGISTER(ContentSizeFitter);

}  // namespace quorvel
