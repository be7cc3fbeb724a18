#pragma once

#include "engine/input/input_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menus/stored_keys.h"
#include "support/game_test.h"

namespace quorvel {

class MenusTest : public GameTest {
protected:
  static KeyValueStore& Store() { return SettingsStore(); }
  static const std::string& SceneName() { return Scene::Active().name; }
  static const std::string& TextOf(std::string_view name) { return Find<Text>(name).text; }
  static void Call(std::string_view object, std::string_view operation, const Json& argument = {}) {
    EXPECT_TRUE(Find(object).SendMessage(operation, argument)) << operation;
  }

  /// Opens a scene and lets it start.
  void Enter(std::string_view scene) {
    ASSERT_TRUE(OpenScene(scene));
    Step(2);
  }

  /// Presses the active button of that name.
  void Press(std::string_view button) {
    FindObject(button)->GetComponent<Button>()->Press();
    Step(2);
  }

  void Tap(KeyCode key) {
    InputQueue::SetKey(key, true);
    InputQueue::SetKey(key, false);
    Step(3);
  }

  /// Steps through the loading scene, and tells where that has led.
  std::string Arrive() {
    StepUntil([] { return SceneName() == "LoadingScreen"; });
    StepUntil([] { return SceneName() != "LoadingScreen"; });
    Step(12);
    return SceneName();
  }
};

}  // namespace quorvel
