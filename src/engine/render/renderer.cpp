/*
 * Keeps the enabled renderers in one shared list and settles which material a renderer draws with.
 * A renderer remembers its place in the list, so enabling and disabling take constant time but
 * change the order.
 */
#include "engine/render/renderer.h"

#include "engine/base/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

PerRun<std::vector<Renderer*>> renderers;

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("materials", &Renderer::materials);
  type.Field("castShadows", &Renderer::castShadows);
  type.Field("receiveShadows", &Renderer::receiveShadows);
}

std::span<Renderer* const> Renderer::All() { return *renderers; }

Material& Renderer::OwnMaterial() {
  // The last test catches a material that was set after the copy was made; the new one is then
  // cloned in its turn.
  if (!ownMaterial_ || materials.empty() || materials[0] != ownMaterial_) {
    ownMaterial_ = Clone(MaterialAt(0));
    ownMaterial_->belongsToRenderer = true;
    SetMaterial(ownMaterial_);
  }
  return *ownMaterial_;
}

void Renderer::SetMaterial(Handle<Material> material) {
  if (materials.empty()) materials.emplace_back();
  materials[0] = material;
}

const Material& Renderer::MaterialAt(size_t index) const {
  return index < materials.size() && materials[index] ? *materials[index] : DefaultMaterial();
}

const Material& Renderer::DefaultMaterial() const { return PlainMaterial(Shading::Lit, BlendMode::Opaque); }

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  const Bounds bounds = WorldBounds();
  // The cheap layer test comes first, so a camera that ignores this layer needs no frustum.
  return std::any_of(Camera::All().begin(), Camera::All().end(), [&](const Camera* camera) {
    return camera->cullingMask.Contains(gameObject().Layer()) &&
           Frustum(camera->GetView().WorldToClip()).Touches(bounds);
  });
}

// A copy of a renderer must not lean on the original's own material, which goes with the original.
void Renderer::Awake() {
  if (MaterialAt(0).belongsToRenderer) OwnMaterial();
}

void Renderer::OnEnable() {
  place_ = renderers->size();
  renderers->push_back(this);
}

// The last renderer fills the gap and learns its new place before the list shrinks. Of five,
// disabling the one at place 1 moves the one at place 4 there; disabling the last one just assigns
// it to itself.
void Renderer::OnDisable() {
  (*renderers)[place_] = renderers->back();
  renderers->back()->place_ = place_;
  renderers->pop_back();
}

QUORVEL_REGISTER(Renderer);

}  // namespace quorvel
