#pragma once

#include "art/models/kit/model.h"

// Every family of models. docs/models.md lists what each one holds.
namespace quorvel::art {

Models Characters();
Models CharacterClips();
Models Items();
Models NatureProps();
Models CampProps();
Models VillageProps();
Models AdventureProps();
Models OutpostGround();
Models MenuGround();
Models HighlandsGround();

inline constexpr Models (*kFamilies[])() = {Characters,   CharacterClips, Items,         NatureProps, CampProps,
                                            VillageProps, AdventureProps, OutpostGround, MenuGround,  HighlandsGround};

}  // namespace quorvel::art
