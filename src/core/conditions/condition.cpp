#include "core/conditions/condition.h"

#include "engine/base/depth_guard.h"

namespace quorvel {

QUORVEL_REGISTER(ICondition);

void IConditionsList::Describe(TypeBuilder<IConditionsList>& type) {
  type.Field("conditions", &IConditionsList::conditions);
  type.ShortForm([](IConditionsList& list, const Json& json, Reader& reader) {
    if (json.IsArray()) reader.Read(list.conditions, json);
    return json.IsArray();
  });
}
QUORVEL_REGISTER(IConditionsList);

bool IConditionsList::Check(Handle<GameObject> invoker, const Parameters& parameters) {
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
