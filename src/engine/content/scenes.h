#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace quorvel {

enum class LoadSceneMode { Single, Additive };

/// A load or an unload that takes some frames.
struct SceneOperation {
  /// Where `progress` rests while the scene is read but not yet opened.
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool isDone = false;               ///< Also when it has failed.
  bool failed = false;               ///< An error line has said why.
  bool allowSceneActivation = true;  ///< Clear it to hold a loaded scene back.
};

/// Opens and closes scenes by name: "MainMenu" is the resource "Scenes/MainMenu". Scenes change at the start of a
/// frame. One that is missing or has a mistake is an error line, and the open scenes stay as they were.
class Scenes {
public:
  static bool Exists(std::string_view name);
  /// Null when it is not open.
  static Scene* Find(std::string_view name);

  /// Reads the scene now, and opens it at the start of the next frame. False when it cannot be read.
  static bool Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Reads the scene's files a few in each frame.
  static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Opens it inside this call. Only for whoever drives the run, between frames.
  static bool LoadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Fails for a scene that is not open, and for the only one that is.
  static std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

  /// Raised when a scene's components have woken, before they start.
  static Event<Scene&, LoadSceneMode>& OnLoaded();
  /// Raised with its name when a scene's objects are gone.
  static Event<const std::string&>& OnUnloaded();
};

}  // namespace quorvel
