/*
 * Gives a variable a new value from a constant, from another variable or from an object, and also
 * flips, resets and logs variables. The assignment actions are thin instances of one template,
 * which fixes the type of the constant and, for objects, texts and vectors, the function that
 * turns an object into a value. Its Perform either writes the constant at once or hands over to
 * the shared base, which looks at the chosen source first. Apart from the reset, the actions reach
 * their variable through a VariableProperty together with the invoker.
 */
#include "core/actions/action.h"
#include "core/services/hooks.h"
#include "core/variables/properties.h"

namespace quorvel {
namespace {

// The locators global, local and list come from VariableLocators and serve only as sources here;
// the destination has a property of its own.
class IActionVariablesAssign : public InstantAction, public VariableLocators {
public:
  enum class ValueFrom { Player, Invoker, Constant, GlobalVariable, LocalVariable, ListVariable };

  ValueFrom valueFrom = ValueFrom::Constant;  ///< Only assignments of objects, texts and vectors heed it.
  VariableProperty variable;                  ///< The destination.

  static void Describe(TypeBuilder<IActionVariablesAssign>& type) {
    type.Field("valueFrom", &IActionVariablesAssign::valueFrom)
        .Field("global", &IActionVariablesAssign::global)
        .Field("local", &IActionVariablesAssign::local)
        .Field("list", &IActionVariablesAssign::list)
        .Field("variable", &IActionVariablesAssign::variable);
  }

protected:
  IActionVariablesAssign() = default;

  /// `ofObject` says what the player or the invoker stands for. Without that object nothing is written.
  void ExecuteAssignement(Handle<GameObject> invoker, const AnyValue& constant, AnyValue (*ofObject)(GameObject&)) {
    // The first four cases finish inside the switch. Player and Invoker leave it, because both
    // need an object that may be missing.
    switch (valueFrom) {
      case ValueFrom::Constant: return variable.Set(constant, invoker);
      case ValueFrom::GlobalVariable: return variable.Set(global.Get(), invoker);
      case ValueFrom::LocalVariable: return variable.Set(local.Get(invoker), invoker);
      case ValueFrom::ListVariable: return variable.Set(list.Get(invoker), invoker);
      default: break;
    }
    const Handle<GameObject> object = valueFrom == ValueFrom::Player ? HookPlayer::GetGameObject() : invoker;
    // ofObject takes a reference, so the handle has to be tested before it is dereferenced.
    if (object) variable.Set(ofObject(*object), invoker);
  }
};
QUORVEL_REGISTER(IActionVariablesAssign);

/// Without an `ofObject`, it always writes its constant.
template <class Self, class T, AnyValue (*ofObject)(GameObject&) = nullptr>
class Assignment : public IActionVariablesAssign {
public:
  T value;

  // Self is the concrete action, so the description belongs to that type although the member lives
  // in this template.
  static void Describe(TypeBuilder<Self>& type) { type.Field("value", &Assignment::value); }

  void Perform(Handle<GameObject> invoker) final {
    // Settled at compile time: a bool assignment whose valueFrom is Player still writes its own
    // value.
    if constexpr (ofObject == nullptr) {
      variable.Set(value, invoker);
    } else {
      ExecuteAssignement(invoker, value, ofObject);
    }
  }

protected:
  // Actions that pass nothing start from a value-initialized T, such as an empty handle or an
  // empty text.
  explicit Assignment(T initial = {}) : value(initial) {}
};

struct ActionVariablesAssignBool final : Assignment<ActionVariablesAssignBool, bool> {
  ActionVariablesAssignBool() : Assignment(true) {}
};
QUORVEL_REGISTER(ActionVariablesAssignBool);

struct ActionVariablesAssignNumber final : Assignment<ActionVariablesAssignNumber, float> {
  // Starts at 1, where a value-initialized float would be 0.
  ActionVariablesAssignNumber() : Assignment(1) {}
};
QUORVEL_REGISTER(ActionVariablesAssignNumber);

struct ActionVariablesAssignColor final : Assignment<ActionVariablesAssignColor, Color> {
  ActionVariablesAssignColor() : Assignment(kWhite) {}
};
QUORVEL_REGISTER(ActionVariablesAssignColor);

struct ActionVariablesAssignSprite final : Assignment<ActionVariablesAssignSprite, Handle<Sprite>> {};
QUORVEL_REGISTER(ActionVariablesAssignSprite);

struct ActionVariablesAssignTexture2D final : Assignment<ActionVariablesAssignTexture2D, Handle<Texture2D>> {};
QUORVEL_REGISTER(ActionVariablesAssignTexture2D);

AnyValue Itself(GameObject& object) { return object; }
struct ActionVariablesAssignGameObject final : Assignment<ActionVariablesAssignGameObject, Handle<GameObject>, Itself> {
};
QUORVEL_REGISTER(ActionVariablesAssignGameObject);

AnyValue NameOf(GameObject& object) { return object.name; }
struct ActionVariablesAssignString final : Assignment<ActionVariablesAssignString, std::string, NameOf> {};
QUORVEL_REGISTER(ActionVariablesAssignString);

AnyValue PositionOf(GameObject& object) { return object.transform().Position(); }
struct ActionVariablesAssignVector3 final : Assignment<ActionVariablesAssignVector3, Vector3, PositionOf> {};
QUORVEL_REGISTER(ActionVariablesAssignVector3);

// Drops the height and keeps x and z: an object at (3, 5, 7) gives (3, 7), so the vector's second
// component is the z of the position.
AnyValue GroundPositionOf(GameObject& object) {
  const Vector3 position = object.transform().Position();
  return Vector2(position.x, position.z);
}
struct ActionVariablesAssignVector2 final : Assignment<ActionVariablesAssignVector2, Vector2, GroundPositionOf> {};
QUORVEL_REGISTER(ActionVariablesAssignVector2);

class ActionVariablesToggleBool final : public InstantAction {
public:
  VariableProperty variable;

  static void Describe(TypeBuilder<ActionVariablesToggleBool>& type) {
    type.Field("variable", &ActionVariablesToggleBool::variable);
  }

  void Perform(Handle<GameObject> invoker) override {
    const AnyValue held = variable.Get(invoker);
    // The type is tested before As reads it. A variable that holds something other than a bool is
    // neither converted nor written.
    if (held.If<bool>()) variable.Set(!held.As<bool>(), invoker);
  }
};
QUORVEL_REGISTER(ActionVariablesToggleBool);

/// Puts every variable of the game back to its definition, without change events.
class ActionVariablesReset final : public InstantAction {
public:
  void Perform(Handle<GameObject>) override { VariablesManager::Reset(); }
};
QUORVEL_REGISTER(ActionVariablesReset);

class ActionVariableDebug final : public InstantAction {
public:
  VariableProperty variable;

  static void Describe(TypeBuilder<ActionVariableDebug>& type) {
    type.Field("variable", &ActionVariableDebug::variable);
  }

  void Perform(Handle<GameObject> invoker) override {
    // The value is looked up with the invoker, since a local or list variable may depend on it;
    // nothing is written.
    LogInfo("{0}: {1}", variable.ToString(), variable.ToStringValue(invoker));
  }
};
QUORVEL_REGISTER(ActionVariableDebug);

}  // namespace
}  // namespace quorvel
