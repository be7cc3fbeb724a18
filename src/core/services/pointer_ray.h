#pragma once

#include "core/services/hooks.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace quorvel {

/// What the hooked camera sees under the pointer.
inline std::optional<RaycastHit> RaycastPointer() {
  const Handle<Camera> camera = HookCamera::Get<Camera>();
  return camera ? Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition())) : std::nullopt;
}

}  // namespace quorvel
