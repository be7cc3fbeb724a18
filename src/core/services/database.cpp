/*
 * Loads a configuration asset by a path made of the database folder and the type's name.
 */
#include "core/services/database.h"

#include "engine/content/resources.h"

namespace quorvel {

Object* IDatabase::Find(const TypeInfo& type) {
  return Resources::Load(fmt::format("{}/{}", DATABASE_RESOURCE_PATH, type.name), type.GetKind());
}

}  // namespace quorvel
