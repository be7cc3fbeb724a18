/*
 * Renders the depth that the sun sees and gives the scene what it needs to look it up. `Draw`
 * places a box ahead of the viewer through `SunView`, draws the casters with a uniform block of
 * its own, and writes the same matrix into `scene`. That block stays bound to `kSceneBlock`, so
 * the view's own has to be sent and bound after `Draw`.
 */
#include "engine/render/gl/shadow_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/environment.h"

namespace quorvel::gl {
namespace {

constexpr int kSide = 2048;
constexpr float kCasterReach = 120;  ///< How far towards the sun something may stand and still cast, in metres.

/// The map keeps its size and moves by whole texels, so the edges of shadows stay still while the camera moves.
View SunView(const View& view, const Light& sun, float radius) {
  View sunView;
  // For a sun almost straight overhead `kUp` is nearly parallel to its direction and would give no
  // steady rotation.
  sunView.rotation = LookRotation(sun.Direction(), std::abs(sun.Direction().y) > 0.999f ? kForward : kUp);
  const float texel = 2 * radius / kSide;
  // The middle is taken into the sun's axes, where texels are the unit to round to. A
  // `shadowDistance` of 50 gives a radius of 30 and a middle 21 ahead, so the map reaches about 51
  // along the view.
  const Vector3 middle = Inverse(sunView.rotation) * (view.position + view.Forward() * (radius * 0.7f));
  sunView.position = sunView.rotation * (glm::round(middle / texel) * texel - kForward * kCasterReach);
  sunView.projection = glm::ortho(-radius, radius, -radius, radius, 0.f, kCasterReach + radius * 2);
  sunView.layers = view.layers;
  return sunView;
}

}  // namespace

ShadowPass::ShadowPass() {
  ForgetFailures();
  BindTexture(kShadowUnit, GL_TEXTURE_2D, map_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide, kSide);
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map_, 0);
  FramebufferComplete("the shadow map");
}

void ShadowPass::Draw(const View& view, const Light& sun, SceneBlock& scene) {
  const float radius = Clamp(RenderSettings::Current().shadowDistance, 1.f, view.farPlane) * 0.6f;
  const View sunView = SunView(view, sun, radius);

  SceneBlock fromSun;
  fromSun.worldToClip = sunView.WorldToClip();
  Fill(GL_UNIFORM_BUFFER, block_, std::span(&fromSun, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, kSceneBlock, block_);

  list_.Gather(sunView, DrawList::Purpose::Shadows, 6.f / kSide, view);
  surfaces_.Prepare(list_);
  Target{framebuffer_, kSide, kSide}.Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  // The offset pushes the stored depths back a little, which keeps surfaces from shadowing
  // themselves. It is switched off below so that later passes are not shifted.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2);
  surfaces_.Draw(list_.opaque, {.depthOnly = true});
  glDisable(GL_POLYGON_OFFSET_FILL);

  BindTexture(kShadowUnit, GL_TEXTURE_2D, map_);
  // Takes clip space, from -1 to 1, to the range from 0 to 1 in which textures and their depths
  // are looked up.
  scene.worldToShadow = ComposeMatrix(Vector3(0.5f), kIdentity, Vector3(0.5f)) * fromSun.worldToClip;
  scene.shadowTexel = {1.f / kSide, 2 * radius / kSide, 0, 0};
}

}  // namespace quorvel::gl
