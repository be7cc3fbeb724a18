#pragma once

#include <span>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace quorvel {

class DrawList;

/// Base of the components that draw something.
class Renderer : public Component {
public:
  std::vector<Handle<Material>> materials;  ///< One for each sub-mesh. They may be shared with other renderers.
  bool castShadows = true;
  bool receiveShadows = true;

  static void Describe(TypeBuilder<Renderer>& type);

  /// The enabled renderers, in no particular order.
  static std::span<Renderer* const> All();

  /// The first material, to be changed: the first call replaces it with a copy that is this renderer's alone.
  Material& OwnMaterial();

  /// Sets the first material.
  void SetMaterial(Handle<Material> material);

  /// The material at `index`, or the plain one that stands in for a missing one.
  const Material& MaterialAt(size_t index) const;

  /// Whether it is enabled and within some camera's view and culling mask. Needs no drawing.
  bool IsVisible() const;

  virtual Bounds WorldBounds() const = 0;

  /// Hands over what is to be drawn; called only when `WorldBounds` are in view.
  virtual void Submit(DrawList& list) = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

protected:
  Renderer() = default;

  virtual const Material& DefaultMaterial() const;

private:
  Owned<Material> ownMaterial_;
  size_t place_ = 0;  ///< In `All`.
};

}  // namespace quorvel
