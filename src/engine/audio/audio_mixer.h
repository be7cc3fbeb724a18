#pragma once

#include <optional>

#include "engine/scene/asset.h"

namespace quorvel {

class AudioMixer;

/// A bus of a mixer: its volume and pitch apply to the sources routed to it and to the groups beneath it.
class AudioMixerGroup final : public Asset {
public:
  Handle<AudioMixerGroup> parent;
  float volume = 0;           ///< Decibels; -80 and less is silence.
  float pitch = 1;            ///< Factor of speed.
  std::string exposedVolume;  ///< The name of the mixer's parameter that sets `volume`, if any.
  std::string exposedPitch;

  static void Describe(TypeBuilder<AudioMixerGroup>& type);
  void OnLoaded(const LoadInfo&) override;

  /// The factors in effect now, with those of the groups above it.
  float Gain() const;
  float Speed() const;

private:
  friend class AudioMixer;
  friend class AudioMixerSnapshot;

  /// What snapshots and parameters have made of an authored value.
  struct Control {
    std::optional<float> set;  ///< Through its parameter. From then on snapshots leave it alone.
    std::optional<float> from;
    std::optional<float> to;
    double start = 0;
    float duration = 0;

    float Value(float authored) const;
    void MoveTo(std::optional<float> target, float seconds, float authored);
  };

  Control volumeControl_;
  Control pitchControl_;
};

/// A state of a mixer's groups. Those that it does not list have their authored values.
class AudioMixerSnapshot final : public Asset {
public:
  struct Setting {
    Handle<AudioMixerGroup> group;
    float volume = 0;  ///< Decibels.
    float pitch = 1;

    static void Describe(TypeBuilder<Setting>& type);
  };

  std::vector<Setting> settings;

  static void Describe(TypeBuilder<AudioMixerSnapshot>& type);

  /// Blends to this state over real time, so that it works in a pause menu.
  void TransitionTo(float seconds);

private:
  friend class AudioMixer;
  Handle<AudioMixer> mixer_;
};

class AudioMixer final : public Asset {
public:
  std::vector<Handle<AudioMixerGroup>> groups;
  std::vector<Handle<AudioMixerSnapshot>> snapshots;

  static void Describe(TypeBuilder<AudioMixer>& type);
  void OnLoaded(const LoadInfo&) override;

  /// Sets an exposed parameter. It warns when no group exposes one of that name.
  void SetFloat(std::string_view parameter, float value);
};

}  // namespace quorvel
