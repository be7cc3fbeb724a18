#pragma once

#include "art/models/kit/model.h"
#include "art/models/kit/solids.h"

// What several props are built from. A prop stands on the origin and shows its front to -z.
namespace quorvel::art {

Model Prop(const std::string& name, Shape body, std::vector<Node> parts = {});

/// Darkens a shape towards the ground, up to `height`, as if little light reached there.
Shape Grounded(const Shape& shape, float height);

/// Upright boards side by side, each of its own shade.
Shape Planks(Vector3 size, int count, Paint paint);
/// Boards that lie across x, one after another along z, with their tops at height 0.
Shape Deck(float width, float length, int count, Paint paint);
/// Courses of cut stone, which stand on the origin. A `bevel` costs five times the triangles.
Shape Masonry(Vector3 size, int courses, int blocks, Paint paint, float bevel = 0);
/// Two shingled slopes whose ridge runs along z, with the eaves at height 0.
Shape Roof(float width, float length, float rise, Paint paint);
/// A length of trunk with pale cut ends.
Shape Log(Vector3 from, Vector3 to, float radius);
/// A rope that hangs between two points.
Shape Rope(Vector3 from, Vector3 to, float sag, float radius = 0.025f);

/// A stone sunk a little into the ground.
Shape Boulder(Vector3 radii, int seed, Paint paint = kStone);
/// A stone with enough facets to be seen large.
Shape Crag(Vector3 radii, int seed);
Shape Crystal(float height, Paint paint);
Shape Pine(float height, int tiers, int seed);
/// Blades of grass, rooted within `spread` of the origin.
Shape Tuft(int blades, float spread);
Shape Flame(float height);
/// Hangs from the origin; its light is 0.3 below.
Shape Lantern();
Shape Crate(float size);
Shape Barrel();
Shape Sack(Paint paint);

}  // namespace quorvel::art
