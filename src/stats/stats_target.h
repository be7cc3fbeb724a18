#pragma once

#include "core/variables/targets.h"
#include "stats/stats.h"

namespace quorvel {

/// The first `Stats` on the target or below it; null without one.
inline Stats* FindStats(const TargetGameObject& target, Handle<GameObject> invoker,
                        Inactive inactive = Inactive::Skip) {
  const Handle<GameObject> object = target.GetGameObject(invoker);
  return object ? object->GetComponentInChildren<Stats>(inactive).Get() : nullptr;
}

/// The same, with an error line led by `asker` that says what is missing.
inline Stats* RequireStats(const TargetGameObject& target, Handle<GameObject> invoker, std::string_view asker) {
  const Handle<GameObject> object = target.GetGameObject(invoker);
  Stats* stats = object ? object->GetComponentInChildren<Stats>().Get() : nullptr;
  if (!object) LogError("{}: No target defined", asker);
  if (object && !stats) LogError(*object, "{}: Could not get Stats component in target", asker);
  return stats;
}

}  // namespace quorvel
