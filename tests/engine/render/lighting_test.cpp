/*
 * Tests light, shadow, fog, ambient colour and reflections by comparing pixels of drawn pictures.
 * Most tests start from the fixture's scene and compare the ground at kShade, under the slab's
 * shadow, with the ground at kOpen in full sun. The usual course is to draw, keep some colours,
 * change a setting or add an object, draw again and compare. Colours are read from the latest
 * picture, so a change shows only after another Look or a HasShadow, which draws as well.
 */
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "support/picture_test.h"

namespace quorvel {
namespace {

/// Grey ground under a sun that throws a floating slab's shadow 3 m to the right of it.
class Lighting : public PictureTest {
protected:
  static constexpr Vector3 kShade{3, 0, 0};
  static constexpr Vector3 kOpen{-3, 0, 0};

  Lighting() {
    LoadScene(R"(
      {"name": "Camera", "tag": "MainCamera", "position": [0, 4, -8], "rotation": [15, 0, 0],
       "components": [{"$type": "Camera"}, {"$type": "Environment", "clouds": 0, "sunGlow": 0,
                       "skyColor": [0, 0, 1, 1], "fogColor": [0.8, 0.4, 0.2, 1]}]},
      {"name": "Sun", "rotation": [45, 90, 0], "components": [{"$type": "Light", "type": "Directional"}]},
      {"name": "Ground", "scale": [20, 1, 20],
       "components": [{"$type": "MeshRenderer", "mesh": "Meshes/Plane", "materials": [{"color": "#909090"}]}]},
      {"name": "Slab", "position": [0, 3, 0], "scale": [2, 0.1, 2],
       "components": [{"$type": "MeshRenderer", "mesh": "Meshes/Cube"}]})");
  }

