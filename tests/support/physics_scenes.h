#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"

// Pieces of levels for the tests and benchmarks of whatever moves.
namespace quorvel {

GameObject& AddBox(const Vector3& center, const Vector3& size, const Vector3& eulerAngles = {});
/// A square about the origin, with its top at height 0.
GameObject& AddFloor(float side = 60);
/// A mesh collider about the origin, of one-metre squares.
GameObject& AddTerrain(int side, float (*height)(float x, float z));
/// Steps that rise along z from z = 2, and a landing after them.
void AddStairs(int steps, float rise, float tread);
/// Ten rows of ten two-metre boxes, six metres apart, on a floor.
void AddYardOfBoxes();
/// The `index`th of up to 1,000 free places in that yard.
Vector3 PlaceInYard(int index);

CharacterController& AddController(const Vector3& feet, float radius = 0.3f);
NavMeshAgent& AddAgent(const Vector3& feet);
/// A free body with a box collider.
Rigidbody& AddCrate(const Vector3& center, float side = 1);

}  // namespace quorvel
