/*
 * Answers from a fixed flag, a repeating pattern or the input of the moment; the invoker is
 * ignored throughout. ConditionPattern alone changes itself when asked, so how often it is checked
 * matters. The key and mouse conditions choose what to watch, while InputCondition holds which
 * phase of the press counts.
 */
#include "core/conditions/condition.h"
#include "engine/input/input.h"

namespace quorvel {

class ConditionSimple final : public ICondition {
public:
  bool satisfied = true;

  static void Describe(TypeBuilder<ConditionSimple>& type) { type.Field("satisfied", &ConditionSimple::satisfied); }

  bool Check(Handle<GameObject>) override { return satisfied; }
};
QUORVEL_REGISTER(ConditionSimple);

/// Gives the answers of its pattern in turn, whoever asks.
class ConditionPattern final : public ICondition {
public:
  enum class Value { True, False };

  std::vector<Value> pattern{Value::True, Value::False};
  int patternIndex = 0;

  static void Describe(TypeBuilder<ConditionPattern>& type) {
    type.Field("pattern", &ConditionPattern::pattern);
    type.Field("patternIndex", &ConditionPattern::patternIndex);
  }

  // A call uses up one answer, and a list that stops at an earlier failing condition does not
  // advance it.
  bool Check(Handle<GameObject>) override {
    if (pattern.empty()) return false;
    // The remainder brings a stored index of any size into range. With the default pattern, index
    // 0 answers true and stores 1; the next call answers false and wraps to 0.
    const size_t index = static_cast<size_t>(patternIndex) % pattern.size();
    patternIndex = static_cast<int>((index + 1) % pattern.size());
    return pattern[index] == Value::True;
  }
};
QUORVEL_REGISTER(ConditionPattern);

class InputCondition : public ICondition {
public:
  enum class STATE { BeingPressed, JustPressed, JustReleased };

  STATE state;

  static void Describe(TypeBuilder<InputCondition>& type) { type.Field("state", &InputCondition::state); }

protected:
  explicit InputCondition(STATE state) : state(state) {}

  bool IsInState(KeyCode key) const {
    if (state == STATE::BeingPressed) return Input::GetKey(key);
    return state == STATE::JustPressed ? Input::GetKeyDown(key) : Input::GetKeyUp(key);
  }
};
QUORVEL_REGISTER(InputCondition);

class ConditionInputKey final : public InputCondition {
public:
  KeyCode key = KeyCode::Space;

  ConditionInputKey() : InputCondition(STATE::JustReleased) {}
  static void Describe(TypeBuilder<ConditionInputKey>& type) { type.Field("key", &ConditionInputKey::key); }

  bool Check(Handle<GameObject>) override { return IsInState(key); }
};
QUORVEL_REGISTER(ConditionInputKey);

class ConditionInputMouse final : public InputCondition {
public:
  enum class MOUSE_BUTTON { LeftButton, RightButton, MiddleButton };

  MOUSE_BUTTON button = MOUSE_BUTTON::LeftButton;

  ConditionInputMouse() : InputCondition(STATE::BeingPressed) {}
  static void Describe(TypeBuilder<ConditionInputMouse>& type) { type.Field("button", &ConditionInputMouse::button); }

  // The number follows the order of MOUSE_BUTTON: left is 0, right 1 and middle 2, so reordering
  // the enumerators would change the buttons.
  bool Check(Handle<GameObject>) override { return IsInState(MouseButtonKey(static_cast<int>(button))); }
};
QUORVEL_REGISTER(ConditionInputMouse);

}  // namespace quorvel
