/*
 * Draws everything from one 64-bit state that Next advances, and shapes those bits into fractions,
 * integers, directions and identifiers. An extra draw therefore shifts all later results of the
 * same stream.
 */
#include "engine/math/random.h"

#include <fmt/core.h>

#include "engine/base/per_run.h"

namespace quorvel {
namespace {
PerRun<RandomStream> runStream;
}

RandomStream& Random() { return *runStream; }

std::uint64_t RandomStream::Next() {  // SplitMix64.
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

float RandomStream::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int RandomStream::Range(int min, int maxExclusive) {
  // In 64 bits, because the distance between two ints can overflow an int.
  const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - min;
  if (span == 0) return min;
  const auto steps = static_cast<std::int64_t>(Next() % std::abs(span));
  // A reversed range counts down: Range(5, 2) gives 5, 4 or 3.
  return static_cast<int>(span > 0 ? min + steps : min - steps);
}

Vector3 RandomStream::OnUnitSphere() {
  // Bands of equal height on a sphere have equal area, so an even height spreads the points
  // evenly.
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vector3 RandomStream::InsideUnitSphere() {
  const Vector3 direction = OnUnitSphere();
  // Volume grows with the cube of the radius; without the root, points would crowd the centre.
  return direction * std::cbrt(Value());
}

std::string NewGuid(bool hyphens, RandomStream& source) {
  // Drawn in its own statement, since the order in which arguments are evaluated is not fixed.
  const std::uint64_t high = source.Next();
  std::string text = fmt::format("{:016x}{:016x}", high, source.Next());
  if (hyphens) {
    for (const size_t at : {8, 13, 18, 23}) text.insert(at, 1, '-');
  }
  return text;
}

}  // namespace quorvel
