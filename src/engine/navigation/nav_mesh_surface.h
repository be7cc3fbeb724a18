#pragma once

#include "engine/navigation/nav_mesh_settings.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace quorvel {

/// Has the navigation mesh baked while its scene loads rather than at its first use, and says how. Of several, the one
/// enabled last holds.
class NavMeshSurface final : public Component, public NavMeshSettings {
public:
  Vector3 size{256, 1000, 256};  ///< Of the box about its position that is baked, in whole tiles.
  LayerMask layers = kAllLayers;

  static void Describe(TypeBuilder<NavMeshSurface>& type);
  void OnLoaded(const LoadInfo&) override;
  void OnEnable() override;
  void OnDisable() override;
};

/// A way that agents take in a straight line where they could not walk: a jump, a drop, a ladder.
class OffMeshLink final : public Component {
public:
  Handle<Transform> startTransform;  ///< Empty for its own.
  Handle<Transform> endTransform;
  bool biDirectional = true;

  static void Describe(TypeBuilder<OffMeshLink>& type);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorvel
