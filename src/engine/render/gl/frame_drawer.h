#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/canvas_pass.h"
#include "engine/render/gl/screen_buffers.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/gl/sky_pass.h"

namespace quorvel::gl {

/// Draws a whole frame: stale reflection probes, each camera, image effects, overlay canvases.
/// The context must be current for as long as it lives.
class FrameDrawer {
public:
  /// Returns where the finished picture lies.
  Target Draw(int width, int height);

private:
  void DrawProbes();
  void DrawCameras(const Target& target);
  void DrawView(const View& view, const Target& target, bool withProbes);
  void DrawEffects();
  void DrawScreenCanvases(CanvasSpace space, const Camera* camera, const Target& target) const;

  std::optional<ScreenBuffers> screen_;
  std::optional<ShadowPass> shadows_;
  std::optional<SkyPass> sky_;
  SurfacePass surfaces_;
  CanvasPass canvasPass_;
  Buffer sceneBlock_;
  DrawList list_;
  std::vector<CanvasDrawing> canvases_;
  std::vector<const Camera*> cameras_;
  std::vector<Lamp> lamps_;
  Handle<Material> effectProperties_ = CreateAsset<Material>();
};

}  // namespace quorvel::gl
