#pragma once

namespace quorvel::art {

void MakeEffects();
void MakeMusic();

}  // namespace quorvel::art
