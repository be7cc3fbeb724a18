/*
 * Builds each root canvas's geometry from its items and hands the renderer one drawing per canvas.
 * `AddCanvases` paints the roots from back to front, and `Paint` returns at once for a canvas
 * whose items and glyph atlas generation are the same as last time. A graphic's shape is built in
 * its own space, moved into the canvas's, tinted, cut to its clip and given to the batcher, with
 * its shadow ahead of it.
 */
#include "engine/base/per_run.h"
#include "engine/scene/transform.h"
#include "engine/ui/batcher.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/text/glyph_atlas.h"

namespace quorvel {
namespace {

/// Turns a canvas's items into the triangles that the renderer draws.
class CanvasPainter {
public:
  void Paint(Canvas& canvas) {
    CanvasContents& contents = canvas.Contents();
    const int generation = GlyphAtlas::Get().Generation();
    // `CanvasLayout::Collect` sets the stored generation to -1, so new items lead to a rebuild
    // even while the atlas stays the same.
    if (contents.atlasGeneration == generation) return;
    contents.atlasGeneration = generation;
    batcher_.Begin(contents.geometry);
    for (const CanvasItem& item : contents.items) {
      if (item.graphic && item.alpha > 0)
        PaintItem(item, canvas.ScaleFactor(), canvas.renderMode != RenderMode::WorldSpace);
    }
    batcher_.End();
  }

private:
  void PaintItem(const CanvasItem& item, float pixelsPerUnit, bool onScreen) {
    Graphic& graphic = *item.graphic;
    if (graphic.color.a <= 0 || graphic.tint.a <= 0) return;
    shape_.Clear();
    const Texture2D* texture = graphic.BuildShape(graphic.padding.Shrink(item.rect), pixelsPerUnit, shape_);

    // Shapes are built on the pixel grid around their pivot, so they stay sharp when that lies on the screen's grid.
    Affine2 toCanvas = item.toCanvas;
    if (onScreen) toCanvas.origin = glm::round(toCanvas.origin);
    const Color tint = graphic.tint.WithAlpha(graphic.tint.a * item.alpha);
    for (Polygons::Vertex& vertex : shape_.vertices) {
      const Color color = vertex.color * tint;
      vertex = {toCanvas.Apply(vertex.position),
                vertex.uv,
                {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)}};
    }
    if (graphic.shadow != Vector2(0)) {
      // Taking the origin away again leaves only the turn and scale: at a scale of 2, a shadow of
      // (3, -3) shifts by (6, -6) wherever the graphic is.
      const Vector2 shift = toCanvas.Apply(graphic.shadow) - toCanvas.origin;
      // Copied before anything is cut, since `Add` cuts a shape in place. The copy has the tinted
      // vertices, so the shadow fades along with its graphic.
      shadow_ = shape_;
      for (Polygons::Vertex& vertex : shadow_.vertices) {
        vertex.position += onScreen ? glm::round(shift) : shift;
        vertex.color = graphic.shadowColor.WithAlpha(graphic.shadowColor.a * vertex.color.a);
      }
      Add(texture, shadow_, item.clip);
    }
    Add(texture, shape_, item.clip);
  }

  /// Cutting the shapes themselves keeps masks from splitting batches.
  void Add(const Texture2D* texture, Polygons& shape, const std::optional<Rect>& clip) {
    if (clip) shape.CutTo(*clip);
    batcher_.Add(texture, shape);
  }

  Batcher batcher_;
  Polygons shape_;
  Polygons shadow_;
};

PerRun<CanvasPainter> painter;

CanvasDrawing DrawingOf(Canvas& canvas) {
  CanvasDrawing drawing{.geometry = &canvas.Contents().geometry, .layer = canvas.gameObject().Layer()};
  if (canvas.renderMode == RenderMode::WorldSpace) {
    drawing.space = CanvasSpace::World;
    drawing.matrix = canvas.CanvasToWorld();
  } else if (canvas.renderMode == RenderMode::ScreenSpaceCamera && canvas.EventCamera()) {
    drawing.space = CanvasSpace::Camera;
    drawing.camera = canvas.EventCamera();
  }
  return drawing;
}

void AddCanvases(std::vector<CanvasDrawing>& drawings) {
  // Enough for the atlas to reach its largest size and be emptied once more.
  constexpr int kMaxAtlasResets = 3;
  const std::span roots = RootCanvases();
  // Emptying the atlas outdates geometry already built from it, so the canvases are painted again
  // after each reset. That makes at most four rounds, and the last one ends without asking for
  // another reset, which would leave its geometry stale.
  for (int resets = 0;; ++resets) {
    for (Canvas* canvas : roots) painter->Paint(*canvas);
    if (resets == kMaxAtlasResets || !GlyphAtlas::Get().ResetIfFull()) break;
  }
  for (Canvas* canvas : roots) drawings.push_back(DrawingOf(*canvas));
}

const CanvasHook kCanvasHook(&AddCanvases);

}  // namespace
}  // namespace quorvel
