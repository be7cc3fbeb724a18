/*
 * Loads and replaces a list of conditions and keeps a second, flat copy of what their handles
 * point to. TakeLive notes the change count at which it made that copy.
 */
#include "core/conditions/condition.h"

namespace quorvel {

QUORVEL_REGISTER(ICondition);

void IConditionsList::Describe(TypeBuilder<IConditionsList>& type) {
  type.Property("conditions", &IConditionsList::Conditions, &IConditionsList::SetConditions);
  type.ShortForm([](IConditionsList& list, const Json& json, Reader& reader) {
    // Anything but a bare array is turned down here, with the list unchanged.
    if (!json.IsArray()) return false;
    std::vector<Handle<ICondition>> conditions;
    reader.Read(conditions, json);
    list.SetConditions(std::move(conditions));
    return true;
  });
}
QUORVEL_REGISTER(IConditionsList);

void IConditionsList::SetConditions(std::vector<Handle<ICondition>> conditions) {
  conditions_ = std::move(conditions);
  // Moves the count past the one in `liveAt_`, which marks the copy as outdated.
  ++ReferenceChanges::count;
}

void IConditionsList::TakeLive() {
  live_.clear();
  for (const Handle<ICondition> condition : conditions_) live_.push_back(condition.Get());
  liveCount_ = live_.size();
  liveAt_ = ReferenceChanges::count;
}

bool IConditionsList::Check(Handle<GameObject> invoker, const Parameters& parameters) {
  return CheckInline(invoker, parameters);
}

}  // namespace quorvel
