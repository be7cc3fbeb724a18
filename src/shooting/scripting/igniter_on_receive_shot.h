#pragma once

#include "shooting/weapons/ammo.h"

namespace quorvel::shooter {

/// Tells every `IgniterOnReceiveShot` on the object and its active descendants that it was shot.
void NotifyShot(GameObject& struck, CharacterShooter& shooter, ShotType type);

}  // namespace quorvel::shooter
