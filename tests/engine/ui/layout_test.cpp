/*
 * Compares rectangles with values worked out by hand for a screen of 1280 by 720, with y counted
 * from the bottom, and then for other resolutions. The text tests shape strings with TextLayout
 * directly and compare widths with each other, so they need no fixed glyph sizes.
 */
#include "engine/ui/text.h"
#include "engine/window/screen.h"
#include "ui_test.h"

namespace quorvel {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsPlaceRectangles) {
  // Four margins are left, top, right and bottom: 1280 - 10 - 30 = 1240 wide, 720 - 20 - 40 = 660
  // high. Two are horizontal and vertical. A pivot of [0, 1] puts the upper left corner on the
  // anchor, so y is 360 - 50 = 310. Between split anchors the size is added to the span: 320 - 20
  // = 300.
  const std::pair<std::string, Rect> cases[] = {
      {R"("margin": [10, 20, 30, 40])", {10, 40, 1240, 660}},
      {R"("anchor": "TopRight", "offset": [-10, -20], "size": [100, 50])", {1170, 650, 100, 50}},
      {R"("anchor": "StretchBottom", "size": [0, 50], "margin": [40, 10])", {40, 10, 1200, 50}},
      {R"("anchor": "Center", "pivot": [0, 1], "size": [100, 50])", {640, 310, 100, 50}},
      {R"("anchorMin": [0.5, 0], "anchorMax": [0.75, 0.5], "size": [-20, 0])", {650, 0, 300, 360}},
  };
  for (const auto& [fields, expected] : cases) {
    Show(R"({ "name": "Box", "components": [{ "$type": "RectTransform", )" + fields + " }] }");
    EXPECT_EQ(RectOf("Box"), expected) << fields;
  }
}

TEST_F(UiLayoutTest, TheScalerFollowsTheScreenAndTheTransformComesOnTop) {
  Show(R"({ "name": "Box", "components": [{ "$type": "RectTransform", "anchor": "TopRight", "size": [100, 50] }] })");
  Screen::SetResolution({640, 480}, false);
  Step();
  // The smaller ratio wins: 640 / 1280 = 0.5 against 480 / 720 = 0.67, so the box is 50 by 25 in
  // the corner.
  EXPECT_EQ(RectOf("Box"), (Rect{590, 455, 50, 25}));

  Screen::SetResolution({2400, 1080}, false);
  Find("Box").transform().SetLocalScale({2, 2, 1});
  Find("Box").transform().SetLocalPosition({-10, 0, 0});
  Step();
  // The scale is 1080 / 720 = 1.5, doubled by the transform: 300 by 150. The shift of -10 becomes
  // 15 pixels, so x is 2400 - 15 - 300 = 2085.
  EXPECT_EQ(RectOf("Box"), (Rect{2085, 930, 300, 150}));

  Find<RectTransform>("Box").MoveToScreenPoint({900, 600});
  Step();
  EXPECT_EQ(RectOf("Box").Max(), Vector2(900, 600));
}

TEST_F(UiLayoutTest, GroupsShareOutRoomAndFollowTheirChildren) {
  Show(R"(
    { "name": "Column", "components": [
        { "$type": "RectTransform", "anchor": "TopLeft", "size": [300, 0] },
        { "$type": "VerticalLayoutGroup", "padding": 10, "spacing": 10 }, { "$type": "ContentSizeFitter" }],
      "children": [
        { "name": "Words", "components": [{ "$type": "Text", "text": "Short", "fontSize": 16 }] },
        { "name": "Row", "components": [{ "$type": "HorizontalLayoutGroup", "spacing": 20 }], "children": [
          { "name": "Grows", "components": [{ "$type": "LayoutElement", "flexible": 1 }] },
          { "name": "Fixed", "components": [{ "$type": "RectTransform", "size": [60, 40] }] }] },
        { "name": "Grid", "components": [{ "$type": "GridLayoutGroup", "cellSize": [100, 30], "spacing": 10 }],
          "children": [{ "template": "UI/Slot" }, { "template": "UI/Slot" }, { "name": "Third", "template": "UI/Slot" }] }] })");
  // Inside the padding the row is 280 wide; less 60 for Fixed and 20 of spacing, 200 are left for
  // Grows.
  EXPECT_EQ(RectOf("Grows"), (Rect{10, 640, 200, 40}));
  EXPECT_EQ(RectOf("Fixed"), (Rect{230, 640, 60, 40}));
  EXPECT_EQ(RectOf("Third"), (Rect{10, 560, 100, 30}));
  // Padding 10, words 20, row 40, two grid rows with their gap 70, two spacings of 10 and padding
  // 10 make 170. A third cell would need 320 of the 280 available, hence the second grid row.
  EXPECT_EQ(RectOf("Column").height, 170);

  Find<Text>("Words").text = "This is long enough to need a second line in its column";
  Find("Third").SetActive(false);
  // Called on a child and without a step, yet the column around it must have its new height at
  // once.
  Find<RectTransform>("Words").RebuildLayout();
  EXPECT_EQ(RectOf("Words").height, 40);
  EXPECT_EQ(RectOf("Column").height, 150);
}

class UiTextTest : public GameTest {
protected:
  // Leaves the text shaped in layout, which the line-breaking test relies on.
  float WidthOf(std::string_view text, bool rich = true) {
    layout.Shape(text, {.size = 20}, rich);
    return layout.NaturalWidth();
  }

  TextLayout layout;
};

TEST_F(UiTextTest, KernsAndReadsTags) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
  EXPECT_GT(WidthOf("<b>Word</b>"), WidthOf("Word"));
  EXPECT_FLOAT_EQ(WidthOf("<size=40><color=#ff0000>Word</color></size>"), 2 * WidthOf("Word"));
  // Malformed or unmatched tags and broken UTF-8 are kept as text, so they measure the same as
  // with tags turned off.
  for (const char* plain : {"a < b > c", "</b>", "<color=>x", "<size=-1>", "<<", "\xff\xc3"}) {
    EXPECT_EQ(WidthOf(plain), WidthOf(plain, false)) << plain;
  }
}

TEST_F(UiTextTest, BreaksLines) {
  // The limit is exactly the width of "one two", which must still fit. Spaces at a break belong to
  // no new line, so the second "one" starts at byte 7 + 3 = 10. A hyphen allows a break after it,
  // and a word without any is split where the room ends.
  const float width = WidthOf("one two");
  const std::pair<std::string_view, std::vector<size_t>> cases[] = {
      {"one two", {0}},       {"one two   one", {0, 10}}, {"one\n\ntwo", {0, 4, 5}},
      {"one-twenty", {0, 4}}, {"mmmmmm", {0, 4}},         {"", {}},
  };
  for (const auto& [text, expected] : cases) {
    WidthOf(text);
    layout.BreakLines(width, 1);
    std::vector<size_t> starts;
    // A blank line still holds the glyph of its newline, so front() has something to return: byte
    // 4 in "one\n\ntwo".
    for (const TextLayout::Line& line : layout.Lines()) starts.push_back(layout.Glyphs(line).front().byte);
    EXPECT_EQ(starts, expected) << text;
  }
}

}  // namespace
}  // namespace quorvel
