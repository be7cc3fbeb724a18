/*
 * Makes assets from their type at run time, and clones them by copying described fields.
 */
#include "engine/scene/asset.h"

#include "engine/scene/world.h"

namespace quorvel {

void Asset::Describe(TypeBuilder<Asset>& type) { type.Field("name", &Asset::name); }
QUORVEL_REGISTER(Asset);

Asset& CreateAsset(const TypeInfo& type) { return World::Make<Asset>(type); }

Asset& CloneAsset(const Asset& original) {
  Asset& copy = CreateAsset(original.Type());
  const Description& description = original.Type().Described();
  description.Copy(static_cast<Object*>(&copy), static_cast<const Object*>(&original));
  description.Visit(static_cast<Object*>(&copy), [&](ObjectHandle& handle) {
    // An asset that refers to itself would otherwise have a clone that still points at the
    // original.
    if (handle == &original) handle = ObjectHandle(&copy);
  });
  return copy;
}

}  // namespace quorvel
