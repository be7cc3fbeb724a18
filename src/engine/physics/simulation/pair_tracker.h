#pragma once

#include "engine/physics/collider_set.h"

namespace quorvel {

/// Turns the pairs of colliders that touch in each step into calls of enter, stay and exit.
class PairTracker {
public:
  enum class Stage { Enter, Stay, Exit };

  /// Tells `listeners`, an object on one side of a pair, of `other`. The normal leads out of `other`.
  using Tell = void (*)(const GameObject& listeners, Stage stage, Collider& other, const Vector3& point,
                        const Vector3& normal);

  /// A pair may be added any number of times, either way round. The normal leads out of `b`.
  void Add(const Collider& a, const Collider& b, const Vector3& point = {}, const Vector3& normal = {});
  /// Ends the step.
  void Report(Tell tell);

private:
  struct Pair {
    std::pair<int, int> serials;
    Handle<Collider> a, b;
    Vector3 point, normal;

    bool operator<(const Pair& other) const { return serials < other.serials; }
  };

  static void Report(const Pair& pair, Stage stage, Tell tell);

  std::vector<Pair> now_, before_;
};

}  // namespace quorvel
