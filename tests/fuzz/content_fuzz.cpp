// Content files as people write them: scenes, templates and data assets, read, opened and run for a few frames.

#include "engine/content/resources.h"
#include "fuzz/fuzz_target.h"

namespace quorvel {

void FuzzOne(TestGame& game, std::string_view bytes) {
  // A file is read once in a run; a new run forgets it.
  game.Restart();
  game.WriteFile("Fuzzed.json", bytes);
  game.WriteFile("Scenes/Fuzzed.json", bytes);
  Resources::LoadFile("Fuzzed");
  if (game.OpenScene("Fuzzed")) game.Step(2);
}

}  // namespace quorvel
