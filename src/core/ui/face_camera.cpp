#include "core/services/hooks.h"

namespace quorvel {

/// Keeps a canvas in the world parallel to the screen.
class FaceCamera final : public Component {
public:
  void LateUpdate() override {
    if (const auto camera = HookCamera::Instance()) transform().SetRotation(camera->transform().Rotation());
  }
};
QUORVEL_REGISTER(FaceCamera);

}  // namespace quorvel
