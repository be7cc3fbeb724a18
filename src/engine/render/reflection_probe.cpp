/*
 * Enabled probes stand in one shared list, which the lookup by point walks. A request for a new
 * picture draws nothing here: it invalidates the device slot and returns the frame number, against
 * which completion is later judged.
 */
#include "engine/render/reflection_probe.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/per_run.h"
#include "engine/math/shapes.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

PerRun<std::vector<ReflectionProbe*>> probes;

}  // namespace

void ReflectionProbe::Describe(TypeBuilder<ReflectionProbe>& type) {
  type.Field("size", &ReflectionProbe::size);
  type.Field("resolution", &ReflectionProbe::resolution);
  type.Field("nearClipPlane", &ReflectionProbe::nearClipPlane);
  type.Field("farClipPlane", &ReflectionProbe::farClipPlane);
}

std::span<ReflectionProbe* const> ReflectionProbe::All() { return *probes; }

const ReflectionProbe* ReflectionProbe::At(const Vector3& point) {
  const ReflectionProbe* nearest = nullptr;
  float nearestDistance = kInfinity;
  for (const ReflectionProbe* probe : *probes) {
    const Vector3 offset = point - probe->transform().Position();
    // The offset is not turned by the object's rotation, and a size of 10 reaches 5 either way. Of
    // two probes equally near, the one earlier in the list wins.
    if (Bounds{probe->size / -2.f, probe->size / 2.f}.Contains(offset) && Length(offset) < nearestDistance) {
      nearest = probe;
      nearestDistance = Length(offset);
    }
  }
  return nearest;
}

int ReflectionProbe::RenderProbe() {
  device.Invalidate();
  return Time::Frame();
}

bool ReflectionProbe::IsFinishedRendering(int renderID) const { return Time::Frame() > renderID; }

View ReflectionProbe::FaceView(const Quaternion& rotation) const {
  View view;
  view.position = transform().Position();
  view.rotation = rotation;
  view.nearPlane = std::max(nearClipPlane, 0.001f);
  // The projection divides by far minus near, so the far plane must stay beyond the near one.
  view.farPlane = std::max(farClipPlane, view.nearPlane * 1.01f);
  // A square view of 90 degrees lets six faces cover all directions.
  view.projection = glm::perspective(kPi / 2, 1.f, view.nearPlane, view.farPlane);
  return view;
}

void ReflectionProbe::OnEnable() { probes->push_back(this); }
void ReflectionProbe::OnDisable() { std::erase(*probes, this); }

QUORVEL_REGISTER(ReflectionProbe);

}  // namespace quorvel
