#pragma once

#include <span>

#include "engine/render/canvas_drawing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dispatch.h"
#include "engine/ui/graphic.h"

namespace quorvel {

/// A graphic where the last layout left it.
struct CanvasItem {
  Handle<Graphic> graphic;
  Rect rect;
  Affine2 toCanvas;
  std::optional<Rect> clip;  ///< In the canvas's space.
  float alpha = 1;
  bool blocksRaycasts = true;
};

/// What a root canvas keeps from frame to frame.
struct CanvasContents {
  std::vector<CanvasItem> items;  ///< From the back to the front.
  CanvasFingerprints prints;
  CanvasGeometry geometry;
  int atlasGeneration = -1;  ///< That `geometry` was built for; -1 when the items have changed since.
};

/// The enabled root canvases, from the back to the front. The list holds until the next call.
std::span<Canvas* const> RootCanvases();

/// The foremost graphic that takes the pointer at that screen point.
const CanvasItem* FindItemAt(Canvas& canvas, Vector2 screenPoint);

}  // namespace quorvel
