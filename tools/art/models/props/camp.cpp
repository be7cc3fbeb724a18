/*
 * Builds the palisades, tents, lights and stores of a camp from the kit's solids and the shared
 * pieces. Small builders such as Stake and Pennon are reused by larger props, so a change to one
 * shows in several models. Many props are modelled as one half, side or corner, which Pair or
 * Radial completes, and CampProps finally names each shape through Prop. Fronts look towards -z.
 */
#include <cmath>

#include "art/models/catalogue.h"
#include "art/models/props/pieces.h"

namespace quorvel::art {
namespace {

Shape Stake(float radius, float height, Paint paint = kBark) {
  // The foot reaches 0.3 below the ground, so a leaning stake shows no gap. The point takes up 2.4
  // radii: at radius 0.2 and height 3.7 it starts at 3.22. The height must be more than 3.2 radii,
  // or the levels would no longer run upwards.
  return Lathe(6, {{-0.3f, radius, paint},
                   {height * 0.25f, radius, paint * 0.85f},
                   {height - radius * 2.4f, radius * 0.94f, paint},
                   {height, 0, kWoodLight}});
}

Shape Palisade() {
  Dice dice(1);
  Shape wall = Box({4, 0.16f, 0.52f}, kWoodDark).Row(2, {0, 1.5f, 0}).Move(0, 1.5f, 0);
  // Ten stakes 0.4 apart run from -1.8 to 1.8. They are 0.45 across their corners, so neighbours
  // overlap despite the random turn, and they lean forwards or backwards but not sideways, which
  // would open gaps.
  for (int i = 0; i < 10; ++i) {
    wall += Stake(0.225f, dice.Between(3.1f, 3.6f), Mix(kBark, kWood, dice.Between(0, 0.7f)))
                .Turn(dice.Between(-1.5f, 1.5f), dice.Between(-12, 12), 0)
                .Move(i * 0.4f - 1.8f, 0, 0);
  }
  return wall;
}

/// A swallow-tailed cloth that hangs from the origin, with a badge on both sides.
Shape Pennon(Paint paint) {
  // The swallow tail is not convex, as Slab needs, so it is cut into convex strips on one side of
  // the middle and mirrored. The depths grow from cloth to border to badge, 0.02, 0.024, 0.04 and
  // 0.06, so that each layer stands out on both sides of the one it covers.
  const Shape half = Slab({{0, 0}, {0, -1.25f}, {0.33f, -1.55f}, {0.33f, 0}}, 0.02f, paint) +
                     Slab({{0.33f, 0}, {0.33f, -1.55f}, {0.4f, -1.62f}, {0.4f, 0}}, 0.024f, kGold);
  const auto diamond = [](float size, float depth, Paint color) {
    return Slab({{0, -size * 1.4f}, {size, 0}, {0, size * 1.4f}, {-size, 0}}, depth, color);
  };
  return half.Pair() + (diamond(0.21f, 0.04f, kPlaster) + diamond(0.1f, 0.06f, paint)).Move(0, -0.6f, 0);
}

Shape Banner(Paint paint) {
  return Rod({0, -0.2f, 0}, {0, 3.7f, 0}, 0.05f, kWoodDark) + Crystal(0.3f, kGold).Move(0, 3.68f, 0) +
         Rod({-0.52f, 3.4f, -0.07f}, {0.52f, 3.4f, -0.07f}, 0.035f, kWood) + Pennon(paint).Move(0, 3.4f, -0.09f) +
         Boulder(Vector3(0.17f), 1).Move(0, 0, 0.16f).Radial(3);
}

Shape GateFrame() {
  // A radius of 0.36 about x = 2.36 puts the inner edge of the post at 2, which leaves room for
  // two doors 2 wide.
  const Shape post = Stake(0.36f, 5.4f).Move(2.36f, 0, 0) + Cylinder(0.39f, 0.2f, kRope, 6).Move(2.36f, 3.6f, 0) +
                     Beam({2.2f, 3.2f, 0}, {1.4f, 4, 0}, 0.16f, 0.16f, kWoodDark) + Stake(0.2f, 3.7f).Move(2.84f, 0, 0);
  return post.Pair() + Log({-3, 4.05f, 0}, {3, 4.05f, 0}, 0.24f) +
         Roof(1.7f, 4.1f, 0.6f, kRed * 0.8f).Turn(0, 90, 0).Move(0, 4.3f, 0) +
         Pennon(kRed).Scale(0.9f).Move(2.36f, 3.45f, -0.38f).Pair().Radial(2);
}

/// Its hinge is the y axis. It is alike on both sides, so the other door is this one turned about.
Shape GateDoor() {
  // The planks are centred on their width, and moving them by 1 brings one edge to the hinge.
  return Planks({2, 3, 0.14f}, 6, kWood).Move(1, 0.05f, 0) +
         Box({1.94f, 0.18f, 0.2f}, kIron).Row(2, {0, 1.9f, 0}).Move(0.99f, 1.55f, 0) +
         Beam({0.15f, 0.7f, 0}, {1.85f, 2.4f, 0}, 0.18f, 0.18f, kWoodDark) +
         Torus(0.11f, 0.025f, kGold, 8).Turn(90, 0, 0).Row(2, {0, 0, 0.22f}).Move(1.72f, 1.4f, 0);
}

Shape Watchtower() {
  // This holds one leg and the wall at -z; four turned copies make the whole tower.
  const Shape side = Log({1.5f, -0.3f, -1.5f}, {1.2f, 7, -1.2f}, 0.17f) +
                     Beam({-1.45f, 0.6f, -1.5f}, {1.3f, 4.1f, -1.36f}, 0.16f, 0.08f, kWood).Pair() +
                     Planks({2.9f, 1, 0.08f}, 8, kWood).Move(0, 4.5f, -1.48f) +
                     Box({3.1f, 0.12f, 0.16f}, kWoodDark).Row(2, {0, 1.1f, 0}).Move(0.02f, 4.97f, -1.48f);
  // With four sides the radius runs to the corners, which lie above the legs; the eaves are at
  // 2.75 * 0.71 = 1.94 from the middle. Widening from 1.6 to 1.72 at one height makes the upper
  // roof overhang.
  const Shape roof = Lathe(4, {{6.75f, 2.75f, kWoodDark},
                               {6.9f, 2.75f, kWoodDark},
                               {7.45f, 1.6f, kRed * 0.75f},
                               {7.45f, 1.72f, kWoodDark},
                               {8.6f, 0, kRed * 0.85f}});
  const Shape flag =
      Rod({0, 8.4f, 0}, {0, 9.7f, 0}, 0.03f, kWoodDark) + Slab({{0, 9.2f}, {0.95f, 9.4f}, {0, 9.65f}}, 0.02f, kGold);
  return Grounded(side.Radial(4), 3) + Deck(2.9f, 2.9f, 8, kWoodLight).Move(0, 4.5f, 0) + roof + flag +
         Lantern().Scale(1.4f).Move(0, 6.75f, 0) + Pennon(kRed).Move(0, 5.4f, -1.58f);
}

Shape Tent() {
  Shape side;
  for (int panel = 0; panel < 5; ++panel) {
    const Paint paint = panel % 2 == 1 ? kTeal * 0.85f : kCanvas;
    // Beams serve as cloth here: 0.04 is the thickness of the canvas and 0.7 the breadth of a
    // panel along z. The five panels meet edge to edge from -1.75 to 1.75, with a bend at height
    // 0.9.
    side += (Beam({0, 2.1f, 0}, {0.8f, 0.9f, 0}, 0.04f, 0.7f, paint) +
             Beam({0.8f, 0.9f, 0}, {1.6f, 0, 0}, 0.04f, 0.7f, paint))
                .Move(0, 0, (panel - 2) * 0.7f);
  }
  const Shape flap = Slab({{0, 2.05f}, {0.62f, 0}, {0.8f, 0.9f}}, 0.03f, kCanvas * 0.9f) +
                     Slab({{0.62f, 0}, {1.55f, 0}, {0.8f, 0.9f}}, 0.03f, kCanvas * 0.85f);
  // A dark solid fills the tent and ends at 1.55, behind the flaps at 1.7, so that the opening
  // looks deep.
  const Shape inside = Slab({{-1.2f, 0}, {1.2f, 0}, {0, 1.95f}}, 3.1f, kSoot * 1.3f);
  const Shape stay = Rod({0, 0, 1.78f}, {0, 2.4f, 1.78f}, 0.045f, kWoodDark) +
                     Rod({0, 2.2f, 1.78f}, {1.3f, 0.1f, 2.5f}, 0.012f, kRope, 3) +
                     Stake(0.04f, 0.28f).Move(1.3f, 0, 2.5f);
  // The stays are turned and not mirrored, so the guy ropes run to opposite sides at the two ends.
  return (side + flap.Row(2, {0, 0, 3.4f})).Pair() + inside + stay.Radial(2);
}

Shape Pavilion() {
  Shape tent = Lathe(12, {{0, 2.3f, kCanvas},
                          {2, 2.15f, kCanvas},
                          {2, 2.45f, kCanvas},
                          {2.25f, 2.4f, kCanvas},
                          {3, 1.05f, kCanvas},
                          {4.1f, 0, kCanvas}});
  for (Face& face : tent.faces) {
    const Vector3 center = face.Center();
    // Dividing by pi and multiplying by 6 numbers the twelve sides by their direction, 30 degrees
    // to a step: a side facing +x is at 90 degrees, gives 3 and is striped. The back is 6 or -6,
    // both even, so the seam does not show. Rounding keeps both triangles of a side together.
    const bool striped = std::lround(std::atan2(center.x, center.z) / kPi * 6) % 2 != 0;
    // Wall triangles have their centres at about 0.67 and 1.33, so 1.9 parts them from the roof.
    // Plain walls keep their canvas.
    if (center.y > 1.9f)
      face.paint = kRed * (striped ? 0.72f : 0.64f);
    else if (striped)
      face.paint = kCanvas * 0.9f;
  }
  // The wall moves in by 0.15 over a height of 2, about 4 degrees, and the door leans by as much
  // to stay just proud of it.
  const Shape door = Slab({{-0.55f, 0}, {0.55f, 0}, {0, 1.95f}}, 0.08f, kSoot * 1.3f).Turn(4, 0, 0).Move(0, 0, -2.21f);
  return tent + door + Rod({0, 4, 0}, {0, 4.9f, 0}, 0.03f, kWoodDark) +
         Slab({{0, 4.45f}, {0.8f, 4.62f}, {0, 4.85f}}, 0.02f, kGold);
}

Shape Campfire() {
  Shape fire = Cylinder(0.62f, 0.03f, kSoot) + Log({0, 0.06f, 0.52f}, {0.06f, 0.42f, 0.08f}, 0.075f).Radial(5) +
               Flame(0.85f).Move(0, 0.1f, 0);
  for (int i = 0; i < 10; ++i) fire += Boulder({0.2f, 0.15f, 0.19f}, i, kStone * 0.9f).Move(Around(i * 36.0f, 0.72f));
  return fire;
}

Shape LanternPost() {
  // The arm is centred before its move, so it runs from 0.15 behind the post to 0.75 in front,
  // past the lantern at 0.62.
  return Block({0.3f, 0.3f, 0.3f}, kStone, 0.04f) + Block({0.14f, 2.8f, 0.14f}, kWoodDark) +
         Box({0.1f, 0.1f, 0.9f}, kWood).Move(0, 2.6f, -0.3f) +
         Beam({0, 2.1f, 0}, {0, 2.58f, -0.42f}, 0.07f, 0.07f, kWood) + Lantern().Scale(1.2f).Move(0, 2.56f, -0.62f);
}

Shape Torch() {
  // The last level lies below the rim, which makes a shallow cup; the flame starts just under its
  // floor.
  return Lathe(6, {{-0.2f, 0.05f, kWoodDark},
                   {1.5f, 0.045f, kWoodDark},
                   {1.62f, 0.06f, kRope},
                   {1.8f, 0.14f, kIron},
                   {1.76f, 0, kSoot}}) +
         Flame(0.42f).Move(0, 1.75f, 0);
}

Shape Brazier() {
  return Beam({0, 0, 0.38f}, {0, 0.75f, 0.15f}, 0.06f, 0.06f, kIron).Radial(3) + Flame(0.65f).Move(0, 0.9f, 0) +
         Lathe(8, {{0.68f, 0.16f, kIron},
                   {0.92f, 0.42f, kIron},
                   {0.99f, 0.45f, kCopper},
                   {0.93f, 0.36f, kSoot},
                   {0.95f, 0, kSoot}});
}

/// A roofed board with pegs, on which the level hangs what is for sale.
Shape WeaponRack() {
  // The front end is 0.05 higher than the back, so that what hangs on the peg does not slide off.
  const Shape peg = Rod({0.3f, 1.38f, 0.2f}, {0.3f, 1.43f, -0.05f}, 0.022f, kWoodLight);
  return (Block({0.14f, 2.4f, 0.14f}, kWoodDark).Move(1, 0, 0.25f) + peg).Pair() +
         Planks({1.9f, 1.3f, 0.08f}, 6, kWood).Move(0, 0.85f, 0.25f) +
         Box({1.6f, 0.85f, 0.02f}, kCanvas).Move(0, 1.52f, 0.19f) +
         Roof(1.3f, 2.4f, 0.4f, kTeal * 0.85f).Turn(0, 90, 0).Move(0, 2.25f, 0.15f) +
         Planks({1.9f, 0.74f, 0.6f}, 6, kWood * 0.85f) + Box({2.1f, 0.08f, 0.75f}, kWoodLight).Move(0, 0.78f, 0) +
         Lantern().Scale(0.8f).Move(1.05f, 2.25f, -0.35f);
}

Shape AmmoBox() {
  constexpr Paint kDrab = 0x5f7c45;
  const Shape round = Lathe(6, {{0, 0.04f, kGold}, {0.17f, 0.04f, kGold}, {0.27f, 0, kCopper}});
  // The box is solid, and a dark panel on its top stands for the opening. The rounds start at
  // 0.32, below the top at 0.4, so they seem to stand inside. Those on the front are flattened
  // into a relief.
  return Block({0.8f, 0.4f, 0.5f}, kDrab, 0.02f) + Block({0.07f, 0.41f, 0.52f}, kIron).Move(0.3f, 0, 0).Pair() +
         Box({0.5f, 0.02f, 0.4f}, kSoot).Move(0, 0.4f, 0) +
         round.Row(4, {0.12f, 0, 0}).Row(2, {0, 0, 0.16f}).Move(0, 0.32f, 0) +
         round.Scale(0.9f, 0.9f, 0.4f).Row(3, {0.11f, 0, 0}).Move(0, 0.08f, -0.25f) +
         Block({0.8f, 0.5f, 0.06f}, kDrab * 0.9f, 0.02f).Turn(18, 0, 0).Move(0, 0.39f, 0.25f);
}

Shape Barricade() {
  // Lowering the stake first makes it turn near its middle. The shift of 0.08 becomes -0.08 in the
  // copy that Radial turns to lean the other way, so crossing stakes are 0.16 apart, twice their
  // radius, and touch without cutting into each other.
  const Shape stake = Stake(0.08f, 1.6f).Move(0, -0.75f, 0);
  return (stake.Turn(48, 0, 0).Row(4, {0.7f, 0, 0}).Move(0.08f, 0, 0).Radial(2) +
          Log({-1.45f, 0, 0}, {1.45f, 0, 0}, 0.14f))
      .Move(0, 0.62f, 0);
}

Shape Target() {
  // The levels at 0.09 draw flat rings, each painted from the radius before it to its own: red
  // from 0.46 to 0.34, then plaster to 0.22. The turn by -78 degrees faces them to the front,
  // tipped back by 12.
  const Shape face = Lathe(12, {{-0.08f, 0.55f, kStraw},
                                {0.08f, 0.55f, kStraw},
                                {0.09f, 0.46f, kStraw},
                                {0.09f, 0.34f, kRed},
                                {0.09f, 0.22f, kPlaster},
                                {0.09f, 0.1f, kRed},
                                {0.09f, 0, kGold}});
  return face.Turn(-78, 0, 0).Move(0, 1.15f, -0.1f) +
         Beam({0.5f, 0, -0.22f}, {0.1f, 1.85f, 0.16f}, 0.08f, 0.08f, kWood).Pair() +
         Beam({0, 0, 0.8f}, {0, 1.7f, 0.14f}, 0.08f, 0.08f, kWood);
}

}  // namespace

// The supplies stack loose pieces into one rigid model, with the smaller crate lifted by 1 to
// stand on the larger.
Models CampProps() {
  return {
      Prop("Crate", Crate(1)),
      Prop("Barrel", Barrel()),
      Prop("Supplies", Crate(1) + Crate(0.7f).Turn(0, 25, 0).Move(0.05f, 1, 0) + Barrel().Move(1, 0, 0.1f) +
                           Sack(kCanvas).Move(-0.8f, 0, -0.2f) + Sack(kRope).Scale(0.85f).Move(-0.85f, 0, 0.3f)),
      Prop("Palisade", Palisade()),
      Prop("GateFrame", GateFrame()),
      Prop("GateDoor", GateDoor()),
      Prop("Watchtower", Watchtower()),
      Prop("Tent", Tent()),
      Prop("Pavilion", Pavilion()),
      Prop("Campfire", Campfire()),
      Prop("Lantern", Lantern()),
      Prop("LanternPost", LanternPost()),
      Prop("Torch", Torch()),
      Prop("Brazier", Brazier()),
      Prop("BannerRed", Banner(kRed)),
      Prop("BannerBlue", Banner(kBlue)),
      Prop("WeaponRack", WeaponRack()),
      Prop("AmmoBox", AmmoBox()),
      Prop("Barricade", Barricade()),
      Prop("Target", Target()),
  };
}

}  // namespace quorvel::art
