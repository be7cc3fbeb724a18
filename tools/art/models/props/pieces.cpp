/*
 * Holds reusable parts for props, from planks, walls and roofs to stones, plants, lights and
 * containers. Most functions return a Shape that callers can move, scale and join, and Prop turns
 * a finished one into a named model. Many pieces are shaped at unit size and scaled at the end,
 * which keeps their proportions. Random variation comes from dice seeded by an argument or a
 * count, so the order of draws is part of the look.
 */
#include "art/models/props/pieces.h"

#include <cmath>

namespace quorvel::art {

Model Prop(const std::string& name, Shape body, std::vector<Node> parts) {
  return Rigid("Props/" + name, std::move(body), std::move(parts));
}

// The dark tint is strongest at y 0 and fades out at the given height, so the shape must already
// stand on the ground when it is passed in.
Shape Grounded(const Shape& shape, float height) { return shape.Fade(0x2c2a3c, height, 0, 0.3f); }

Shape Planks(Vector3 size, int count, Paint paint) {
  Dice dice(count);
  Shape planks;
  const float pitch = size.x / count;
  for (int i = 0; i < count; ++i) {
    // Boards fill 95 percent of their pitch, leaving narrow gaps. Four boards over 0.9 have a
    // pitch of 0.225 and gaps of about 0.011.
    const Vector3 board{pitch * 0.95f, size.y, size.z * dice.Between(0.85f, 1)};
    planks += Block(board, paint * dice.Between(0.86f, 1.08f)).Move((i + 0.5f) * pitch - size.x / 2, 0, 0);
  }
  return planks;
}

Shape Deck(float width, float length, int count, Paint paint) {
  // The planks are built standing, centred and then laid flat, with the boards running across the
  // width. The last step lowers them by half their thickness, so the thickest reach y 0 and the
  // deck's height is that of its walking surface.
  return Planks({length, width, 0.08f}, count, paint).Move(0, -width / 2, 0).Turn(90, 90, 0).Move(0, -0.04f, 0);
}

Shape Masonry(Vector3 size, int courses, int blocks, Paint paint, float bevel) {
  Dice dice(courses * 7 + blocks);
  Shape wall;
  const float height = size.y / courses, length = size.x / blocks;
  for (int course = 0; course < courses; ++course) {
    // Odd courses start half a block early, and the clamping below trims both ends to the wall.
    // With three blocks of length 1, they run 0 to 0.5, 0.5 to 1.5, 1.5 to 2.5 and 2.5 to 3, so
    // the joints are staggered.
    for (float start = course % 2 * -0.5f; start < blocks; ++start) {
      const float from = std::max(start, 0.0f) * length, to = std::min<float>(start + 1, blocks) * length;
      wall += Block({to - from, height, size.z * dice.Between(0.88f, 1.05f)}, paint * dice.Between(0.8f, 1.1f), bevel)
                  .Move((from + to - size.x) / 2, course * height, 0);
    }
  }
  return wall;
}

Shape Roof(float width, float length, float rise, Paint paint) {
  // A width of 6 and a rise of 4 give a slope of 5 at about 53 degrees, and so 8 rows.
  const float slope = std::hypot(width / 2, rise), angle = glm::degrees(std::atan2(rise, width / 2));
  const int rows = std::max(2, static_cast<int>(slope / 0.6f)), columns = std::max(2, static_cast<int>(length / 0.75f));
  Dice dice(rows);
  Shape side;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      side +=
          Box({slope / rows * dice.Between(1.1f, 1.3f), 0.09f, length / columns}, paint * dice.Between(0.86f, 1.08f))
              .Turn(0, 0, 7)
              .Move((row + 0.55f) * slope / rows, 0, (column + 0.5f) * length / columns - length / 2);
    }
  }
  // The side was laid out flat from the ridge outwards. Tilting it and raising it by the rise puts
  // the ridge at the top and the eaves near y 0, and Radial then adds the opposite side.
  side = side.Turn(0, 0, -angle).Move(0, rise, 0);
  return side.Radial(2) + Rod({0, rise, -length / 2 - 0.1f}, {0, rise, length / 2 + 0.1f}, 0.13f, kWoodDark);
}

