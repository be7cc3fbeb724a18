#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vector.h"

namespace quorvel {

/// A stream of chance that is the same on every platform. For effects that only show (particles), so that drawing
/// more or less of them never changes the game; the game itself draws from `Random`.
class RandomStream {
public:
  explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();
  float Value();  ///< In [0, 1).
  float Range(float min, float max);
  int Range(int min, int maxExclusive);  ///< `min` when the two are equal.
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();

private:
  std::uint64_t state_;
};

/// The run's one source of chance, seeded by `--seed`: `Random().Range(0, 6)`.
RandomStream& Random();

/// 32 hexadecimal digits from `source`, in groups of 8-4-4-4-12 when `hyphens` is set.
std::string NewGuid(bool hyphens = true, RandomStream& source = Random());

}  // namespace quorvel
