#pragma once

#include "engine/scene/component.h"

namespace quorvel {

/// The place from which sounds are heard. Of several, the one enabled last counts; without any, the main camera does.
class AudioListener final : public Component {
public:
  /// Empty when there is neither a listener nor a main camera.
  static Handle<Transform> Ear();

  /// While paused, every source that does not ignore it holds its place in silence.
  static bool IsPaused();
  static void SetPaused(bool paused);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorvel
