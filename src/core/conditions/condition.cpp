#include "core/conditions/condition.h"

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
  return CheckInline(invoker, parameters);
}

}  // namespace quorvel
