#pragma once

namespace quorvel {

/// Whom a navigation mesh is baked for. Metres and degrees.
struct NavMeshSettings {
  float agentRadius = 0.4f;  ///< How far the mesh keeps from walls and drops.
  float agentHeight = 1.8f;  ///< The lowest ceiling that can be passed.
  float agentSlope = 45;
  float agentClimb = 0.4f;  ///< The highest step.
  float cellSize = 0.2f;    ///< Twice as large bakes four times as fast, and needs wider doorways.

  bool operator==(const NavMeshSettings&) const = default;
};

}  // namespace quorvel
