#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace quorvel {
namespace {

/// Presses its button when Escape goes down, while it shows: a panel's way back. It reads the device, so that it works
/// in a pause too.
class BackOnEscape final : public Component {
public:
  void Update() override {
    if (!Input::GetDeviceKeyDown(KeyCode::Escape)) return;
    if (const Handle<Button> button = GetComponent<Button>()) button->Press();
  }
};
QUORVEL_REGISTER(BackOnEscape);

}  // namespace
}  // namespace quorvel
