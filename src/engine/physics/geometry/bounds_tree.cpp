/*
 * Keeps collider entries in a Bullet bounding-volume tree, in boxes widened by a slack so that
 * small moves cost nothing. Inserts and larger moves add to a count, and `Balance` rebuilds the
 * branches when that count has outgrown the number of leaves. The leaves themselves survive a
 * rebuild, so what `Insert` returned stays good until `Remove`. Both searches share one descent
 * and differ in the test that they apply to each box.
 */
#include "engine/physics/geometry/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <span>

#include "engine/physics/geometry/bullet_math.h"

namespace quorvel {
namespace {

btDbvtVolume VolumeOf(const Bounds& bounds, float slack = 0) {
  return btDbvtVolume::FromMM(ToBullet(bounds.min - slack), ToBullet(bounds.max + slack));
}

template <class Test>
void Search(const btDbvtNode* node, const Test& touches, std::vector<ColliderEntry*>& found) {
  while (touches(node->volume)) {
    if (node->isleaf()) return found.push_back(static_cast<ColliderEntry*>(node->data));
    // Only the first child costs a call; the loop goes on with the second, so a tree that leans
    // that way uses little stack.
    Search(node->childs[0], touches, found);
    node = node->childs[1];
  }
}

void TakeApart(btDbvtNode* node, std::vector<btDbvtNode*>& leaves, std::vector<btDbvtNode*>& branches) {
  if (node->isleaf()) return leaves.push_back(node);
  branches.push_back(node);
  TakeApart(node->childs[0], leaves, branches);
  TakeApart(node->childs[1], leaves, branches);
}

/// Halves the leaves along their widest spread. Bullet's own rebuilds allocate, or order by address, which would make
/// runs differ.
btDbvtNode* Assemble(std::span<btDbvtNode*> leaves, std::vector<btDbvtNode*>& branches) {
  if (leaves.size() == 1) return leaves[0];
  btVector3 low = leaves[0]->volume.Center(), high = low;
  for (const btDbvtNode* leaf : leaves) {
    low.setMin(leaf->volume.Center());
    high.setMax(leaf->volume.Center());
  }
  const int axis = (high - low).maxAxis();
  const size_t half = leaves.size() / 2;
  // Low plus high is twice the centre, which orders the same without a division. Neither half
  // needs sorting inside, and with two or more leaves neither is empty: 5 split into 2 and 3.
  std::nth_element(leaves.begin(), leaves.begin() + half, leaves.end(), [axis](const auto* a, const auto* b) {
    return a->volume.Mins()[axis] + a->volume.Maxs()[axis] < b->volume.Mins()[axis] + b->volume.Maxs()[axis];
  });

  btDbvtNode* branch = branches.back();
  branches.pop_back();
  branch->childs[0] = Assemble(leaves.first(half), branches);
  branch->childs[1] = Assemble(leaves.subspan(half), branches);
  branch->childs[0]->parent = branch->childs[1]->parent = branch;
  // Both children are finished by now, so their volumes can be merged into this one.
  Merge(branch->childs[0]->volume, branch->childs[1]->volume, branch->volume);
  return branch;
}

}  // namespace

BoundsTree::BoundsTree(float slack) : tree_(std::make_unique<btDbvt>()), slack_(slack) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(ColliderEntry& entry, const Bounds& bounds) {
  changes_ += 8;  // Levels are added in rows, the worst order for a tree.
  return tree_->insert(VolumeOf(bounds, slack_), &entry);
}

void BoundsTree::Update(Leaf leaf, const Bounds& bounds) {
  // With a slack of 0.2 a lower edge at 1.0 is stored as 0.8. Moving it to 0.85 changes nothing;
  // moving it to 0.75 stores 0.55. A collider that shrinks keeps its larger box.
  if (leaf->volume.Contain(VolumeOf(bounds))) return;
  btDbvtVolume volume = VolumeOf(bounds, slack_);
  tree_->update(leaf, volume);
  ++changes_;
}

void BoundsTree::Remove(Leaf leaf) { tree_->remove(leaf); }

void BoundsTree::Balance() {
  // With 100 leaves the count must pass 200, which takes 201 updates or 26 inserts at 8 each.
  if (changes_ <= 2 * tree_->m_leaves || tree_->empty()) return;
  changes_ = 0;
  leaves_.clear();
  // A tree of 5 leaves has 4 branches, and `Assemble` uses one for each split, also 4. That leaves
  // `branches_` empty again, so only `leaves_` needs clearing.
  TakeApart(tree_->m_root, leaves_, branches_);
  tree_->m_root = Assemble(leaves_, branches_);
  // A reused branch still points to its former parent, while Bullet knows the root by having none.
  tree_->m_root->parent = nullptr;
}

void BoundsTree::Find(const Bounds& region, std::vector<ColliderEntry*>& found) const {
  if (tree_->empty()) return;
  const auto touches = [&region](const btDbvtVolume& volume) {
    const btVector3 &low = volume.Mins(), &high = volume.Maxs();
    // One branch instead of six that cannot be predicted.
    return (low.x() <= region.max.x) & (high.x() >= region.min.x) & (low.y() <= region.max.y) &
           (high.y() >= region.min.y) & (low.z() <= region.max.z) & (high.z() >= region.min.z);
  };
  Search(tree_->m_root, touches, found);
}

void BoundsTree::FindAlong(const Ray& ray, float length, float radius, std::vector<ColliderEntry*>& found) const {
  if (tree_->empty()) return;
  Vector3 inverse;
  for (int axis = 0; axis < 3; ++axis) {
    // Dividing by zero would give infinity, and infinity times a zero distance is not a number.
    // The large finite value keeps the test below valid for rays that run along a face.
    inverse[axis] = std::abs(ray.direction[axis]) > 1e-20f ? 1 / ray.direction[axis] : 1e20f;
  }
  const auto touches = [&](const btDbvtVolume& volume) {
    const Vector3 a = (FromBullet(volume.Mins()) - radius - ray.origin) * inverse;
    const Vector3 b = (FromBullet(volume.Maxs()) + radius - ray.origin) * inverse;
    // The ray must enter the last slab before it leaves the first. Along x, a box from 2 to 3 with
    // radius 0.5 is entered at 1.5 and left at 3.5: a length of 5 touches it, a length of 1 does
    // not.
    return std::max({0.f, std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}) <=
           std::min({length, std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)});
  };
  Search(tree_->m_root, touches, found);
}

}  // namespace quorvel
