/*
 * Works out the values that the shaders read from their `Scene` block, and picks the lamps that
 * light a view. `SceneBlock::For` fills the block from the current settings and the sun, then
 * hands it to `ChooseLamps`, which culls with its `worldToClip`. `Lamp::Reaches` then tells which
 * of the chosen lamps matter to a given box.
 */
#include "engine/render/gl/scene_block.h"

#include <vector>

#include "engine/graphics/color_space.h"
#include "engine/render/environment.h"
#include "engine/render/frustum.h"
#include "engine/render/light.h"

namespace quorvel::gl {

// The fields follow `SceneBlock` in order and, being only mat4 and vec4, need no padding under
// std140; a change to one has to be made in both. In `Sky`, `low` ends as a fourth power: a
// direction with y 0.5 takes 0.0625 of the horizon's colour.
const std::string_view kSceneSource = R"(
layout(std140) uniform Scene {
  mat4 worldToClip, worldToShadow;
  vec4 eye, toSun, sunLight, shadowTexel, skyLight, groundLight, horizonColor, zenithColor, glowColor, fogRamp;
};

// Close to the sRGB curves, at a fraction of the cost of pow.
vec3 ToLinear(vec3 c) { return c * c * (0.74 + 0.26 * c); }
vec3 ToSrgb(vec3 c) {
  vec3 root = sqrt(c);
  return root * (1.14 - 0.14 * root);
}

// Without the sun's disc and the clouds, which makes it the colour of the fog too.
vec3 Sky(vec3 direction) {
  float low = 1.0 - max(direction.y, 0.0);
  low *= low;
  low *= low;
  float near = max(dot(direction, toSun.xyz), 0.0);
  near *= near;
  near *= near;
  float close = near * near;
  close *= close;
  close *= close;
  float glow = (near * (0.12 + 0.43 * low) + close * close * 0.45) * toSun.w;
  return mix(mix(zenithColor.rgb, horizonColor.rgb, low), glowColor.rgb, min(glow, 1.0));
}
)";

namespace {

/// Scale and offset that take `start` to 0 and `end` to 1.
Vector2 Ramp(float start, float end) {
  // The floor keeps an empty or reversed range from dividing by zero and makes it a steep step at
  // `start`. A fog from 10 to 60 gets scale 0.02 and offset -0.2, so a distance of 35 comes to
  // 0.5.
  const float scale = 1 / std::max(end - start, 0.001f);
  return {scale, -start * scale};
}

Vector3 LightOf(const Light& light) { return Rgb(ToLinear(light.color)) * std::max(light.intensity, 0.f); }

/// Keeps the lamps nearest to the eye. One about to give up its place fades, so that none is seen to switch off.
void ChooseLamps(std::vector<Lamp>& chosen, const SceneBlock& block, const View& view, const Light* sun,
                 const Vector3& daylight) {
  struct Candidate {
    float distance;
    Vector4 place;
    Vector3 light;
  };
  static std::vector<Candidate> lamps;
  lamps.clear();

  const Frustum frustum(block.worldToClip);
  for (const Light* light : Light::All()) {
    if (light == sun || light->intensity <= 0) continue;
    if (light->type == LightType::Directional) {
      constexpr float kFarAway = 1e4f;
      // A directional light besides the sun becomes a lamp 10000 units off with w 0. Its distance
      // of minus infinity sorts it ahead of the lamps that have a range.
      lamps.push_back({-kInfinity, {view.position - light->Direction() * kFarAway, 0}, LightOf(*light) * daylight});
    } else if (const Vector3 place = light->Position();
               light->range > 0 && frustum.Touches(Grown({place, place}, light->range))) {
      lamps.push_back(
          {Distance(place, view.position) - light->range, {place, 1 / (light->range * light->range)}, LightOf(*light)});
    }
  }
  std::sort(lamps.begin(), lamps.end(), [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });

  constexpr float kFadeDistance = 4;
  const size_t count = std::min<size_t>(lamps.size(), SceneBlock::kMaxLamps);
  chosen.clear();
  for (size_t i = 0; i < count; ++i) {
    const bool contested = count < lamps.size() && i >= count / 2;
    // With 9 lamps for 8 places, the fifth to the eighth fade by their lead over the ninth: a lead
    // of 1 leaves a quarter of the light, and at 0 the two can swap unseen.
    const float fade = contested ? Clamp01((lamps[count].distance - lamps[i].distance) / kFadeDistance) : 1;
    chosen.push_back({lamps[i].place, {lamps[i].light * fade, 0}});
  }
}

}  // namespace

bool Lamp::Reaches(const Bounds& bounds) const {
  // The margin covers the rounding of the places that the shader works out for its pixels.
  constexpr float kMargin = 0.05f;
  const Vector3 center(place);
  const Bounds around = Grown(bounds, kMargin);
  // With a range of 5, w is 0.04: a closest point 4 away gives 0.64 and is lit, one 5 away gives 1
  // and is not.
  return place.w == 0 || LengthSquared(around.ClosestPoint(center) - center) * place.w < 1;
}

SceneBlock SceneBlock::For(const View& view, const Light* sun, std::vector<Lamp>& lamps) {
  const RenderSettings& settings = RenderSettings::Current();
  const Color tint = settings.DaylightTint();
  const Vector3 daylight = Rgb(ToLinear(tint));

  SceneBlock block;
  block.worldToClip = view.WorldToClip();
  block.eye = {view.position, 0};
  block.skyLight = {Rgb(ToLinear(settings.ambientSkyColor)) * daylight * settings.ambientIntensity, 0};
  block.groundLight = {Rgb(ToLinear(settings.ambientGroundColor)) * daylight * settings.ambientIntensity, 0};
  block.horizonColor = {Rgb(settings.fogColor), settings.clouds};
  // Without a sky both ends of the gradient are the fog colour and the glow's strength is 0, so
  // `Sky` gives plain fog in every direction.
  block.zenithColor = Rgba(view.sky ? settings.skyColor * tint : settings.fogColor);
  block.toSun = {kUp, 0};
  if (sun) {
    block.toSun = {-sun->Direction(), view.sky ? settings.sunGlow * Clamp01(sun->intensity) : 0};
    block.sunLight = {LightOf(*sun) * daylight, Clamp01(sun->shadowStrength)};
    block.glowColor = Rgba(sun->color * tint);
  }
  // Things melt into the sky before the far plane can cut them.
  block.fogRamp = {settings.fog ? Ramp(settings.fogStart, settings.fogEnd) : Vector2(),
                   view.sky ? Ramp(view.farPlane * 0.7f, view.farPlane) : Vector2()};
  ChooseLamps(lamps, block, view, sun, daylight);
  return block;
}

}  // namespace quorvel::gl
