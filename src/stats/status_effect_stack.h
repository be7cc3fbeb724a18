#pragma once

#include "stats/database_stats.h"

namespace quorvel {

class GameObject;

/// The instances of one status effect on one object. Their lists may add to the stack and take from it at any time.
/// Destroying the stack drops the instances without their end lists.
class StatusEffectStack {
public:
  StatusEffectStack(Handle<StatusEffectAsset> asset, Handle<GameObject> bearer) : asset(asset), bearer_(bearer) {}

  const Handle<StatusEffectAsset> asset;

  const StatusEffect& Effect() const { return asset->statusEffect; }
  int Count() const { return static_cast<int>(instances_.size()); }
  /// In seconds, oldest first.
  std::vector<float> Ages() const;

  /// Adds an instance whose start list has yet to run.
  void Push(float age = 0);
  void RunStartLists();

  /// False when there is none to end.
  bool EndOldest();
  void EndAll();

  /// A frame's step: runs the end lists of the instances that are over, and keeps the others' lists going.
  void Tick();
  /// Takes out what `Tick` has ended, and tells whether there was any.
  bool RemoveExpired();

private:
  struct Instance;

  void RunEndList(Instance& instance);

  Handle<GameObject> bearer_;
  std::vector<std::shared_ptr<Instance>> instances_;  // Oldest first. Whoever runs one's list holds it meanwhile.
};

}  // namespace quorvel