Shape Log(Vector3 from, Vector3 to, float radius) {
  const float length = glm::distance(from, to);
  // The ends are bevelled over 0.01, so the two points must be more than 0.02 apart for the levels
  // to stay in order.
  return Along(Lathe(7, {{0, radius * 0.8f, kWoodLight},
                         {0.01f, radius, kBark},
                         {length - 0.01f, radius * 0.92f, kBark},
                         {length, radius * 0.74f, kBark},
                         {length, 0, kWoodLight}}),
               from, to);
}

Shape Rope(Vector3 from, Vector3 to, float sag, float radius) {
  std::vector<Vector3> points;
  // A step of 0.125 is exact in binary, so t reaches 1 and the rope ends precisely at its target.
  // The factor 4 makes the drop equal the sag at the middle, and three quarters of it at t 0.25.
  for (float t = 0; t <= 1; t += 0.125f) points.push_back(glm::mix(from, to, t) - kUp * (4 * sag * t * (1 - t)));
  return Tube(points, radius, radius, kRope, 4);
}

Shape Boulder(Vector3 radii, int seed, Paint paint) {
  // Lifting before scaling keeps the buried share the same at any size: the centre sits at 0.42 of
  // the y radius, leaving a little over half of that radius below ground.
  return Ball(Vector3(1), paint)
      .Turn(seed * 37.0f, seed * 71.0f, 20)
      .Roughen(0.17f, seed)
      .Move(0, 0.42f, 0)
      .Scale(radii.x, radii.y, radii.z);
}

Shape Crag(Vector3 radii, int seed) {
  Dice dice(seed);
  Shape crag = Ball(Vector3(1.2f), kStone, true).Roughen(0.1f, seed);
  for (int cut = 0; cut < 11; ++cut) {
    // The first cut faces almost straight up and gives the stone a flattish top. The others face
    // the sides.
    const float rise = cut == 0 ? 82 : dice.Between(-10, 50), depth = dice.Between(0.68f, 0.9f);
    const Vector3 normal = Around(cut * 137.0f, Cos(rise), Sin(rise));
    // Points beyond the plane are pressed back onto it, which makes a flat facet. With a depth of
    // 0.8, a point 1.2 out along the normal moves back by 0.4.
    crag = crag.Warp([&](Vector3 at) { return at - normal * std::max(glm::dot(at, normal) - depth, 0.0f); });
  }
  return crag.Move(0, 0.35f, 0).Scale(radii.x, radii.y, radii.z);
}

Shape Crystal(float height, Paint paint) {
  return Lathe(5,
               {{0, height * 0.1f, paint * 0.7f}, {height * 0.7f, height * 0.19f, paint * 0.8f}, {height, 0, paint}});
}

Shape Pine(float height, int tiers, int seed) {
  Shape pine = Lathe(5, {{-0.08f, 0.05f, kBark}, {0.3f, 0.028f, kBark}});
  for (int tier = 0; tier < tiers; ++tier) {
    // Tiers overlap: with four, the first cone spans 0.17 to 0.53 and the next starts at 0.35. The
    // last is capped at 1, the tree's full height, but with more than seven tiers it would end
    // short of that.
    const float t = static_cast<float>(tier) / tiers, base = 0.17f + 0.73f * t, radius = 0.27f * (1 - 0.76f * t);
    const Paint paint = Mix(kPine, kLeaf, 0.5f * t);
    pine += Lathe(7, {{base, radius, paint * 0.6f}, {std::min(base + 1.45f / tiers, 1.0f), 0, paint}})
                .Turn(0, tier * 77.0f, 0)
                .Roughen(0.014f, seed);
  }
  return pine.Scale(height);
}

