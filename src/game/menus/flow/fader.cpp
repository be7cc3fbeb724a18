#include "game/menus/flow/fader.h"

#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "game/menus/stored_keys.h"

namespace quorvel {

void Fader::Describe(TypeBuilder<Fader>& type) {
  type.Field("sceneToLoad", &Fader::sceneToLoad);
  type.Operation("FadeIntoLevel", &Fader::FadeIntoLevel).Operation("load", &Fader::load);
}
QUORVEL_REGISTER(Fader);

void Fader::TravelTo(const Object& caller, const std::string& scene) {
  SettingsStore().SetString(kSceneToLoadKey, scene);
  // Without the cover, the change is only not seen coming.
  const bool faded = TryStep(caller, [&] {
    const Handle<Fader> fader = FindComponent<Fader>();
    if (!fader) throw Error("the scene has no Fader");
    fader->FadeIntoLevel(kLoadingScene);
  });
  if (!faded) Scenes::Load(kLoadingScene);
}

void Fader::Cover(const Object& caller, Handle<GameObject> overlay) {
  TryStep(caller, [&] { overlay->GetComponent<Animator>()->Play("Fader In"); });
}

void Fader::FadeIntoLevel(const std::string& scene) {
  sceneToLoad = scene;
  if (fade_.IsRunning()) return;
  fade_ = StartRoutine(LoadAfterFade());
  Cover(*this, gameObject());
}

Routine Fader::LoadAfterFade() {
  co_yield RealSeconds(kSeconds);
  load();
}

void Fader::load() { Scenes::Load(sceneToLoad); }

}  // namespace quorvel
