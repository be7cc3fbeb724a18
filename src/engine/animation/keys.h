#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace quorvel {

/// A moment between two keys.
struct KeySpan {
  size_t from = 0;
  size_t to = 0;
  float fraction = 0;
};

/// Where `time` falls among `times`, which must ascend and not be empty. Outside them it is at the nearer end.
inline KeySpan FindKeys(std::span<const float> times, float time) {
  const size_t last = times.size() - 1;
  if (time >= times[last]) return {last, last, 0};
  if (!(time >= times[0])) return {};
  // Baked clips have evenly spaced keys, which spares the search.
  const float guess = (time - times[0]) / (times[last] - times[0]) * static_cast<float>(last);
  size_t from = guess < static_cast<float>(last) ? static_cast<size_t>(guess) : last - 1;
  if (time < times[from] || time >= times[from + 1]) {
    from = std::upper_bound(times.begin(), times.end(), time) - times.begin() - 1;
  }
  return {from, from + 1, (time - times[from]) / (times[from + 1] - times[from])};
}

/// Values over time with straight lines between them. Two keys at one time make a step.
template <class T>
struct Keys {
  std::vector<float> times;  ///< Seconds, ascending.
  std::vector<T> values;     ///< Neighbouring rotations lie in the same half, so that they blend the short way.

  bool Empty() const { return times.empty(); }
  float End() const { return Empty() ? 0 : times.back(); }

  /// There must be a key. A rotation comes out a little short of unit length.
  T Sample(float time) const { return At(FindKeys(times, time)); }
  /// `at` was found among these times, or among others equal to them.
  T At(const KeySpan& at) const { return values[at.from] * (1 - at.fraction) + values[at.to] * at.fraction; }
};

}  // namespace quorvel
