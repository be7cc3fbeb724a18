/*
 * Runs a frame from start to end: canvases are collected once, stale probes are redrawn, cameras
 * are drawn by depth, and the resolved picture goes through the image effects before overlay
 * canvases are laid on top. Probe faces and cameras share `DrawView`, which does shadows, opaque
 * surfaces, sky, transparent surfaces and world canvases in that order. Lists and passes are
 * members, reused from view to view, so each view overwrites what the last one gathered.
 */
#include "engine/render/gl/frame_drawer.h"

#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/gl/probe_map.h"
#include "engine/render/image_effect.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/transform.h"

namespace quorvel::gl {
namespace {

/// Things that would be fewer pixels across than this are not drawn.
constexpr float kFewestPixels = 2;

struct EffectProgram : DeviceCopy {
  std::optional<Program> program;
};

LightShadows ShadowsOf(const Light* sun) {
  if (!sun || sun->intensity <= 0) return LightShadows::None;
  switch (QualitySettings::Current().shadows) {
    case ShadowQuality::Disable: return LightShadows::None;
    // Taking the lesser relies on the order of the enumerators: None stays None, and what ranks
    // above Hard becomes Hard.
    case ShadowQuality::HardOnly: return std::min(sun->shadows, LightShadows::Hard);
    default: return sun->shadows;
  }
}

void Clear(const Color& color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Target FrameDrawer::Draw(int width, int height) {
  LastDrawStatistics() = {};
  const int samples = QualitySettings::Current().antiAliasing;
  if (!screen_ || !screen_->Matches(width, height, samples)) screen_.emplace(width, height, samples);
  canvases_.clear();
  CollectCanvases(canvases_);

  // Every shader that blends puts out premultiplied colour; one that adds light puts out an alpha of 0.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  // Probes come before the cameras, whose surfaces are drawn with them.
  DrawProbes();
  DrawCameras(screen_->ForCameras());
  screen_->Resolve();
  DrawEffects();
  DrawScreenCanvases(CanvasSpace::Overlay, nullptr, screen_->Picture());
  return screen_->Picture();
}

void FrameDrawer::DrawProbes() {
  for (const ReflectionProbe* probe : ReflectionProbe::All()) {
    ProbeMap& map = CopyIn<ProbeMap>(probe->device);
    if (!std::exchange(map.stale, false)) continue;
    for (int face = 0; face < ProbeMap::kFaces; ++face) {
      // Faces are drawn without probes, so a surface never samples the map that is being drawn
      // into.
      DrawView(probe->FaceView(ProbeMap::FaceRotation(face)), map.FaceTarget(face, Clamp(probe->resolution, 16, 1024)),
               false);
    }
    map.Finish();
  }
}

void FrameDrawer::DrawCameras(const Target& target) {
  cameras_.clear();
  for (const Camera* camera : Camera::All()) {
    // Inserting before the first camera of greater depth sorts them in ascending order and keeps
    // equals in the order of `Camera::All`. Depths 1, 0, 1 become 0, 1, 1, with the first 1 still
    // ahead of the last.
    const auto later = [&](const Camera* other) { return other->depth > camera->depth; };
    cameras_.insert(std::find_if(cameras_.begin(), cameras_.end(), later), camera);
  }

  target.Bind();
  // Colour is cleared once for all cameras. A view clears it again only if it has a background, so
  // a later camera without one draws over the earlier picture.
  Clear(kBlack);
  for (const Camera* camera : cameras_) {
    DrawView(camera->GetView(), target, true);
    DrawScreenCanvases(CanvasSpace::Camera, camera, target);
  }
}

void FrameDrawer::DrawView(const View& view, const Target& target, bool withProbes) {
  glEnable(GL_DEPTH_TEST);
  // Clearing depth obeys the depth mask, which the previous view left off. Without this the clear
  // below would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  const Light* sun = Light::Sun();
  SceneBlock scene = SceneBlock::For(view, sun, lamps_);
  const Lighting lighting{.shadows = ShadowsOf(sun), .lamps = lamps_, .probes = withProbes};
  if (lighting.shadows != LightShadows::None) (shadows_ ? *shadows_ : shadows_.emplace()).Draw(view, *sun, scene);
  // Sent after the shadow pass, which is handed the same block, and before any surface of the
  // picture is drawn.
  Fill(GL_UNIFORM_BUFFER, sceneBlock_, std::span(&scene, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, kSceneBlock, sceneBlock_);
  // The limit is a share of the height: 2 pixels of 1000 are 0.002.
  list_.Gather(view, DrawList::Purpose::Picture, kFewestPixels / static_cast<float>(target.height), view);
  surfaces_.Prepare(list_);

  target.Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  if (view.background) Clear(*view.background);
  surfaces_.Draw(list_.opaque, lighting);

  // From here on depth is tested but not written, so transparent surfaces hide behind opaque ones
  // but not behind each other. The sky comes before them, as they have to blend over it.
  glDepthMask(GL_FALSE);
  if (view.sky) (sky_ ? *sky_ : sky_.emplace()).Draw(view, Time::Now());
  glEnable(GL_BLEND);
  surfaces_.Draw(list_.transparent, lighting);
  for (const CanvasDrawing& canvas : canvases_) {
    if (canvas.space == CanvasSpace::World && view.layers.Contains(canvas.layer)) {
      canvasPass_.Draw(canvas, scene.worldToClip);
    }
  }
  glDisable(GL_DEPTH_TEST);
}

void FrameDrawer::DrawEffects() {
  glDisable(GL_BLEND);
  for (ImageEffect* effect : ImageEffect::All()) {
    const auto holdsEffect = [&](const Camera* camera) { return &camera->gameObject() == &effect->gameObject(); };
    // An effect works only on the game object of a camera drawn this frame, yet it changes the
    // whole picture.
    if (!effect->shader || std::none_of(cameras_.begin(), cameras_.end(), holdsEffect)) continue;
    // The material is shared by all effects, so values of the previous one are dropped before the
    // next sets its own.
    effectProperties_->otherFloats.clear();
    if (!effect->OnRenderImage(*effectProperties_)) continue;

    const EffectShader& shader = *effect->shader;
    std::optional<Program>& program = CopyIn<EffectProgram>(shader.device).program;
    if (!program) {
      using Pieces = std::initializer_list<std::string_view>;
      program.emplace(shader.name, Pieces{kFullScreenVertex}, Pieces{shader.source});
    }
    if (!program->Use()) continue;
    for (const auto& [name, value] : effectProperties_->otherFloats) glUniform1f(program->Uniform(name.c_str()), value);
    // Flipped only once the effect is certain to draw. One that declines or whose shader failed
    // leaves the picture untouched.
    screen_->Flip();
    DrawFullScreen();
  }
}

void FrameDrawer::DrawScreenCanvases(CanvasSpace space, const Camera* camera, const Target& target) const {
  // Depth is dropped, so that a tilted panel is never cut by a near or far plane.
  const Vector3 scale(2.f / static_cast<float>(target.width), 2.f / static_cast<float>(target.height), 0);
  // Pixels count from the lower left corner: at a width of 800, x = 0 lands at -1, 400 at 0 and
  // 800 at 1.
  const Matrix4 pixelsToClip = ComposeMatrix({-1, -1, 0}, kIdentity, scale);
  target.Bind();
  for (const CanvasDrawing& canvas : canvases_) {
    // Without a camera, every canvas of the given space is drawn.
    if (canvas.space == space && (!camera || canvas.camera == camera)) canvasPass_.Draw(canvas, pixelsToClip);
  }
}

}  // namespace quorvel::gl
