#include "core/save/global_id.h"

#include "engine/math/random.h"

namespace quorvel {
namespace {

/// FNV-1a. Saved games depend on it, so it must never change.
std::uint64_t StableHash(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

}  // namespace

void GlobalID::Describe(TypeBuilder<GlobalID>& type) {
  type.Alias(
      "gid", [](GlobalID& self) { return self.gid; }, [](GlobalID& self, std::string id) { self.gid = std::move(id); });
  // Only templates and scene files pass their ids on. A copy of a living object would push that out of saved games.
  type.Property(
      "gidForCopies", [](GlobalID& self) { return self.gameObject().IsTemplate() ? self.gid : std::string(); },
      [](GlobalID& self, std::string id) { self.gid = std::move(id); });
}
QUORVEL_REGISTER(GlobalID);

const std::string& GlobalID::GetID() {
  if (gid.empty()) gid = NewGuid();
  return gid;
}

void GlobalID::OnLoaded(const LoadInfo& info) {
  if (!info.inScene || !gid.empty()) return;
  RandomStream digits(StableHash(std::string(info.path) + Place()));
  gid = NewGuid(true, digits);
}

}  // namespace quorvel
