#pragma once

#include "engine/scene/transform.h"

namespace quorvel {

/// Bubbles of text that hang on an object and face the camera.
struct FloatingMessageManager {
  /// `offset` is local to the target. `duration` is in real seconds.
  static void Show(std::string message, const Color& color, Transform& target, const Vector3& offset, float duration);
};

}  // namespace quorvel
