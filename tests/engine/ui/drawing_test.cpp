/*
 * Draws screens and judges them by the pixels read back. Scenes lie over black, so the box around
 * the bright pixels tells where something was drawn, and Capture steps before it reads, which lets
 * changes to components show. One test also counts the batches that a canvas is drawn with.
 */
#include "engine/render/drawing.h"
#include "engine/render/canvas_drawing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/glyph_atlas.h"
#include "ui_test.h"

namespace quorvel {
namespace {

class UiDrawingTest : public UiTest {
protected:
  /// Shows the objects over black.
  void ShowOnBlack(const std::string& children) {
    Show(R"({ "components": [{ "$type": "Image", "color": "#000000" }] },)" + children);
    picture = CreateAsset<Texture2D>();
  }

  void Capture() {
    Step();
    CaptureScreen(*picture);
  }

  // The picture counts its rows from the opposite end to the coordinates used here, hence the
  // flip: of 720 rows, y = 0 reads row 719.
  Color At(int x, int y) const { return picture->GetPixel(x, picture->Height() - 1 - y); }

  /// The box around the pixels whose red channel is bright.
  Rect InkBox() const {
    // The limits start inverted so that the first bright pixel sets them all; the button test
    // expects a width of 0 when there is none.
    Vector2 min(kInfinity), max(-kInfinity);
    for (int y = 0; y < picture->Height(); ++y) {
      for (int x = 0; x < picture->Width(); ++x) {
        if (At(x, y).r < 0.5f) continue;
        min = glm::min(min, Vector2(x, y));
        // A pixel covers the square up to its next neighbours, so a single one gives a box of 1 by
        // 1.
        max = glm::max(max, Vector2(x + 1, y + 1));
      }
    }
    return RectBetween(min, max);
  }

  Handle<Texture2D> picture;
};

TEST_F(UiDrawingTest, ALabelShowsWhereItIsAlignedAlsoAfterTheAtlasHasFilled) {
  ShowOnBlack(R"({ "name": "Label", "components": [
    { "$type": "Text", "text": "<color=#ff0000>H</color>", "fontSize": 100, "alignment": "Center" }] })");
  Capture();
  const Rect letter = InkBox();
  EXPECT_NEAR(letter.height, 73, 1.5f);
  EXPECT_LT(Distance(letter.Center(), Vector2(640, 360)), 1.5f);
  // Four pixels in from the left edge, at half height, lies within the first stem of the H, clear
  // of its soft edge.
  EXPECT_EQ(At(RoundToInt(letter.x) + 4, 360), (Color{1, 0, 0, 1}));

  // These 56 large glyphs overfill the atlas and make it start anew; the unchanged label must then
  // find its glyphs again, not draw from its old places.
  for (int size = 200; size < 256; ++size) GlyphAtlas::Get().Find(FontStyle::Bold, 2, size, 0, 0);
  Capture();
  EXPECT_GT(GlyphAtlas::Get().Generation(), 0);
  EXPECT_EQ(InkBox(), letter);
}

TEST_F(UiDrawingTest, FillsMasksAndGroupsShapeAnImage) {
  ShowOnBlack(R"({ "name": "Mask", "components": [
      { "$type": "RectTransform", "anchor": "Center", "size": [200, 100] }, { "$type": "RectMask" }, { "$type": "CanvasGroup" }],
    "children": [{ "name": "Image", "components": [
      { "$type": "RectTransform", "size": [0, 100] }, { "$type": "Image", "fillAmount": 0.25 }] }] })");
  Capture();
  // The mask spans 540 to 740 by 310 to 410, and a quarter of the 200 width is 50. The image is
  // 100 higher than the mask, which cuts off the rest.
  EXPECT_EQ(InkBox(), (Rect{540, 310, 50, 100}));

  Image& image = Find<Image>("Image");
  image.fillMethod = FillMethod::Radial360;
  Capture();
  EXPECT_EQ(InkBox(), (Rect{640, 360, 100, 50}));

  image.fillAmount = 0.75f;
  Find<CanvasGroup>("Mask").alpha = 0.5f;
  Capture();
  // Half opaque white over black is 0.5, or about 0.74 if blended in linear light; the range
  // admits both. The point at 380 lies in the quarter left unfilled.
  EXPECT_GT(At(600, 340).r, 0.4f);
  EXPECT_LT(At(600, 340).r, 0.8f);
  EXPECT_EQ(At(600, 380).r, 0);

  Find<Canvas>("Screen").SetEnabled(false);
  Capture();
  EXPECT_EQ(At(600, 340), At(600, 380));
}

TEST_F(UiDrawingTest, ManyButtonsShareDrawCallsAndKeepTheirOrder) {
  std::string buttons;
  for (int i = 0; i < 40; ++i) buttons += R"({ "template": "UI/Button" },)";
  ShowOnBlack(R"({ "components": [{ "$type": "GridLayoutGroup", "cellSize": [120, 60] }], "children": [)" + buttons +
              R"({ "template": "UI/Button" }] },
    { "components": [{ "$type": "Image", "sprite": "UI/Sprites/Panel", "cornerSize": 1, "color": "#000000" }] })");
  Capture();
  // Sharing batches must not move a label past the panel that comes after it, or it would shine
  // through.
  EXPECT_EQ(InkBox().width, 0) << "the last panel covers every label";
  std::vector<CanvasDrawing> drawings;
  CollectCanvases(drawings);
  EXPECT_EQ(drawings.at(0).geometry->batches.size(), 4u);
}

TEST_F(UiDrawingTest, AControlTintsItselfAsThePointerHoversAndPresses) {
  ShowOnBlack(R"({ "name": "Key", "components": [
    { "$type": "RectTransform", "anchor": "Center", "size": [200, 100] }, { "$type": "Image" },
    { "$type": "Selectable", "colors": { "highlightedColor": "#ff0000", "pressedColor": "#00ff00", "fadeDuration": 0 } }] })");
  const auto shown = [this] {
    Capture();
    return At(640, 360);
  };
  EXPECT_EQ(shown(), kWhite);
  MoveMouse({640, 360});
  EXPECT_EQ(shown(), (Color{1, 0, 0, 1}));
  SetKey(KeyCode::Mouse0, true);
  // Pressed outranks highlighted while the pointer is still over the control. With no fade, the
  // one step in Capture shows the full colour.
  EXPECT_EQ(shown(), (Color{0, 1, 0, 1}));
  SetKey(KeyCode::Mouse0, false);
  MoveMouse({10, 10});
  EXPECT_EQ(shown(), kWhite);
}

}  // namespace
}  // namespace quorvel
