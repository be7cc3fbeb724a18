#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace quorvel {

enum class NavMeshPathStatus {
  PathComplete,
  PathPartial,  ///< The goal is cut off; the path ends as near to it as one can get.
  PathInvalid,
};

/// Keep one and pass it again, and finding paths stops allocating.
struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  std::vector<Vector3> corners;  ///< With both ends.
  Vector3 goal;
};

/// Where agents can walk. The mesh is baked from the scenery's colliders when it is first needed, and follows them as
/// they come, go and move.
namespace NavMesh {

/// The nearest point of the mesh, on the ground itself, if there is one within `maxDistance`.
std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance);

/// False when either end is more than about a metre off the mesh; a partial path counts as found.
bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);

}  // namespace NavMesh
}  // namespace quorvel
