/*
 * Finds the character that a target names, afresh on each call, and remembers it in a cache that
 * the const `GetCharacter` may write. A player, `character` or variable that yields no object
 * leaves the cache alone, so the previous answer stands. The other cases search the object's
 * hierarchy.
 */
#include "characters/character/target_character.h"

#include "core/services/hooks.h"

namespace quorvel {
namespace {

Handle<Character> CharacterOf(const GameObject& object) {
  const Handle<Character> below = object.GetComponentInChildren<Character>();
  return below ? below : object.GetComponentInParent<Character>();
}

}  // namespace

void TargetCharacter::Describe(TypeBuilder<TargetCharacter>& type) {
  type.Field("target", &TargetCharacter::target).Field("character", &TargetCharacter::character);
  type.Base<VariableLocators>().ShortForm([](TargetCharacter& self, const Json& json, Reader& reader) {
    return self.ReadShortForm(json, reader, Target::Character, self.character);
  });
}

Handle<Character> TargetCharacter::GetCharacter(Handle<GameObject> invoker) const {
  switch (target) {
    case Target::Player:
      if (HookPlayer::Instance()) cacheCharacter = HookPlayer::Get<Character>();
      break;
    case Target::Character:
      if (character) cacheCharacter = character;
      break;
    case Target::Invoker:
      // The hierarchy is searched again only for another invoker or once the cached character is
      // gone. Having no invoker clears the cache.
      if (invoker && cacheCharacter && cacheInvoker == invoker) break;
      cacheCharacter = invoker ? CharacterOf(*invoker) : nullptr;
      cacheInvoker = invoker;
      break;
    default:
      const Handle<GameObject> object = ReadVariable(invoker).AsObject();
      // The search is skipped when the object is the cached character's own.
      if (object && !(cacheCharacter && object == &cacheCharacter->gameObject())) cacheCharacter = CharacterOf(*object);
  }
  return cacheCharacter;
}

std::string TargetCharacter::ToString() const {
  if (Scope()) return ToStringIn(*Scope());
  if (target == Target::Character) return std::string(character ? character->Name() : "(none)");
  return std::string(EnumName(target));
}

}  // namespace quorvel
