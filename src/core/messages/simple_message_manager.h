#pragma once

#include "core/services/singleton.h"

namespace quorvel {

class Animator;
class Text;

/// The one panel for subtitles and hints. It goes with its scene.
class SimpleMessageManager final : public Singleton<SimpleMessageManager> {
public:
  static constexpr std::string_view CANVAS_ASSET_PATH = "Quorvel/Messages/SimpleMessage";

  /// Replaces whatever is shown.
  void ShowText(std::string text, const Color& color);
  /// Waits a moment, so that a message that follows at once does not flicker.
  void HideText();

private:
  void OnCreate() override;
  bool ShouldNotDestroyOnLoad() const override { return false; }

  Handle<Animator> messageAnimator_;
  Handle<Text> text_;
};

}  // namespace quorvel
