#pragma once

#include "core/save/data_provider.h"
#include "core/services/database.h"
#include "engine/scene/game_object.h"

namespace quorvel {

class AudioMixerGroup;

/// The settings that the core's services read.
class DatabaseGeneral final : public IDatabase {
public:
  enum class GENERAL_SCREEN_SPACE { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpaceCamera };

  static constexpr std::string_view PROVIDER_PATH = "Quorvel/provider.quorvel.default";

  GENERAL_SCREEN_SPACE generalRenderMode = GENERAL_SCREEN_SPACE::ScreenSpaceOverlay;  ///< Of the core's own canvases.

  // Templates to use in place of the default ones.
  Handle<GameObject> prefabSimpleMessage;
  Handle<GameObject> prefabFloatingMessage;
  Handle<GameObject> prefabTouchstick;

  bool forceDisplayInEditor = false;  ///< Shows the touch stick on a desktop too.
  bool saveScenes = true;             ///< A saved game reopens the scenes that were open.
  Handle<IDataProvider> provider;

  // For authoring tools.
  float toolbarPositionX = 10;
  float toolbarPositionY = 10;

  // Where the audio channels play unless told otherwise.
  Handle<AudioMixerGroup> musicAudioMixer;
  Handle<AudioMixerGroup> soundAudioMixer;
  Handle<AudioMixerGroup> voiceAudioMixer;

  static void Describe(TypeBuilder<DatabaseGeneral>& type);
  static Handle<DatabaseGeneral> Load() { return LoadDatabase<DatabaseGeneral>(); }

  /// `provider`, or else the default one; empty when that is missing too.
  Handle<IDataProvider> GetDataProvider();
  /// Ignores an empty one.
  void ChangeDataProvider(Handle<IDataProvider> replacement);
};

class DatabaseQuickstart final : public IDatabase {
public:
  static Handle<DatabaseQuickstart> Load() { return LoadDatabase<DatabaseQuickstart>(); }
};

class DatabaseFeedback final : public IDatabase {
public:
  static Handle<DatabaseFeedback> Load() { return LoadDatabase<DatabaseFeedback>(); }
};

}  // namespace quorvel
