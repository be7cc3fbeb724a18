/*
 * Builds simple levels and movers out of game objects with colliders, placed by formulas so that
 * each run gets the same scene. Boxes are the base of the floor, stairs, yard and crates; the
 * terrain makes its own mesh.
 */
#include "support/physics_scenes.h"

#include "engine/graphics/mesh.h"

namespace quorvel {
namespace {

GameObject& AddObject(const char* name, const Vector3& position) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetPosition(position);
  return object;
}

}  // namespace

GameObject& AddBox(const Vector3& center, const Vector3& size, const Vector3& eulerAngles) {
  GameObject& box = AddObject("Box", center);
  box.transform().SetEulerAngles(eulerAngles);
  box.AddComponent<BoxCollider>()->size = size;
  return box;
}

GameObject& AddFloor(float side) { return AddBox({0, -0.5f, 0}, {side, 1, side}); }

GameObject& AddTerrain(int side, float (*height)(float x, float z)) {
  const Handle<Mesh> mesh = CreateAsset<Mesh>();
  const std::uint32_t row = side + 1;
  for (std::uint32_t i = 0; i < row * row; ++i) {
    const float x = i % row - side / 2.f, z = i / row - side / 2.f;
    mesh->vertices.emplace_back(x, height(x, z), z);
    // The last vertex of a row and the whole last row start no square. With a side of 2, vertex 0
    // gives the triangles 0, 3, 4 and 0, 4, 1.
    if (i % row + 1 == row || i / row + 1 == row) continue;
    mesh->triangles.insert(mesh->triangles.end(), {i, i + row, i + row + 1, i, i + row + 1, i + 1});
  }
  GameObject& terrain = AddObject("Terrain", kZero);
  terrain.AddComponent<MeshCollider>()->mesh = mesh;
  return terrain;
}

void AddStairs(int steps, float rise, float tread) {
  // Each box is 20 long and starts one tread further on, so it reaches far behind the steps before
  // it, and the last one forms the landing.
  for (int step = 0; step < steps; ++step) AddBox({0, rise * (step + 0.5f), 2 + tread * step + 10}, {4, rise, 20});
}

void AddYardOfBoxes() {
  AddFloor(80);
  for (int i = 0; i < 100; ++i) AddBox({i % 10 * 6 - 27, 1, i / 10 * 6 - 27}, {2, 2, 2}, {0, i * 37, 0});
}

Vector3 PlaceInYard(int index) {
  // 389 shares no factor with 1,000, so indices 0 to 999 give each place once, in scattered order.
  // The rows lie midway between the rows of boxes: index 1 is place 389, at x = 27.3 and z = -12.
  const int place = index * 389 % 1000;
  return {place % 100 * 0.7f - 35, 0.02f, place / 100 * 6 - 30};
}

CharacterController& AddController(const Vector3& feet, float radius) {
  CharacterController& controller = *AddObject("Walker", feet).AddComponent<CharacterController>();
  controller.radius = radius;
  controller.center = {0, 1, 0};
  return controller;
}

NavMeshAgent& AddAgent(const Vector3& feet) { return *AddObject("Agent", feet).AddComponent<NavMeshAgent>(); }

Rigidbody& AddCrate(const Vector3& center, float side) {
  return *AddBox(center, Vector3(side)).AddComponent<Rigidbody>();
}

}  // namespace quorvel
