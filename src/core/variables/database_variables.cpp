/*
 * Describes the fields of the variables database and its assets, and registers the assets, so that
 * they can be read from data.
 */
#include "core/variables/database_variables.h"

namespace quorvel {

void SOVariable::Describe(TypeBuilder<SOVariable>& type) {
  // The short form hands the JSON to ReadBareVariable, which fills the inner variable directly.
  type.Field("variable", &SOVariable::variable).ShortForm([](SOVariable& self, const Json& json, Reader& reader) {
    return ReadBareVariable(self.variable, json, reader);
  });
}
QUORVEL_REGISTER(SOVariable);

void GlobalVariables::Describe(TypeBuilder<GlobalVariables>& type) {
  type.Field("references", &GlobalVariables::references);
}
QUORVEL_REGISTER(GlobalVariables);

// Tag is not registered itself: it is a plain struct held by value in the array of GlobalTags.
void Tag::Describe(TypeBuilder<Tag>& type) { type.Field("name", &Tag::name).Field("color", &Tag::color); }

void GlobalTags::Describe(TypeBuilder<GlobalTags>& type) { type.Field("tags", &GlobalTags::tags); }
QUORVEL_REGISTER(GlobalTags);

void DatabaseVariables::Describe(TypeBuilder<DatabaseVariables>& type) {
  type.Field("tags", &DatabaseVariables::tags).Field("variables", &DatabaseVariables::variables);
}
QUORVEL_REGISTER(DatabaseVariables);

}  // namespace quorvel
