#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"

struct btDbvt;
struct btDbvtNode;

namespace quorvel {

struct ColliderEntry;

/// Finds the colliders whose bounds may touch a region.
class BoundsTree {
public:
  using Leaf = btDbvtNode*;

  /// A collider can move by `slack` before the tree has to change.
  explicit BoundsTree(float slack);
  ~BoundsTree();

  Leaf Insert(ColliderEntry& entry, const Bounds& bounds);
  void Update(Leaf leaf, const Bounds& bounds);
  void Remove(Leaf leaf);
  /// Rebuilds the tree once enough has changed to make searches slow.
  void Balance();

  // Both append to `found`.
  void Find(const Bounds& region, std::vector<ColliderEntry*>& found) const;
  void FindAlong(const Ray& ray, float length, float radius, std::vector<ColliderEntry*>& found) const;

private:
  std::unique_ptr<btDbvt> tree_;
  float slack_;
  int changes_ = 0;
  std::vector<Leaf> leaves_, branches_;  ///< Kept to spare `Balance` allocations.
};

}  // namespace quorvel
