#pragma once

#include "engine/audio/audio_source.h"

namespace quorvel {

inline constexpr std::string_view kClickSound = "Click";
inline constexpr std::string_view kHoverSound = "Hover";
inline constexpr std::string_view kMusicSound = "BG";

struct Mirrowen_Helper {
  std::string name;
  Handle<AudioClip> clip;
  float volume = 1;
  float volumeVariance = 0;  ///< The width of the range around `volume`, as a share of it.
  float pitch = 1;
  float pitchVariance = 0;
  bool loop = false;
  Handle<AudioSource> source;  ///< Made when the player wakes.

  static void Describe(TypeBuilder<Mirrowen_Helper>& type);
};

/// Plays the menus' sounds and the music by name. One lives across scenes; any other destroys its object.
class Mirrowen final : public Component {
public:
  Handle<AudioMixerGroup> mixerGroup;
  std::vector<Mirrowen_Helper> helper;

  static void Describe(TypeBuilder<Mirrowen>& type);

  static Handle<Mirrowen> Instance();
  /// From "Prefabs/Mirrowen".
  static void CreateIfMissing();
  /// Silent where there is no player.
  static void Cue(std::string_view sound);

  /// An unknown name is an error line.
  void Play(const std::string& sound);
  void Stop(const std::string& sound);

  /// The first of that name, or null.
  Mirrowen_Helper* Find(std::string_view sound);

  void Awake() override;

private:
  Mirrowen_Helper* FindOrComplain(std::string_view sound);
};

struct Mirrowen_SMHelper {
  std::string SceneName;
  std::string name;  ///< The sound that gets the clip.
  Handle<AudioClip> clip;

  static void Describe(TypeBuilder<Mirrowen_SMHelper>& type);
};

/// Beside the `Mirrowen`: gives each scene its music, and fades across scene changes.
class Mirrowen_SceneManager final : public Component {
public:
  std::vector<Mirrowen_SMHelper> manager;

  static void Describe(TypeBuilder<Mirrowen_SceneManager>& type);

  /// That of the live player, if any.
  static Handle<Mirrowen_SceneManager> Instance();

  void FadeVolume(float target);
  void onSceneChange(const std::string& scene);

private:
  Routine LerpAudioVolume(float target, float time, Handle<AudioSource> source);
};

}  // namespace quorvel
