#pragma once

#include "core/actions/parameters.h"
#include "engine/base/depth_guard.h"
#include "engine/scene/transform.h"

namespace quorvel {

/// Answers true or false for an invoker, enabled or not.
class ICondition : public Component {
public:
  virtual bool Check(Handle<GameObject> /*invoker*/) { return true; }
  /// What lists call; for the few conditions that read a trigger's parameters.
  virtual bool CheckWith(Handle<GameObject> invoker, const Parameters&) { return Check(invoker); }

protected:
  ICondition() = default;
};

/// Passes when all of its conditions do. Its short form is the array of them.
class IConditionsList final : public Component {
public:
  std::vector<Handle<ICondition>> conditions;

  static void Describe(TypeBuilder<IConditionsList>& type);

  /// Stops at the first that fails; one that raises an error has failed.
  bool Check(Handle<GameObject> invoker = {}, const Parameters& parameters = Parameters::kNone);
  /// The same inline, for a walk that checks many lists.
  inline bool CheckInline(Handle<GameObject> invoker, const Parameters& parameters);
};

inline bool IConditionsList::CheckInline(Handle<GameObject> invoker, const Parameters& parameters) {
  const DepthGuard guard("conditions");
  if (!guard) return false;
  for (size_t i = 0; i < conditions.size(); ++i) {
    ICondition* condition = conditions[i].Get();
    if (!condition) continue;
    bool passes = false;
    Guarded(*condition, [&] { passes = condition->CheckWith(invoker, parameters); });
    if (!passes) return false;
  }
  return true;
}

}  // namespace quorvel
