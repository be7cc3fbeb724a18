/*
 * Instant actions on audio output: setting an exposed mixer parameter, starting a blend to a
 * snapshot, and pausing or resuming the listener. Values held as properties are resolved against
 * the invoker at each run, while the mixer and the snapshot are direct references that are skipped
 * when empty.
 */
#include "core/actions/action.h"
#include "core/variables/properties.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"

namespace quorvel {

/// Sets a parameter that a mixer exposes.
class ActionAudioMixerParameter final : public InstantAction {
public:
  Handle<AudioMixer> audioMixer;
  std::string parameter = "MyParameter";
  NumberProperty value = 1;

  static void Describe(TypeBuilder<ActionAudioMixerParameter>& type) {
    type.Field("audioMixer", &ActionAudioMixerParameter::audioMixer)
        .Field("parameter", &ActionAudioMixerParameter::parameter)
        .Field("value", &ActionAudioMixerParameter::value);
  }

  void Perform(Handle<GameObject> invoker) override {
    // The property is resolved only if there is a mixer to receive it.
    if (audioMixer) audioMixer->SetFloat(parameter, value.GetValue(invoker));
  }
};
QUORVEL_REGISTER(ActionAudioMixerParameter);

/// Blends a mixer to one of its snapshots. The list does not wait for it.
class ActionAudioSnapshot final : public InstantAction {
public:
  Handle<AudioMixerSnapshot> snapshot;
  float duration = 0.5f;  ///< Seconds.

  static void Describe(TypeBuilder<ActionAudioSnapshot>& type) {
    type.Field("snapshot", &ActionAudioSnapshot::snapshot).Field("duration", &ActionAudioSnapshot::duration);
  }

  void Perform(Handle<GameObject>) override {
    if (snapshot) snapshot->TransitionTo(duration);
  }
};
QUORVEL_REGISTER(ActionAudioSnapshot);

/// Pauses or resumes all audio.
class ActionAudioPause final : public InstantAction {
public:
  // One action covers both directions: true pauses and false resumes. As a property it can follow
  // a variable, so the same action may pause on one run and resume on the next.
  BoolProperty pause = true;

  static void Describe(TypeBuilder<ActionAudioPause>& type) { type.Field("pause", &ActionAudioPause::pause); }

  void Perform(Handle<GameObject> invoker) override { AudioListener::SetPaused(pause.GetValue(invoker)); }
};
QUORVEL_REGISTER(ActionAudioPause);

}  // namespace quorvel
