#pragma once

#include "art/models/kit/model.h"

// Every family of models. docs/models.md lists what each one holds.
namespace quorvel::art {

Models Characters();
Models CharacterClips();
Models Items();

inline constexpr Models (*kFamilies[])() = {Characters, CharacterClips, Items};

}  // namespace quorvel::art
