#pragma once

#include "core/actions/parameters.h"
#include "engine/base/depth_guard.h"
#include "engine/scene/reference_changes.h"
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
  static void Describe(TypeBuilder<IConditionsList>& type);

  /// It keeps pointers to them, so a change goes through the setter.
  const std::vector<Handle<ICondition>>& Conditions() const { return conditions_; }
  void SetConditions(std::vector<Handle<ICondition>> conditions);

  /// Stops at the first that fails; one that raises an error has failed.
  bool Check(Handle<GameObject> invoker = {}, const Parameters& parameters = Parameters::kNone);
  /// The same inline, for a walk that checks many lists.
  inline bool CheckInline(Handle<GameObject> invoker, const Parameters& parameters);
  /// The same without its depth guard, for a walk that has taken that guard already.
  inline bool CheckGuarded(Handle<GameObject> invoker, const Parameters& parameters);

private:
  static constexpr const char* kWhatNests = "conditions";

  /// How many of its conditions `live_` holds as pointers, null where one is gone. They are taken again whenever one
  /// may have gone stale.
  size_t LiveCount() {
    if (liveAt_ != ReferenceChanges::count) [[unlikely]]
      TakeLive();
    return liveCount_;
  }
  void TakeLive();

  std::vector<Handle<ICondition>> conditions_;
  std::vector<ICondition*> live_;
  size_t liveCount_ = 0;
  std::uint64_t liveAt_ = ~std::uint64_t{0};
};

inline bool IConditionsList::CheckInline(Handle<GameObject> invoker, const Parameters& parameters) {
  const DepthGuard guard(kWhatNests);
  return guard && CheckGuarded(invoker, parameters);
}

inline bool IConditionsList::CheckGuarded(Handle<GameObject> invoker, const Parameters& parameters) {
  ICondition* condition = nullptr;
  try {
    // A condition may free objects or change the list, so the pointers are looked at again after each.
    for (size_t i = 0; i < LiveCount(); ++i) {
      condition = live_[i];
      if (condition && !condition->CheckWith(invoker, parameters)) return false;
    }
  } catch (const std::exception& error) {
    ReportEndedCall(condition ? static_cast<const Object*>(condition) : this, error);
    return false;
  }
  return true;
}

}  // namespace quorvel
