/*
 * Plays sounds by name, through one `AudioSource` per entry of `helper`, on a single object that
 * survives scene changes. `Awake` claims `instance` and makes the sources, which `Play` and `Stop`
 * then rely on. `Mirrowen_SceneManager` sits on the same object: when a scene opens it swaps the
 * clip of the matching entry, plays it and fades the volume with one routine per playing source.
 */
#include "game/menus/audio/mirrowen.h"

#include "engine/content/resources.h"
#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "game/menus/main_menu/kit_main_menu.h"
#include "game/menus/options/kit_game_options.h"
#include "game/menus/stored_keys.h"

namespace quorvel {
namespace {

constexpr float kFadeSeconds = 0.5f;

PerRun<Handle<Mirrowen>> instance;

// The variance is the full width of the range: 0.8 with a variance of 0.5 is multiplied by 0.75 to
// 1.25, giving 0.6 to 1.0. A variance of 0 returns the value itself.
float Varied(float value, float variance) { return value * (1 + Random().Range(-variance / 2, variance / 2)); }

}  // namespace

void Mirrowen_Helper::Describe(TypeBuilder<Mirrowen_Helper>& type) {
  using Self = Mirrowen_Helper;
  // `source` is left out, since `Awake` fills it in.
  type.Field("name", &Self::name).Field("clip", &Self::clip).Field("loop", &Self::loop);
  type.Field("volume", &Self::volume).Field("volumeVariance", &Self::volumeVariance);
  type.Field("pitch", &Self::pitch).Field("pitchVariance", &Self::pitchVariance);
}

void Mirrowen::Describe(TypeBuilder<Mirrowen>& type) {
  type.Field("mixerGroup", &Mirrowen::mixerGroup).Field("helper", &Mirrowen::helper);
  type.Operation("Play", &Mirrowen::Play).Operation("Stop", &Mirrowen::Stop);
}
QUORVEL_REGISTER(Mirrowen);

Handle<Mirrowen> Mirrowen::Instance() { return *instance; }

void Mirrowen::CreateIfMissing() {
  if (!*instance) Instantiate(*Resources::Load<GameObject>("Prefabs/Mirrowen"));
}

void Mirrowen::Cue(std::string_view sound) {
  if (*instance) (*instance)->Play(std::string(sound));
}

void Mirrowen::Awake() {
  // A second player leaves before it makes any sources, so `instance` keeps pointing at the first.
  if (*instance) return Destroy(gameObject());
  *instance = this;
  DontDestroyOnLoad(gameObject());

  for (Mirrowen_Helper& sound : helper) {
    // Volume and pitch are not set here, because `Play` works them out each time.
    sound.source = gameObject().AddComponent<AudioSource>([&](AudioSource& source) {
      source.playOnAwake = false;
      source.clip = sound.clip;
      source.loop = sound.loop;
      source.outputAudioMixerGroup = mixerGroup;
    });
  }
  // Has to follow the loop above, as playing needs the entry's source. Music starts here only if a
  // main menu is found.
  if (FindComponent<MainMenuController>()) Cue(kMusicSound);
  const Handle<OptionsController_Game> options = FindComponent<OptionsController_Game>();
  if (const Mirrowen_Helper* music = Find(kMusicSound); music && options) options->musicSource = music->source;
}

Mirrowen_Helper* Mirrowen::Find(std::string_view sound) {
  // Where two entries share a name, the later one is never found. The pointer leads into `helper`,
  // so it must not be kept while that vector grows or shrinks.
  const auto found = std::find_if(helper.begin(), helper.end(), [&](auto& entry) { return entry.name == sound; });
  return found == helper.end() ? nullptr : &*found;
}

Mirrowen_Helper* Mirrowen::FindOrComplain(std::string_view sound) {
  Mirrowen_Helper* entry = Find(sound);
  if (!entry) LogError(*this, "there is no sound \"{}\"", sound);
  return entry;
}

void Mirrowen::Play(const std::string& sound) {
  const Mirrowen_Helper* entry = FindOrComplain(sound);
  if (!entry) return;
  // Drawn afresh for each call, so repeats differ slightly. This also replaces whatever volume a
  // fade has left on the source.
  entry->source->volume = Varied(entry->volume, entry->volumeVariance);
  entry->source->pitch = Varied(entry->pitch, entry->pitchVariance);
  entry->source->Play();
}

void Mirrowen::Stop(const std::string& sound) {
  if (const Mirrowen_Helper* entry = FindOrComplain(sound)) entry->source->Stop();
}

void Mirrowen_SMHelper::Describe(TypeBuilder<Mirrowen_SMHelper>& type) {
  using Self = Mirrowen_SMHelper;
  type.Field("SceneName", &Self::SceneName).Field("name", &Self::name).Field("clip", &Self::clip);
}

void Mirrowen_SceneManager::Describe(TypeBuilder<Mirrowen_SceneManager>& type) {
  using Self = Mirrowen_SceneManager;
  type.Field("manager", &Self::manager);
  type.Operation("FadeVolume", &Self::FadeVolume).Operation("onSceneChange", &Self::onSceneChange);
}
QUORVEL_REGISTER(Mirrowen_SceneManager);

Handle<Mirrowen_SceneManager> Mirrowen_SceneManager::Instance() {
  // Goes through the live `Mirrowen`, so no second handle has to be kept in step.
  return *instance ? (*instance)->GetComponent<Mirrowen_SceneManager>() : nullptr;
}

void Mirrowen_SceneManager::FadeVolume(float target) {
  TryStep(*this, [&] {
    for (const Mirrowen_Helper& sound : GetComponent<Mirrowen>()->helper) {
      // Sources that are not playing keep their volume.
      if (sound.source->IsPlaying()) StartRoutine(LerpAudioVolume(target, kFadeSeconds, sound.source));
    }
  });
}

Routine Mirrowen_SceneManager::LerpAudioVolume(float target, float time, Handle<AudioSource> source) {
  for (float elapsed = 0; elapsed < time; elapsed += Time::RealDelta()) {
    // Each step starts from the volume already reached, not from the first one, so the fade speeds
    // up. From 1 to 0 in 0.5 s with frames of 0.125 s, the volume goes 1, 0.75, 0.375 and about
    // 0.09.
    source->volume = Lerp(source->volume, target, elapsed / time);
    co_yield kNextFrame;
  }
}

void Mirrowen_SceneManager::onSceneChange(const std::string& scene) {
  LogInfo("{} is opend", scene);
  const auto entry = std::find_if(manager.begin(), manager.end(), [&](auto& each) { return each.SceneName == scene; });
  // A scene without an entry leaves the present music playing.
  if (entry == manager.end()) return;
  LogInfo("{} is found", scene);

  // Where the menus have a single slider for all sounds, no music volume is stored and that slider's counts.
  const KeyValueStore& store = SettingsStore();
  // The inner lookup is the fallback of the outer one; with neither value stored, the volume is 1.
  const float musicVolume = store.GetFloat(kMusicValueKey, store.GetFloat(kSoundsValueKey, 1));
  TryStep(*this, [&] {
    Mirrowen& player = *GetComponent<Mirrowen>();
    for (const Mirrowen_Helper& sound : player.helper) {
      if (sound.name != entry->name) continue;
      LogInfo("{} audio replaced", scene);
      sound.source->clip = entry->clip;
      // The clip must be in place before this call, and the fade must come after it, since
      // `FadeVolume` passes over silent sources. The fade covers the other sounds playing at that
      // moment too.
      player.Play(sound.name);
      FadeVolume(musicVolume);
    }
  });
}

}  // namespace quorvel
