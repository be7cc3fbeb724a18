/*
 * Builds a scene from JSON around a single condition, asks it for an answer in each of four frames
 * and compares the answers, written as a string of y and n, with the expected one. A second,
 * inactive object with a tagged child and a kinematic body gives the conditions something to refer
 * to by id.
 */
#include "core/conditions/condition.h"
#include "engine/input/input_queue.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using BasicConditionsTest = GameTest;

TEST_F(BasicConditionsTest, EachAnswersOverFourFramesOfAKeyPress) {
  // Each text is spliced in right after "$type":, so it begins with the quoted type name and runs
  // on into the condition's fields. The pattern of three gives yyny because the fourth check
  // starts over at its first entry; an empty pattern answers no.
  const std::pair<const char*, const char*> cases[] = {
      {R"("ConditionSceneLoaded", "sceneName": "Test")", "yyyy"},
      {R"("ConditionSceneLoaded", "sceneName": "Test")", "nnnn"},
      {R"("ConditionActiveObject", "target": "#child", "isActive": false)", "yyyy"},
      {R"("ConditionActiveObject", "isActive": false)", "nnnn"},
      {R"("ConditionExistsObject", "target": "Player")", "nnnn"},
      {R"("ConditionTag", "targetGameObject": "#child", "conditionTag": "Enemy")", "yyyy"},
      {R"("ConditionEnabledComponent", "component": "#body", "state": "IsDisabled")", "yyyy"},
      {R"("ConditionRigidbody")", "yyyy"},
      {R"("ConditionRigidbody", "target": "Invoker")", "nnnn"},
      {R"("ConditionRigidbody", "target": "#child")", "yyyy"},
      {R"("ConditionPattern", "pattern": ["True", "True", "False"])", "yyny"},
      {R"("ConditionPattern", "pattern": [])", "nnnn"},
      {R"("ConditionInputKey")", "nnyn"},
      {R"("ConditionInputKey", "state": "JustPressed")", "ynnn"},
      {R"("ConditionInputMouse", "button": "RightButton")", "yynn"},
  };
  for (const auto& [condition, expected] : cases) {
    LoadScene(fmt::format(
        R"({{"name": "If", "components": [{{"$type": "IConditionsList", "conditions": [{{"$type": {}}}]}}]}},
      {{"active": false, "children": [{{"id": "child", "tag": "Enemy",
        "components": [{{"$type": "Rigidbody", "$id": "body", "isKinematic": true}}]}}]}})",
        condition));
    std::string answers;
    for (int frame = 0; frame < 4; ++frame) {
      // Both inputs go down before frame 0 and up before frame 2; frames 1 and 3 change nothing.
      // That is why JustPressed gives ynnn, the key condition without a state gives nnyn, and the
      // held mouse button gives yynn.
      if (frame % 2 == 0) InputQueue::SetKey(KeyCode::Space, frame == 0);
      if (frame % 2 == 0) InputQueue::SetKey(KeyCode::Mouse1, frame == 0);
      Step();
      answers += Find<IConditionsList>("If").Check(Find("If")) ? 'y' : 'n';
    }
    EXPECT_EQ(answers, expected) << condition;
  }
}

}  // namespace
}  // namespace quorvel