Shape Tuft(int blades, float spread) {
  Dice dice(blades);
  Shape grass;
  for (int i = 0; i < blades; ++i) {
    const Vector3 root = Around(i * 137.0f, dice.Between(0.02f, spread), -0.03f);
    // The blade's tip goes further out at the same angle as its root, so the tuft opens outwards.
    // Roots start just below the ground.
    grass += Spike(root, root + Around(i * 137.0f, dice.Between(0.04f, 0.2f), dice.Between(0.25f, 0.5f)), 0.04f,
                   Mix(kGrass, kLeafLight, dice.Between(0, 1)), 3);
  }
  return grass;
}

Shape Flame(float height) {
  const auto tongue = [](Paint paint) {
    return Lathe(5, {{0, 0.1f, paint}, {0.28f, 0.25f, paint}, {1, 0, paint}}).Roughen(0.04f);
  };
  return (tongue(kLamplight) + tongue(kFlame).Scale(0.75f).Turn(14, 0, 0).Move(0, 0, 0.13f).Radial(3))
      .Scale(height)
      .Glow();
}

Shape Lantern() {
  const Shape bars = Beam({0.075f, -0.42f, 0.075f}, {0.1f, -0.18f, 0.1f}, 0.022f, 0.022f, kSoot).Radial(4);
  // The origin is the top, where the lantern hangs. Glow is applied before the join, so the panes
  // shine and the metal does not.
  return Lathe(4, {{-0.42f, 0.1f, kLamplight}, {-0.18f, 0.135f, kLamplight}}).Glow() + bars +
         Lathe(4, {{-0.19f, 0.19f, kIron}, {-0.08f, 0.03f, kIron}, {0, 0.015f, kIron}}) +
         Cylinder(0.13f, 0.035f, kIron, 4).Move(0, -0.45f, 0);
}

Shape Crate(float size) {
  const Shape side = Planks({0.9f, 0.96f, 0.06f}, 4, kWood).Move(0, 0, -0.44f) +
                     Block({0.14f, 1, 0.14f}, kWoodLight).Move(0.43f, 0, -0.43f) +
                     Box({0.72f, 0.13f, 0.08f}, kWoodLight * 0.95f).Row(2, {0, 0.86f, 0}).Move(0, 0.5f, -0.455f) +
                     Beam({-0.38f, 0.12f, -0.46f}, {0.38f, 0.88f, -0.46f}, 0.11f, 0.05f, kWoodLight * 0.88f);
  // One side carries one corner post, and the four turned copies complete the corners. The dark
  // block inside closes the view through the gaps between planks.
  return (side.Radial(4) + Block({0.84f, 0.92f, 0.84f}, kWoodDark) + Deck(0.86f, 0.86f, 4, kWood).Move(0, 0.975f, 0))
      .Scale(size);
}

Shape Barrel() {
  // The hoops stand out where the radius jumps, as from 0.375 to 0.39 near the foot. At the top
  // the profile folds inwards and down to 0.95, which sinks the lid below the rim.
  return Lathe(10, {{0, 0.33f, kWood},
                    {0.14f, 0.375f, kWood},
                    {0.145f, 0.39f, kIron},
                    {0.23f, 0.41f, kIron},
                    {0.235f, 0.4f, kIron},
                    {0.5f, 0.43f, kWood},
                    {0.765f, 0.4f, kWood},
                    {0.77f, 0.41f, kIron},
                    {0.855f, 0.39f, kIron},
                    {0.86f, 0.375f, kIron},
                    {1, 0.33f, kWood},
                    {1, 0.29f, kWoodLight},
                    {0.95f, 0.29f, kWoodDark},
                    {0.95f, 0, kWoodLight * 0.9f}});
}

Shape Sack(Paint paint) {
  // The red stretch from 0.54 to 0.59 is the tie. Above it the cloth flares out, then dips back to
  // 0.64 at the centre to form the gathered mouth.
  return Lathe(7, {{0, 0.2f, paint},
                   {0.14f, 0.31f, paint * 0.9f},
                   {0.38f, 0.28f, paint},
                   {0.54f, 0.08f, paint},
                   {0.59f, 0.08f, kRed * 0.8f},
                   {0.7f, 0.16f, paint},
                   {0.64f, 0, paint * 0.6f}})
      .Roughen(0.018f);
}

}  // namespace quorvel::art
