/*
 * Keeps the enabled environments in the order they were enabled and hands out the settings of the
 * last. When that one is disabled, the one before it takes over, and the run's own settings serve
 * once none is left.
 */
#include "engine/render/environment.h"

#include "engine/base/per_run.h"

namespace quorvel {
namespace {

PerRun<RenderSettings> withoutEnvironment;
PerRun<std::vector<Environment*>> environments;

}  // namespace

RenderSettings& RenderSettings::Current() {
  return environments->empty() ? *withoutEnvironment : *environments->back();
}

Color RenderSettings::DaylightTint() const {
  // Works on one channel. Fog at 0.39 against 0.78 by day gives 0.5, and a `lightFollowsFog` of
  // 0.5 softens that to 0.75. The floor of 0.01 prevents a division by zero, and the cap lets
  // bright fog raise the light by 15% at most.
  const auto share = [&](float now, float byDay) {
    constexpr float kBrightest = 1.15f;
    return Lerp(1, Clamp(now / std::max(byDay, 0.01f), 0.f, kBrightest), lightFollowsFog);
  };
  return {share(fogColor.r, daylightFogColor.r), share(fogColor.g, daylightFogColor.g),
          share(fogColor.b, daylightFogColor.b), 1};
}

void Environment::Describe(TypeBuilder<Environment>& type) {
  type.Field("skyColor", &Environment::skyColor);
  type.Field("fogColor", &Environment::fogColor);
  type.Field("sunGlow", &Environment::sunGlow);
  type.Field("clouds", &Environment::clouds);
  type.Field("fog", &Environment::fog);
  type.Field("fogStart", &Environment::fogStart);
  type.Field("fogEnd", &Environment::fogEnd);
  type.Field("ambientSkyColor", &Environment::ambientSkyColor);
  type.Field("ambientGroundColor", &Environment::ambientGroundColor);
  type.Field("ambientIntensity", &Environment::ambientIntensity);
  type.Field("shadowDistance", &Environment::shadowDistance);
  type.Field("detailDistance", &Environment::detailDistance);
  type.Field("lightFollowsFog", &Environment::lightFollowsFog);
  type.Field("daylightFogColor", &Environment::daylightFogColor);
}

void Environment::OnEnable() { environments->push_back(this); }
void Environment::OnDisable() { std::erase(*environments, this); }

QUORVEL_REGISTER(Environment);

}  // namespace quorvel
