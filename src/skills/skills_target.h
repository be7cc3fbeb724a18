#pragma once

#include "core/variables/targets.h"
#include "skills/skills.h"

namespace quorvel {

/// The `Skills` on the target itself; without one an error is logged.
inline Handle<Skills> RequireSkills(const TargetGameObject& target, Handle<GameObject> invoker) {
  const Handle<Skills> skills = target.GetComponent<Skills>(invoker);
  if (!skills) LogError("Target Game Object does not have a Skills component");
  return skills;
}

}  // namespace quorvel
