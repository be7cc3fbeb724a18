/*
 * Prepares the output first, then writes the effects and the music.
 */
#include "art/common/output.h"
#include "art/sounds/sounds.h"

int main(int argc, char** argv) {
  using namespace quorvel::art;
  OpenOutput(argc, argv);
  MakeEffects();
  MakeMusic();
}