  // Draws a new picture first, so later colour reads see that one. The margin of 0.1 keeps small
  // differences in shading from passing for a shadow.
  bool HasShadow() {
    Look();
    return BrightnessAt(kShade) < BrightnessAt(kOpen) - 0.1f;
  }
};

TEST_F(Lighting, TheSunCastsAShadowUnlessSomethingForbidsIt) {
  EXPECT_TRUE(HasShadow());
  const float sunlit = BrightnessAt(kOpen);
  QualitySettings::Current().shadows = ShadowQuality::HardOnly;
  EXPECT_TRUE(HasShadow());

  // Forbids the shadow at the caster, then at the receiver, and puts each flag back so that the
  // two are tried separately.
  for (bool* allowed : {&Find<Renderer>("Slab").castShadows, &Find<Renderer>("Ground").receiveShadows}) {
    *allowed = false;
    EXPECT_FALSE(HasShadow());
    *allowed = true;
  }
  Light& sun = Find<Light>("Sun");
  std::vector<float> shade;
  for (const float strength : {1.f, 0.5f, 0.f}) {
    sun.shadowStrength = strength;
    Look();
    shade.push_back(BrightnessAt(kShade));
  }
  EXPECT_LT(shade[0], shade[1] - 0.05f);
  EXPECT_LT(shade[1], shade[2] - 0.05f);
  // At strength 0 the shaded ground must be as bright as the open ground.
  EXPECT_NEAR(shade[2], BrightnessAt(kOpen), 0.005f);
  sun.shadowStrength = 1;
  sun.shadows = LightShadows::None;
  EXPECT_FALSE(HasShadow());
  sun.shadows = LightShadows::Soft;
  QualitySettings::Current().shadows = ShadowQuality::Disable;
  EXPECT_FALSE(HasShadow());
  // With shadows off, the open ground must look as it did with them on. If it had been darker
  // before, it was catching its own shadow.
  EXPECT_NEAR(BrightnessAt(kOpen), sunlit, 0.005f) << "the ground shadows itself";

  // Starting at level 1 shows that choosing a level brings shadows back after they were disabled
  // above; level 0 has none.
  for (const int level : {1, 0, 2}) {
    QualitySettings::SetQualityLevel(level, false);
    EXPECT_EQ(HasShadow(), level > 0) << level;
  }
}

TEST_F(Lighting, SoftShadowsHaveWiderEdges) {
  // Looks straight down from 0.5 m at x = 4, where the shadow of the 2 m slab ends, so the edge
  // crosses the picture from dark on the left to bright on the right.
  Camera::Main()->transform().SetPositionAndRotation({4, 0.5f, 0}, Euler(90, 0, 0));
  const auto edgeWidth = [&](ShadowQuality quality) {
    QualitySettings::Current().shadows = quality;
    Look();
    int width = 0;
    // Counts the pixels of the middle row that are strictly between its dark and its bright end,
    // which is the width of the edge.
    for (int x = 0; x < 160; ++x) width += Pixel({x, 60}).r > Pixel({0, 60}).r && Pixel({x, 60}).r < Pixel({159, 60}).r;
    return width;
  };
  EXPECT_GT(edgeWidth(ShadowQuality::All), 2 * edgeWidth(ShadowQuality::HardOnly));
}

TEST_F(Lighting, ALampLightsWhatIsInItsRangeEvenAmongManyFartherOnes) {
  Look();
  const Vector3 near = ColorAt(kOpen), far = ColorAt(kShade);
  Handle<Light> lamp;
  // The lamps stand 5 m apart and are made from the farthest to the nearest. The one that matters
  // comes last, so taking the first few lamps made would miss it. With a range of 4 m, the next
  // lamp does not reach kOpen.
  for (int i = 20; i >= 0; --i) {
    lamp = GameObject::Create("Lamp").AddComponent<Light>();
    lamp->transform().SetPosition(kOpen + Vector3(0, 1, i * 5));
    lamp->color = {1, 0, 0, 1};
    lamp->range = 4;
  }
  Look();
  EXPECT_GT(ColorAt(kOpen).r, near.r + 0.1f);
  EXPECT_NEAR(ColorAt(kOpen).g, near.g, 0.02f);
  // kShade is about 6 m from the nearest lamp and keeps its colour.
  EXPECT_TRUE(Near(ColorAt(kShade), far));

  // The handle still holds the last lamp made, the one right above kOpen.
  lamp->intensity = 0;
  Look();
  EXPECT_NEAR(ColorAt(kOpen).r, near.r, 0.02f);
}

// Two cubes of one mesh and material are drawn in one call, the nearer first; the lamp reaches only the farther.
TEST_F(Lighting, ALampLightsTheCopiesOfAMeshThatItReachesAndNoOthers) {
  constexpr Vector3 kNearTop(3, 1.01f, -3), kFarTop(-3, 1.01f, 2);
  for (const Vector3& top : {kNearTop, kFarTop}) {
    MeshRenderer& cube = *GameObject::Create("Cube").AddComponent<MeshRenderer>();
    // Puts the cube on the ground with its top at 1.0, just under the point that is read.
    cube.transform().SetPosition(top - Vector3(0, 0.51f, 0));
    cube.mesh = Resources::Load<Mesh>("Meshes/Cube");
  }
  Look();
  const Vector3 near = ColorAt(kNearTop), far = ColorAt(kFarTop);
  Light& lamp = *GameObject::Create("Lamp").AddComponent<Light>();
  lamp.transform().SetPosition(kFarTop + Vector3(0, 1, 0));
  lamp.color = {1, 0, 0, 1};
  lamp.range = 3;
  Look();
  EXPECT_GT(ColorAt(kFarTop).r, far.r + 0.1f);
  // The near top is almost 8 m from a lamp that reaches 3 m. Its colour must be exactly the same,
  // although both cubes share a call.
  EXPECT_EQ(ColorAt(kNearTop), near);
}

TEST_F(Lighting, FogHidesTheDistanceAndMeetsTheSky) {
  constexpr Vector3 kFog(0.8f, 0.4f, 0.2f), kDistant(-20, 0, 60);
  Look();
  const Vector3 near = ColorAt(kOpen);
  // Without fog the ground looks alike near and far, so later differences come from the fog.
  EXPECT_TRUE(Near(ColorAt(kDistant), near, 0.01f));

  RenderSettings& settings = RenderSettings::Current();
  settings.fog = true;
  settings.fogEnd = 50;
  Look();
  EXPECT_TRUE(Near(ColorAt(kOpen), near, 0.01f));
  // This point is 71 m from the camera, beyond the fog's end at 50 m, and so takes the fog's
  // colour entirely. kOpen is about 9 m away and stays clear.
  EXPECT_TRUE(Near(ColorAt(kDistant), kFog, 0.01f));
  // Seen from a height of 4 m, a point 900 m off is almost on the horizon, where the sky must have
  // the colour of the fog. The top row below stays blue.
  EXPECT_TRUE(Near(ColorAt({-200, 0, 900}), kFog, 0.02f));
  EXPECT_GT(Pixel({80, 119}).b, 0.6f);

  settings.lightFollowsFog = 1;
  // Fog at 0.3 of its daylight colour dims the light by as much, which takes the ground below half
  // its brightness.
  settings.fogColor = settings.daylightFogColor * 0.3f;
  Look();
  EXPECT_LT(ColorAt(kOpen).r, near.r / 2);
}

TEST_F(Lighting, TheEnvironmentDecidesTheReachOfShadowsFogAndSmallThings) {
  RenderSettings& settings = RenderSettings::Current();
  // The shaded ground is about 9.4 m from the camera, so a reach of 3 m ends before it and one of
  // 55 m takes it in.
  settings.shadowDistance = 3;
  EXPECT_FALSE(HasShadow());
  settings.shadowDistance = 55;
  EXPECT_TRUE(HasShadow());

  constexpr Vector3 kDistant(-20, 0, 60);
  const Vector3 clear = ColorAt(kDistant);
  settings.fog = true;
  // At 71 m the point lies before a fog that starts at 80 m. Starting at 20 m, the fog covers
  // about (71 - 20) / 180 = 0.28 of it.
  settings.fogStart = 80;
  settings.fogEnd = 200;
  Look();
  EXPECT_TRUE(Near(ColorAt(kDistant), clear, 0.01f));
  settings.fogStart = 20;
  Look();
  EXPECT_GT(ColorAt(kDistant).r, clear.r + 0.05f);
  settings.fog = false;

  const Vector3 shade = ColorAt(kShade);
  // The shaded ground gets no sun, so its colour follows the ambient light: more red and less
  // blue, and nearly black at intensity 0.
  settings.ambientSkyColor = {1, 0, 0, 1};
  Look();
  EXPECT_GT(ColorAt(kShade).r, shade.r + 0.05f);
  EXPECT_LT(ColorAt(kShade).b, shade.b - 0.05f);
  settings.ambientIntensity = 0;
  Look();
  EXPECT_LT(BrightnessAt(kShade), 0.05f);
  settings.ambientIntensity = 1;

  constexpr Vector3 kPebbleTop(-3, 0.6f, 0), kPebblesShadow(-2.4f, 0, 0);
  Look();
  // Read before the pebble exists, these are the colours of the bare ground seen through the same
  // pixels.
  const float ground = BrightnessAt(kPebbleTop), beside = BrightnessAt(kPebblesShadow);
  MeshRenderer& pebble = *GameObject::Create("Pebble").AddComponent<MeshRenderer>();
  pebble.transform().SetPosition({-3, 0.3f, 0});
  pebble.transform().SetLocalScale(Vector3(0.6f));
  pebble.mesh = Resources::Load<Mesh>("Meshes/Cube");
  Look();
  EXPECT_GT(BrightnessAt(kPebbleTop), ground + 0.05f);
  EXPECT_LT(BrightnessAt(kPebblesShadow), beside - 0.1f);
  // The pebble is about 9 m away, so a distance of 5 m drops it.
  settings.detailDistance = 5;
  Look();
  EXPECT_NEAR(BrightnessAt(kPebbleTop), ground, 0.01f);
  EXPECT_NEAR(BrightnessAt(kPebblesShadow), beside, 0.01f) << "the shadow goes with it";
}

TEST_F(Lighting, AMirrorShowsWhatItsProbeSawWhenLastAsked) {
  LoadScene(R"(
    {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -1.5], "components": [{"$type": "Camera"}]},
    {"name": "Ball", "components": [{"$type": "ReflectionProbe"},
      {"$type": "MeshRenderer", "mesh": "Meshes/Sphere", "materials": [{"smoothness": 1, "metallic": 1}]}]},
    {"name": "Above", "position": [0, 6, 0], "scale": [6, 6, 6], "components": [
      {"$type": "MeshRenderer", "mesh": "Meshes/Cube", "materials": [{"shading": "Unlit", "color": "#ff0000"}]}]},
    {"name": "High right", "position": [8, 3, 0], "scale": [5, 5, 8], "components": [
      {"$type": "MeshRenderer", "mesh": "Meshes/Cube", "materials": [{"shading": "Unlit", "color": "#00ff00"}]}]})");
  // Seen from the camera, the top of the ball reflects almost straight up to the red cube and the
  // high right point to the green one. The low right point reflects downwards, past the green
  // cube, into the blue sky.
  const Vector3 top(0, 0.3f, -0.4f), highRight(0.28f, 0.1f, -0.4f), lowRight(0.28f, -0.1f, -0.4f);
  Look();
  EXPECT_TRUE(Near(ColorAt(top), {0.9f, 0, 0}, 0.3f));
  EXPECT_TRUE(Near(ColorAt(highRight), {0, 0.9f, 0}, 0.3f));
  EXPECT_GT(ColorAt(lowRight).b, 0.6f);

  Find("Above").SetActive(false);
  Look();
  // The red cube is gone, but the mirror still shows the old picture, as the probe has not been
  // asked again.
  EXPECT_LT(ColorAt(top).b, 0.3f);
  ReflectionProbe& probe = Find<ReflectionProbe>("Ball");
  const int request = probe.RenderProbe();
  // A request is carried out during a step, not in the call that makes it.
  EXPECT_FALSE(probe.IsFinishedRendering(request));
  Step();
  EXPECT_TRUE(probe.IsFinishedRendering(request));
  Look();
  EXPECT_GT(ColorAt(top).b, 0.6f);
}

}  // namespace
}  // namespace quorvel
