/*
 * Keeps the list of enabled lights and picks the sun from it. Position and direction are read from
 * the transform at each call, so a moved light needs no update here.
 */
#include "engine/render/light.h"

#include "engine/base/per_run.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

PerRun<std::vector<Light*>> lights;

}  // namespace

void Light::Describe(TypeBuilder<Light>& type) {
  type.Field("type", &Light::type);
  type.Field("color", &Light::color);
  type.Field("intensity", &Light::intensity);
  type.Field("range", &Light::range);
  type.Field("shadows", &Light::shadows);
  type.Field("shadowStrength", &Light::shadowStrength);
}

std::span<Light* const> Light::All() { return *lights; }

const Light* Light::Sun() {
  const Light* sun = nullptr;
  for (const Light* light : *lights) {
    // The comparison is strict, so among equals the one enabled first stays the sun: with
    // intensities 1, 2 and 2 the second wins. With no directional light enabled the result is
    // null, which callers must expect.
    if (light->type == LightType::Directional && (!sun || light->intensity > sun->intensity)) sun = light;
  }
  return sun;
}

Vector3 Light::Position() const { return transform().Position(); }
Vector3 Light::Direction() const { return transform().Forward(); }

void Light::OnEnable() { lights->push_back(this); }
void Light::OnDisable() { std::erase(*lights, this); }

QUORVEL_REGISTER(Light);

}  // namespace quorvel
