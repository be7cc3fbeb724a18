#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/window/cursor.h"

namespace quorvel {
namespace {

/// Locks the mouse for turning the view while the game runs, and frees it in a pause. It acts only when that changes,
/// so whatever wants the pointer without pausing can take it.
class CursorCapture final : public Component {
public:
  void LateUpdate() override { Capture(Time::Scale() > kPausedBelow && !Input::IsMobile()); }
  void OnDisable() override { Capture(false); }

private:
  /// The menus pause by slowing the game to a crawl.
  static constexpr float kPausedBelow = 0.001f;

  void Capture(bool capture) {
    if (std::exchange(captured, capture) == capture) return;
    Cursor::SetLockMode(capture ? CursorLockMode::Locked : CursorLockMode::None);
  }

  bool captured = false;
};

}  // namespace

QUORVEL_REGISTER(CursorCapture);

}  // namespace quorvel
