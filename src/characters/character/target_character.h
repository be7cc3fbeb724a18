#pragma once

#include "characters/character/character.h"

namespace quorvel {

enum class CharacterTarget { Player, Invoker, Character, LocalVariable, GlobalVariable, ListVariable };

/// A target that names a character. An invoker or a variable's object stands for the character on or below it, or else
/// for the one above it.
struct TargetCharacter : TargetOf<CharacterTarget> {
  Handle<Character> character;

  TargetCharacter(Target kind = Target::Character) : TargetOf(kind) {}
  static void Describe(TypeBuilder<TargetCharacter>& type);

  /// While there is no player, no `character` or nothing in the variable, this is the one that it found last.
  Handle<Character> GetCharacter(Handle<GameObject> invoker) const;

  std::string ToString() const;

private:
  mutable Handle<Character> cacheCharacter;
  mutable Handle<GameObject> cacheInvoker;
};

}  // namespace quorvel
