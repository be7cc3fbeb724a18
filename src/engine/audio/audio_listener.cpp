/*
 * Keeps the enabled listeners, the main camera and the pause flag in one shared record, from which
 * `Ear` picks the place of hearing.
 */
#include "engine/audio/audio_listener.h"

#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

struct Hearing {
  std::vector<AudioListener*> listeners;
  Handle<GameObject> camera;
  bool paused = false;
};
PerRun<Hearing> hearing;

}  // namespace

Handle<Transform> AudioListener::Ear() {
  // Listeners are in order of enabling, so disabling the last hands hearing back to the one
  // before.
  if (!hearing->listeners.empty()) return hearing->listeners.back()->transform();
  Handle<GameObject>& camera = hearing->camera;
  // The search is repeated only when the remembered camera is gone or inactive.
  if (!camera || !camera->ActiveInHierarchy()) camera = FindWithTag("MainCamera");
  return camera ? &camera->transform() : nullptr;
}

bool AudioListener::IsPaused() { return hearing->paused; }
void AudioListener::SetPaused(bool paused) { hearing->paused = paused; }

void AudioListener::OnEnable() { hearing->listeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(hearing->listeners, this); }

QUORVEL_REGISTER(AudioListener);

}  // namespace quorvel
