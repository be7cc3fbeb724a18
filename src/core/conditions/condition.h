#pragma once

#include "core/actions/parameters.h"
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
};

}  // namespace quorvel
