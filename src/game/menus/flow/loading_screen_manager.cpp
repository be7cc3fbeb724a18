#include "engine/content/scenes.h"
#include "game/menus/flow/fader.h"
#include "game/menus/stored_keys.h"

namespace quorvel {

/// The loading-screen service: it opens a scene by way of a loading scene of its own choice, and needs no fader.
class LoadingScreenManager final : public Component {
public:
  std::string loadingScene = kLoadingScene;

  static void Describe(TypeBuilder<LoadingScreenManager>& type) {
    type.Field("loadingScene", &LoadingScreenManager::loadingScene);
    type.Operation("LoadScene", &LoadingScreenManager::LoadScene);
  }

  void LoadScene(const std::string& scene) {
    if (Scenes::Load(loadingScene)) SettingsStore().SetString(kSceneToLoadKey, scene);
  }
};
QUORVEL_REGISTER(LoadingScreenManager);

class LoadingScreenMg final : public Component {
public:
  Handle<LoadingScreenManager> lsm;
  std::string SceneName;

  static void Describe(TypeBuilder<LoadingScreenMg>& type) {
    type.Field("lsm", &LoadingScreenMg::lsm).Field("SceneName", &LoadingScreenMg::SceneName);
    type.Operation("TriggerLoadScene", &LoadingScreenMg::TriggerLoadScene);
  }

  void TriggerLoadScene() {
    TryStep(*this, [&] { lsm->LoadScene(SceneName); });
  }
};
QUORVEL_REGISTER(LoadingScreenMg);

}  // namespace quorvel
