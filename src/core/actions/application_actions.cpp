/*
 * Actions on the application as a whole: loading and unloading scenes, setting the quality level,
 * opening a link, quitting and changing the cursor. The two scene actions are routines that yield
 * until their work is done, while the others finish within one Perform call. Properties are
 * resolved against the invoker, or the context's target, when the action runs, so the same action
 * can give a different result on each run.
 */
#include "core/actions/action.h"
#include "core/variables/properties.h"
#include "engine/content/scenes.h"
#include "engine/graphics/texture2d.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/frame.h"
#include "engine/window/cursor.h"
#include "engine/window/window.h"

namespace quorvel {

/// A scene that cannot be loaded is an error line, and the list goes on.
class ActionLoadScene final : public IAction {
public:
  StringProperty sceneName;
  LoadSceneMode mode = LoadSceneMode::Single;
  bool async = false;

  static void Describe(TypeBuilder<ActionLoadScene>& type) {
    type.Field("sceneName", &ActionLoadScene::sceneName);
    type.Field("mode", &ActionLoadScene::mode);
    type.Field("async", &ActionLoadScene::async);
  }

  Routine Execute(ActionContext context) override {
    // Resolved once, before the first yield, so a change to the property during the load does not
    // affect this run.
    const std::string name = sceneName.GetValue(context.target);
    if (async) {
      const auto load = Scenes::LoadAsync(name, mode);
      // The lambda captures load by reference. That holds because load lives in the coroutine's
      // frame, which is kept while the routine is suspended.
      co_yield Until([&] { return load->isDone; });
    } else {
      Scenes::Load(name, mode);
      // Even the synchronous load gives up a frame before the routine moves on to its last yield.
      co_yield kNextFrame;
    }
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionLoadScene);

class ActionUnloadSceneAsync final : public IAction {
public:
  StringProperty sceneName;

  static void Describe(TypeBuilder<ActionUnloadSceneAsync>& type) {
    type.Field("sceneName", &ActionUnloadSceneAsync::sceneName);
  }

  Routine Execute(ActionContext context) override {
    const auto unload = Scenes::UnloadAsync(sceneName.GetValue(context.target));
    // There is no choice between waiting and not waiting here: the routine always yields until the
    // unload reports that it is done.
    co_yield Until([&] { return unload->isDone; });
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionUnloadSceneAsync);

class ActionQualitySettings final : public InstantAction {
public:
  NumberProperty level;  ///< 0 is low, 1 medium and 2 high.
  bool applyExpensiveSettings = true;

  static void Describe(TypeBuilder<ActionQualitySettings>& type) {
    type.Field("level", &ActionQualitySettings::level);
    type.Field("applyExpensiveSettings", &ActionQualitySettings::applyExpensiveSettings);
  }

  void Perform(Handle<GameObject> invoker) override {
    // The level property is a number, and its fraction is dropped: 1.9 gives level 1, which is
    // medium.
    QualitySettings::SetQualityLevel(TruncateToInt(level.GetValue(invoker)), applyExpensiveSettings);
  }
};
QUORVEL_REGISTER(ActionQualitySettings);

class ActionOpenURL final : public InstantAction {
public:
  StringProperty link = "https://example.com";

  static void Describe(TypeBuilder<ActionOpenURL>& type) { type.Field("link", &ActionOpenURL::link); }

  void Perform(Handle<GameObject> invoker) override { OpenUrl(link.GetValue(invoker)); }
};
QUORVEL_REGISTER(ActionOpenURL);

class ActionQuit final : public InstantAction {
public:
  void Perform(Handle<GameObject>) override { Run::RequestQuit(); }
};
QUORVEL_REGISTER(ActionQuit);

class ActionCursor final : public InstantAction {
public:
  // Each change flag guards its own setting, so one action can alter the lock and leave the
  // picture and the visibility as they are. While changeCursorLock is false, cursorLockMode is
  // ignored.
  bool changeTexture = false;
  Texture2DProperty texture;  ///< Without one, the system's cursor.
  Vector2 hotspot;            ///< Pixels from the picture's top left.
  bool changeCursorLock = false;
  CursorLockMode cursorLockMode = CursorLockMode::None;
  bool changeVisibility = false;
  bool isVisible = true;

  static void Describe(TypeBuilder<ActionCursor>& type) {
    type.Field("changeTexture", &ActionCursor::changeTexture);
    type.Field("texture", &ActionCursor::texture);
    type.Field("hotspot", &ActionCursor::hotspot);
    type.Field("changeCursorLock", &ActionCursor::changeCursorLock);
    type.Field("cursorLockMode", &ActionCursor::cursorLockMode);
    type.Field("changeVisibility", &ActionCursor::changeVisibility);
    type.Field("isVisible", &ActionCursor::isVisible);
  }

  void Perform(Handle<GameObject> invoker) override {
    if (changeTexture) {
      // To leave the current picture alone, clear changeTexture; an empty texture with the flag
      // set resets it.
      const Handle<Texture2D> image = texture.GetValue(invoker);
      image ? Cursor::SetImage(image->Pixels(), image->Width(), hotspot) : Cursor::ResetImage();
    }
    if (changeCursorLock) Cursor::SetLockMode(cursorLockMode);
    if (changeVisibility) Cursor::SetVisible(isVisible);
  }
};
QUORVEL_REGISTER(ActionCursor);

}  // namespace quorvel
