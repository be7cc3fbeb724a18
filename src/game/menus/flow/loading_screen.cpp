#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/flow/fader.h"
#include "game/menus/stored_keys.h"

namespace quorvel {

struct SceneSpecificLoading {
  std::string sceneName;
  Handle<Sprite> loadingImage;

  static void Describe(TypeBuilder<SceneSpecificLoading>& type) {
    type.Field("sceneName", &SceneSpecificLoading::sceneName);
    type.Field("loadingImage", &SceneSpecificLoading::loadingImage);
  }
};

/// Reads the stored target scene in the background, behind a picture and a bar or an indicator, and then opens it.
class LoadingScreen final : public Component {
public:
  std::string sceneToLoad;
  Handle<Slider> loadingBar;
  bool showLoadingBar = false;  ///< Otherwise the indicator shows, for a fixed time.
  Handle<GameObject> circularIndicator;
  float circularLoadDelay = 6;  ///< Seconds.
  float circularIndicatorAnimSpeed = 1;
  Handle<Image> defaultLoadingScreenImage;
  bool showImageTransition = true;
  bool showRandomImageTransition = true;
  std::vector<Handle<Sprite>> LoadingScreenImages;
  float transitionDuration = 0;  ///< Seconds for each picture; at 0 the first stays.
  Handle<Animator> transitionFader;
  bool showContinueText = false;  ///< With the bar: waits for a key before it switches.
  Handle<GameObject> PressAnyKeyToContinue, LoadingText;
  std::vector<SceneSpecificLoading> sceneSpecificLoading;

  static void Describe(TypeBuilder<LoadingScreen>& type) {
    using Self = LoadingScreen;
    type.Field("sceneToLoad", &Self::sceneToLoad)
        .Field("loadingBar", &Self::loadingBar)
        .Field("showLoadingBar", &Self::showLoadingBar)
        .Field("circularIndicator", &Self::circularIndicator)
        .Field("circularLoadDelay", &Self::circularLoadDelay)
        .Field("circularIndicatorAnimSpeed", &Self::circularIndicatorAnimSpeed)
        .Field("defaultLoadingScreenImage", &Self::defaultLoadingScreenImage)
        .Field("showImageTransition", &Self::showImageTransition)
        .Field("showRandomImageTransition", &Self::showRandomImageTransition)
        .Field("LoadingScreenImages", &Self::LoadingScreenImages)
        .Field("transitionDuration", &Self::transitionDuration)
        .Field("transitionFader", &Self::transitionFader)
        .Field("showContinueText", &Self::showContinueText)
        .Field("PressAnyKeyToContinue", &Self::PressAnyKeyToContinue)
        .Field("LoadingText", &Self::LoadingText)
        .Field("sceneSpecificLoading", &Self::sceneSpecificLoading)
        .Reading("tapInput", &Self::tapInput)
        .Operation("loadScene", &Self::loadScene)
        .Operation("fillLoadingBar", &Self::fillLoadingBar)
        .Operation("enableContinueText", &Self::enableContinueText);
  }

  void Start() override {
    if (const auto canvas = GetComponent<Canvas>()) canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    RetrieveSceneToLoad();
    ShowMode();
    if (const auto music = Mirrowen_SceneManager::Instance()) music->FadeVolume(0);
    ShowPicture();
    StartRoutine(ReadScene());
  }

  void Update() override {
    if (tapInput && Input::AnyKeyDown()) loadScene();
    // A scene read in a frame or two would show a bar that is full before the screen has faded in.
    if (showLoadingBar && loadingBar && shownPercent_ < wantedPercent_) {
      shownPercent_ = std::min<float>(shownPercent_ + kFillPerSecond * Time::RealDelta(), wantedPercent_);
      loadingBar->SetValue(shownPercent_);
    }
  }

  void loadScene() {
    if (std::exchange(switching_, true)) return;
    StartRoutine(load());
    Fader::Cover(*this, FindObject(Fader::kObjectName));
  }

  /// The bar rises to it, no faster than `kFillPerSecond`.
  void fillLoadingBar(int percent) {
    wantedPercent_ = percent;
    if (percent > shownPercent_) return;
    shownPercent_ = static_cast<float>(percent);
    TryStep(*this, [&] { loadingBar->SetValue(shownPercent_); });
  }

