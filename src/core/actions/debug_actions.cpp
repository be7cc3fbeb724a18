/*
 * Actions that write to the log, and actions that carry data for authoring tools and do nothing in
 * the game. The logging ones do their work in Perform; the others inherit an empty Perform from
 * AuthoringAction, so running them changes nothing.
 */
#include "core/actions/action.h"
#include "core/variables/targets.h"

namespace quorvel {

class ActionDebugMessage final : public InstantAction {
public:
  enum class LogType { NORMAL, WARNING, ERROR };

  LogType logType = LogType::NORMAL;
  std::string message = "debug message";

  static void Describe(TypeBuilder<ActionDebugMessage>& type) {
    type.Field("logType", &ActionDebugMessage::logType);
    type.Field("message", &ActionDebugMessage::message);
  }

  void Perform(Handle<GameObject>) override {
    if (logType == LogType::NORMAL) return Log(LogLevel::Info, message);
    // NORMAL has already returned, so whatever is not WARNING here is an error. Warnings and
    // errors also pass this action's object to the log, which plain messages do not.
    Log(logType == LogType::WARNING ? LogLevel::Warning : LogLevel::Error, gameObject(), message);
  }
};
QUORVEL_REGISTER(ActionDebugMessage);

class ActionDebugName final : public InstantAction {
public:
  TargetGameObject object{TargetGameObject::Target::Invoker};

  // The described name is "_object", not the member's name, so renaming the member need not change
  // this string.
  static void Describe(TypeBuilder<ActionDebugName>& type) { type.Field("_object", &ActionDebugName::object); }

  void Perform(Handle<GameObject> invoker) override {
    if (const Handle<GameObject> found = object.GetGameObject(invoker)) Log(LogLevel::Info, found->name);
  }
};
QUORVEL_REGISTER(ActionDebugName);

/// The base of the actions that speak to authors and their tools. The game passes over them.
class AuthoringAction : public InstantAction {
public:
  // Derived types inherit this empty body, so they need nothing but their fields, if they have
  // some.
  void Perform(Handle<GameObject>) override {}
};

class ActionComment final : public AuthoringAction {
public:
  std::string comment;

  static void Describe(TypeBuilder<ActionComment>& type) { type.Field("comment", &ActionComment::comment); }
};
QUORVEL_REGISTER(ActionComment);

class ActionDebugBreak final : public AuthoringAction {
public:
  bool isEnabled = true;

  static void Describe(TypeBuilder<ActionDebugBreak>& type) { type.Field("isEnabled", &ActionDebugBreak::isEnabled); }
};
QUORVEL_REGISTER(ActionDebugBreak);

class ActionDebugBeep final : public AuthoringAction {};
QUORVEL_REGISTER(ActionDebugBeep);

class ActionDebugPause final : public AuthoringAction {};
QUORVEL_REGISTER(ActionDebugPause);

}  // namespace quorvel
