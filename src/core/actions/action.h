#pragma once

#include <cmath>

#include "core/actions/parameters.h"
#include "engine/scene/transform.h"

namespace quorvel {

class IActionsList;

/// What an action is run with.
struct ActionContext {
  Handle<GameObject> target;  ///< The invoker; may be empty.
  Parameters parameters;
  Handle<IActionsList> list;
  int index = 0;  ///< The action's own place in the list.
};

/// One step of an action list. An action that always finishes at once derives from `InstantAction` instead.
class IAction : public Component {
public:
  /// True when the action is done; otherwise the list runs `Execute`.
  virtual bool InstantExecute(const ActionContext&) { return false; }

  /// The last integer that it yields moves the list's cursor: 0 goes on, -1 runs this action again, 1 skips the next.
  /// A wait as the last value counts as 0. Yielding nothing, or `kNextFrame` last, ends the list.
  /// The action may be destroyed while it waits; its fields stay readable.
  virtual Routine Execute(ActionContext context);

  /// Asks a waiting action to end early.
  virtual void Stop() {}

protected:
  IAction() = default;
};

class InstantAction : public IAction {
public:
  virtual void Perform(Handle<GameObject> invoker) = 0;

  bool InstantExecute(const ActionContext& context) final {
    Perform(context.target);
    return true;
  }
};

/// An action whose routine watches `forceStop`, which it clears as it begins.
class StoppableAction : public IAction {
public:
  void Stop() override {
    forceStop = true;
    WakeSleepers();
  }

protected:
  /// Until more than `seconds` of game time have gone by.
  Wait WaitUnlessStopped(float seconds) const {
    const double end = Time::PreciseNow() + seconds;
    return Until([this, end] { return Time::PreciseNow() > end || forceStop; })
        .NotBefore(std::nextafter(end, std::numeric_limits<double>::infinity()));
  }

  bool forceStop = false;
};

}  // namespace quorvel
