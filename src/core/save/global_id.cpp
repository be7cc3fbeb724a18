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
  // A copy takes over only an authored id. With a generated one it would push the original out of saved games.
  type.Property(
          "gid", [](GlobalID& self) { return self.gid == self.generated_ ? std::string() : self.gid; },
          [](GlobalID& self, std::string id) { self.gid = std::move(id); })
      .Reading("id", &GlobalID::GetID);
}
QUORVEL_REGISTER(GlobalID);

const std::string& GlobalID::GetID() {
  if (gid.empty()) gid = generated_ = NewGuid();
  return gid;
}

void GlobalID::OnLoaded(const LoadInfo& info) {
  if (!info.inScene || !gid.empty()) return;
  RandomStream digits(StableHash(std::string(info.path) + Place()));
  gid = generated_ = NewGuid(true, digits);
}

}  // namespace quorvel
