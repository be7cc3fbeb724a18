// The entry that libFuzzer, or the replayer of the ordinary builds, calls with each input.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made on first use, so that it comes after every static of the program.
  static const auto game = std::make_unique<quorvel::TestGame>();
  quorvel::FuzzOne(*game, {reinterpret_cast<const char*>(data), size});
  game->TakeProblems();
  return 0;
}