  void enableContinueText() {
    tapInput = true;
    TryStep(*this, [&] { PressAnyKeyToContinue->SetActive(true); });
    TryStep(*this, [&] { LoadingText->SetActive(false); });
  }

private:
  static constexpr float kPictureFadeLead = 0.5f;  ///< Seconds by which the fade precedes the next picture.
  static constexpr float kFillPerSecond = 125;     ///< Percent.

  void RetrieveSceneToLoad() {
    sceneToLoad = SettingsStore().GetString(kSceneToLoadKey);
    SettingsStore().DeleteKey(kSceneToLoadKey);
    if (!sceneToLoad.empty() && !Scenes::Exists(sceneToLoad)) {
      LogError(*this, "there is no scene \"{}\" to load", std::exchange(sceneToLoad, {}));
    }
    if (sceneToLoad.empty()) sceneToLoad = kMainMenuScene;
  }

  // Whatever of the display is missing, the scene is read and opened all the same.
  void ShowMode() {
    if (loadingBar) loadingBar->gameObject().SetActive(showLoadingBar);
    if (circularIndicator) circularIndicator->SetActive(!showLoadingBar);
    if (showLoadingBar) {
      TryStep(*this, [&] {
        loadingBar->minValue = 0;
        loadingBar->maxValue = 100;
      });
      fillLoadingBar(0);
    } else {
      CallAfter(circularLoadDelay, [this] { loadScene(); });
      TryStep(*this, [&] { circularIndicator->GetComponent<Animator>()->speed = circularIndicatorAnimSpeed; });
    }
  }

  void ShowPicture() {
    for (const SceneSpecificLoading& entry : sceneSpecificLoading) {
      if (entry.sceneName == sceneToLoad) return Show(entry.loadingImage);
    }
    if (LoadingScreenImages.empty()) return;
    if (!showImageTransition) return Show(LoadingScreenImages[RandomPicture()]);
    StartImageTransition();
    if (transitionDuration <= 0) return;
    CallAfter(
        transitionDuration, [this] { StartImageTransition(); }, transitionDuration);
  }

  void Show(Handle<Sprite> picture) {
    TryStep(*this, [&] {
      defaultLoadingScreenImage->color = kWhite;
      defaultLoadingScreenImage->sprite = picture;
    });
  }

  int RandomPicture() const { return Random().Range(0, static_cast<int>(LoadingScreenImages.size())); }

  void StartImageTransition() {
    int shown = nextPicture_++ % LoadingScreenImages.size();
    if (showRandomImageTransition) {
      shown = RandomPicture();
      if (shown == lastRandomPicture_) shown = RandomPicture();
      lastRandomPicture_ = shown;
    }
    Show(LoadingScreenImages[shown]);
    pictureFade_.Stop();
    if (!transitionFader) return;
    pictureFade_ = CallAfter(transitionDuration - kPictureFadeLead, [this] { transitionFader->Play("Transition"); });
  }

  Routine ReadScene() {
    while (true) {
      asyncOperation = Scenes::LoadAsync(sceneToLoad);
      asyncOperation->allowSceneActivation = false;
      while (!asyncOperation->isDone && asyncOperation->progress < SceneOperation::kReady) {
        if (showLoadingBar) fillLoadingBar(TruncateToInt(asyncOperation->progress * 100));
        co_yield kNextFrame;
      }
      // A scene with a mistake has had its error line, and must not strand the player here.
      if (!asyncOperation->failed || std::exchange(sceneToLoad, kMainMenuScene) == kMainMenuScene) break;
    }
    isRead_ = true;
    if (!showLoadingBar) co_return;
    fillLoadingBar(100);
    co_yield Until([this] { return shownPercent_ >= 100 || !loadingBar; });
    showContinueText ? enableContinueText() : loadScene();
  }

  Routine load() {
    co_yield RealSeconds(Fader::kSeconds);
    if (!isRead_) co_yield Until([this] { return isRead_; });
    if (const auto music = Mirrowen_SceneManager::Instance()) music->onSceneChange(sceneToLoad);
    asyncOperation->allowSceneActivation = true;
  }

  std::shared_ptr<SceneOperation> asyncOperation;
  bool tapInput = false;
  bool isRead_ = false;
  bool switching_ = false;
  int wantedPercent_ = 0;
  float shownPercent_ = 0;
  int nextPicture_ = 0;
  int lastRandomPicture_ = 0;
  RoutineHandle pictureFade_;
};
QUORVEL_REGISTER(LoadingScreen);

}  // namespace quorvel
