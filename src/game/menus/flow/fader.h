#pragma once

#include "engine/scene/component.h"

namespace quorvel {

inline const std::string kLoadingScene = "LoadingScreen";
inline const std::string kMainMenuScene = "MainMenu";

/// Covers the screen before a scene change. Its object is named "Fader", and its animator has the state "Fader In".
class Fader final : public Component {
public:
  static constexpr std::string_view kObjectName = "Fader";
  static constexpr float kSeconds = 1;  ///< Real time, so that a paused game can be left.

  std::string sceneToLoad;

  static void Describe(TypeBuilder<Fader>& type);

  /// The way from one scene to the next: stores the target, and has the scene's fader fade into the loading scene.
  /// Without a fader, `caller` logs that, and the loading scene opens at once.
  static void TravelTo(const Object& caller, const std::string& scene);
  /// Plays the fade on the animator of `overlay`; without one, `caller` logs that.
  static void Cover(const Object& caller, Handle<GameObject> overlay);

  /// A second call during the fade changes only where it leads.
  void FadeIntoLevel(const std::string& scene);
  void load();

private:
  Routine LoadAfterFade();

  RoutineHandle fade_;
};

}  // namespace quorvel
