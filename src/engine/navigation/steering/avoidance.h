#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace quorvel {

/// How the members of a crowd keep out of each other's way. It knows nothing of walls.
class Avoidance {
public:
  struct Member {
    Vector3 position, velocity;
    Vector3 wish;  ///< The velocity it would take if it were alone.
    float radius = 0, height = 0;
    std::optional<Vector3> goal;
    float wayToGo = 0;  ///< Roughly, along its path.
  };

  struct Advice {
    Vector3 velocity;  ///< To take in place of the wish.
    Vector3 push;      ///< The way out of those that it overlaps.
  };

  std::vector<Member> members;

  /// Call once `members` is filled, before `Advise`.
  void Sort();
  Advice Advise(size_t index) const;

private:
  static constexpr size_t kMaxNeighbours = 6;

  struct Neighbour {
    size_t index = 0;
    float distanceSquared = 0;
  };

  bool HasClosedUp(const Member& member, int fellowsAhead) const;
  size_t BucketOf(int x, int z) const;
  size_t FindNeighbours(size_t index, std::array<Neighbour, kMaxNeighbours>& nearest) const;

  float cellSize_ = 1;
  std::vector<int> firstInBucket_, nextInBucket_;
};

}  // namespace quorvel
