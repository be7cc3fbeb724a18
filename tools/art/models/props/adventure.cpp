/*
 * Builds the climbing aids, ruins, treasures and pickups from the kit's solids. Most functions
 * return a bare shape, which AdventureProps names and wraps through Prop; the shrine and the chest
 * return whole models, since they carry a separate part. Parts are shaped about the origin, then
 * turned, then moved, and are repeated by Pair, Radial or Row last, so the order within a chain
 * matters. A call such as Glow binds to its own chain and leaves the other terms of a sum alone.
 */
#include "art/models/catalogue.h"
#include "art/models/props/pieces.h"

// Whatever the player can climb or swing from is marked in gold.
namespace quorvel::art {
namespace {

Shape Ladder() {
  // Row centres its copies, so the Move after it sets the middle one: the gold bands land at 0.6,
  // 2.4 and 4.2, and the thirteen rungs run from 0.3 to 3.9. The rungs cross x = 0 and stay
  // outside Pair, which would double them.
  return (Block({0.09f, 4.5f, 0.11f}, kWood) + Box({0.12f, 0.12f, 0.14f}, kGold).Row(3, {0, 1.8f, 0}).Move(0, 2.4f, 0))
             .Move(0.36f, 0, 0)
             .Pair() +
         Rod({-0.36f, 0, 0}, {0.36f, 0, 0}, 0.032f, kWoodLight).Row(13, {0, 0.3f, 0}).Move(0, 2.1f, 0);
}

/// Its lip is the x axis.
Shape Ledge() {
  // The board's top and front edge lie exactly on the axis. The gold stands 0.01 above and 0.015
  // in front of it, so that the surfaces do not coincide.
  return Box({4, 0.2f, 0.7f}, kWood, 0.03f).Move(0, -0.1f, 0.35f) +
         Box({0.62f, 0.1f, 0.14f}, kGold).Row(5, {0.8f, 0, 0}).Move(0, -0.04f, 0.055f) +
         Beam({0, -0.15f, 0.15f}, {0, -0.8f, 0.7f}, 0.12f, 0.12f, kWoodDark).Row(3, {1.7f, 0, 0});
}

Shape GrapplePost() {
  return Log({0, -0.3f, 0}, {0, 5.2f, 0}, 0.2f) + Log({0, 4.8f, 0.5f}, {0, 4.8f, -1.8f}, 0.14f) +
         Beam({0, 3.5f, 0}, {0, 4.75f, -1.1f}, 0.14f, 0.14f, kWoodDark) +
         Torus(0.24f, 0.055f, kGold).Turn(90, 0, 0).Glow().Move(0, 4.4f, -1.5f) +
         Cylinder(0.23f, 0.25f, kRope, 7).Move(0, 3.4f, 0) + Boulder({0.4f, 0.3f, 0.35f}, 3).Move(0, 0, 0.3f).Radial(3);
}

/// A gallows frame that a rider passes through; the line is tied under its middle.
Shape ZipPost() {
  // The leg leans inwards, so the gold band is shifted to match: at height 2.5, the middle of the
  // band, the leg's axis is at x = 1.02.
  const Shape leg = Log({1.25f, -0.3f, 0}, {0.95f, 3.3f, 0}, 0.13f) +
                    Cylinder(0.16f, 0.2f, kGold, 7).Move(1.02f, 2.4f, 0) +
                    Rod({1, 2.8f, 0}, {1.9f, 0, 0}, 0.018f, kRope, 4);
  return leg.Pair() + Log({-1.35f, 2.95f, 0}, {1.35f, 2.95f, 0}, 0.12f) +
         Rod({-0.05f, 2.72f, 0}, {0.05f, 2.72f, 0}, 0.16f, kGold, 8);
}

Shape Bridge() {
  Shape rail = Log({1.05f, -0.22f, -4}, {1.05f, -0.22f, 4}, 0.15f) +
               Log({1.2f, -0.9f, 0}, {1.2f, 1.2f, 0}, 0.1f).Row(3, {0, 0, 3.8f});
  // Each rope spans 3.8, and the two copies are shifted by 1.9 either way, so they run from -3.8
  // to 0 and from 0 to 3.8 and meet at the posts.
  for (float y : {0.55f, 1.05f}) rail += Rope({1.2f, y, -1.9f}, {1.2f, y, 1.9f}, 0.16f, 0.03f).Row(2, {0, 0, 3.8f});
  return Deck(2.4f, 8, 22, kWoodLight * 0.92f) + rail.Pair();
}

Shape Overgrown(const Shape& stones) { return Grounded(stones.Roughen(0.025f), 1.5f).Cap(kMoss, 0.93f); }

Shape RuinArch() {
  Shape arch = Masonry({0.9f, 2.7f, 0.9f}, 5, 1, kStoneLight, 0.05f).Move(1.65f, 0, 0).Pair() +
               Boulder(Vector3(0.35f), 1, kStoneLight).Move(2.4f, 0, -0.4f);
  // Seven wedges fill the half circle at 180 / 7 = 25.7 degrees apiece, turned about the origin
  // before they are lifted to the top of the pillars at 2.7. Stone 0 is the taller keystone. Odd
  // stones are thinner and darker, so the joints show; comparing the remainder with 0 also works
  // for negative numbers.
  for (int stone = -3; stone <= 3; ++stone) {
    const float outer = stone == 0 ? 2.3f : 2.05f;
    arch += Slab({{-0.27f, 1.22f}, {0.27f, 1.22f}, {outer * 0.22f, outer}, {-outer * 0.22f, outer}},
                 stone % 2 == 0 ? 0.9f : 0.8f, kStoneLight * (stone % 2 == 0 ? 1 : 0.9f))
                .Turn(0, 0, stone * 180.0f / 7)
                .Move(0, 2.7f, 0);
  }
  return Overgrown(arch);
}

Shape RuinWall() {
  // The shorter courses are shifted to keep their left ends flush at x = -2, so the wall steps
  // down to the right: -0.65 - 2.7 / 2 = -2, and -1.35 - 1.3 / 2 = -2.
  return Overgrown(Masonry({4, 1, 0.7f}, 2, 4, kStoneLight, 0.05f) +
                   Masonry({2.7f, 1, 0.7f}, 2, 3, kStoneLight, 0.05f).Move(-0.65f, 1, 0) +
                   Masonry({1.3f, 0.5f, 0.7f}, 1, 2, kStoneLight, 0.05f).Move(-1.35f, 2, 0) +
                   Block({0.8f, 0.45f, 0.55f}, kStoneLight, 0.05f).Turn(8, 35, 0).Move(1.4f, -0.05f, -0.9f));
}

Shape RuinPillar() {
  const Shape shaft = Lathe(8, {{0.3f, 0.52f, kStoneLight},
                                {0.5f, 0.4f, kStoneLight},
                                {1.5f, 0.39f, kStoneLight},
                                {1.54f, 0.35f, kStoneDark},
                                {1.58f, 0.39f, kStoneLight},
                                {2.7f, 0.37f, kStoneLight}});
  return Overgrown(Block({1.15f, 0.32f, 1.15f}, kStoneLight * 0.9f, 0.05f) +
                   shaft.Warp([](Vector3 at) { return at.y > 2 ? at + kUp * (at.x * 0.7f) : at; }));
}

Model Shrine() {
  // The top level is shifted by -0.25, so that after the move to z = 0.9 each stone leans towards
  // the middle. The runes are 0.33 deep, slightly more than the stone at their height, and so show
  // on both faces.
  const Shape stone =
      Loft(Square(0.3f),
           {{0.15f, 0.22f, 0.17f, kStone}, {1.4f, 0.18f, 0.14f, kStone}, {2, 0.06f, 0.08f, kStoneLight, -0.25f}}) +
      Box({0.09f, 0.09f, 0.33f}, kMagic).Turn(0, 0, 45).Row(3, {0, 0.22f, 0}).Glow().Move(0, 0.95f, 0);
  const Shape base = Lathe(8, {{-0.2f, 1.35f, kStoneDark},
                               {0.12f, 1.3f, kStone},
                               {0.12f, 1.05f, kStone},
                               {0.24f, 1, kStoneLight},
                               {0.24f, 0.42f, kStoneLight},
                               {0.7f, 0.24f, kStone},
                               {0.88f, 0.42f, kGold},
                               {0.88f, 0, kStoneDark}});
  const Shape gem =
      Lathe(5, {{-0.4f, 0, kMagic}, {-0.05f, 0.22f, kMagic * 0.65f}, {0.1f, 0.22f, kMagic}, {0.48f, 0, kMagic * 0.85f}})
          .Glow();
  Model model =
      Prop("Shrine", base + Torus(0.7f, 0.03f, kMagic, 8).Glow().Move(0, 0.24f, 0) + stone.Move(0, 0, 0.9f).Radial(3),
           {{"Gem", gem, {0, 1.5f, 0}}});
  Track hovering{0};
  // There are 25 samples because both ends count: step 24 is one full turn and two full bobs, the
  // same pose as step 0, so the loop closes without a jump. Over 6 seconds they are 0.25 apart.
  // The positions include the gem's resting height of 1.5, which must be kept equal to the one
  // given to Prop.
  for (int step = 0; step <= 24; ++step) {
    hovering.rotations.push_back(Euler({0, step * 15, 0}));
    hovering.positions.emplace_back(0, 1.5f + 0.06f * Sin(step * 30.0f), 0);
  }
  model.clips.push_back({"Hover", 6, true, {hovering}});
  return model;
}

/// Its hinge is the x axis.
Shape ChestLid() {
  const auto vault = [](float width, float size, Paint paint) {
    return Slab({{-0.32f, 0}, {0.32f, 0}, {0.3f, 0.14f}, {0.15f, 0.26f}, {-0.15f, 0.26f}, {-0.3f, 0.14f}}, width, paint)
        .Scale(size, size, 1)
        .Turn(0, 90, 0);
  };
  const Shape lid = vault(1, 1, kRed * 0.7f) + vault(0.1f, 1.06f, kGold).Move(0.36f, -0.004f, 0).Pair() +
                    Box({0.14f, 0.18f, 0.05f}, kGold, 0.015f).Move(0, -0.01f, -0.34f);
  // The vault reaches 0.32 to either side of z = 0, so this shift brings its back edge onto the
  // hinge.
  return lid.Move(0, 0, -0.32f);
}

Model ChestBox() {
  // The levels climb the outside to the rim at 0.48, step inwards and go down again to 0.15, where
  // the closing end becomes the floor. The treasure spans about 0.2 to 0.48 and so fills the
  // hollow to the rim.
  const Shape box = Loft(Square(), {{0, 0.47f, 0.29f, kWoodDark},
                                    {0.4f, 0.49f, 0.31f, kWood},
                                    {0.4f, 0.51f, 0.33f, kIron},
                                    {0.48f, 0.51f, 0.33f, kIron},
                                    {0.48f, 0.45f, 0.27f, kIron},
                                    {0.15f, 0.43f, 0.25f, kWoodDark}}) +
                    Block({0.1f, 0.41f, 0.06f}, kGold).Move(0.36f, 0, 0.3f).Pair().Radial(2);
  return Prop("ChestBox", box, {{"Treasure", Ball({0.42f, 0.14f, 0.24f}, kGold, true).Roughen(0.02f), {0, 0.34f, 0}}});
}

/// The plinth on which the menu shows a hero.
Shape Stand() {
  // The lights sit on the flats. At height 0.25 the radius is 1.08 to the corners but 1.08 *
  // cos(15) = 1.04 to the middle of a side, which is their distance. Their count must match the
  // twelve sides.
  return Lathe(12, {{-0.2f, 1.45f, kStoneDark},
                    {0.12f, 1.4f, kStoneDark},
                    {0.16f, 1.34f, kStone},
                    {0.16f, 1.1f, kStone},
                    {0.34f, 1.06f, kStoneDark},
                    {0.34f, 1.12f, kGold},
                    {0.4f, 1.12f, kGold},
                    {0.4f, 1.03f, kGold},
                    {0.4f, 0.72f, kStoneLight},
                    {0.4f, 0.66f, kTeal},
                    {0.4f, 0, kStoneLight * 0.92f}}) +
         Box({0.08f, 0.08f, 0.05f}, kMagic).Turn(0, 0, 45).Glow().Move(0, 0.25f, 1.04f).Radial(12);
}

Shape Herb() {
  const Shape leaf = Lathe(4, {{0, 0.01f, kTeal}, {0.24f, 0.1f, kTeal}, {0.46f, 0, kTeal * 1.25f}}).Scale(1, 1, 0.2f);
  const Shape bud = Rod({0, 0, 0}, {0, 0.55f, 0}, 0.012f, kTeal, 3) +
                    Ball({0.055f, 0.085f, 0.055f}, 0xc8f7ff).Glow().Move(0, 0.58f, 0);
  // The outer leaves stand 60 degrees apart; the steeper inner three start at 30, which puts them
  // over gaps.
  return leaf.Turn(58, 0, 0).Radial(6) + leaf.Turn(28, 30, 0).Radial(3) + bud.Turn(13, 90, 0).Radial(3);
}

Shape Mushrooms() {
  Shape mushroom = Lathe(7, {{0, 0.075f, kBone},
                             {0.26f, 0.05f, kBone},
                             {0.25f, 0.23f, kCanvas * 0.8f},
                             {0.35f, 0.18f, kRed},
                             {0.42f, 0, kRed * 1.1f}});
  // The spots are tilted to lie on the cap, which falls 0.07 over 0.18, or about 21 degrees.
  mushroom += Ball({0.035f, 0.015f, 0.035f}, kSnow).Turn(22, 0, 0).Move(0, 0.378f, 0.11f).Radial(5);
  return mushroom + mushroom.Scale(0.6f).Turn(0, 0, -18).Move(0.22f, 0, -0.1f) +
         mushroom.Scale(0.45f).Turn(-14, 0, 14).Move(-0.17f, 0, -0.16f);
}

Shape Ore() {
  Shape ore = Boulder({0.6f, 0.42f, 0.52f}, 9, kStoneDark);
  // Steps of 137 degrees scatter the crystals without a pattern: 0, 137, 274, 51, 188, 325. Later
  // ones lean further, from 10 up to 60 degrees, and stand further out in the same direction.
  for (int i = 0; i < 6; ++i)
    ore += Crystal(0.75f - i * 0.04f, kOrange * 1.08f)
               .Glow()
               .Turn(10.0f + i * 10, i * 137.0f, 0)
               .Move(Around(i * 137.0f, 0.04f * i, 0.25f));
  return ore;
}

/// Stands on its edge, about its middle.
Shape Coin() {
  // This is half the thickness, with a raised rim around a sunken face. Radial(2) adds the other
  // half back to back, for 0.044 in all, and hides the flat undersides between them.
  const Shape side = Lathe(10, {{0, 0.16f, kGold},
                                {0.022f, 0.16f, kGold * 0.85f},
                                {0.022f, 0.125f, kGold},
                                {0.012f, 0.12f, kCopper},
                                {0.012f, 0, kGold * 0.9f}}) +
                     Cone(0.07f, 0.035f, kLamplight, 4).Turn(0, 45, 0);
  return side.Turn(90, 0, 0).Radial(2);
}

Shape Potion() {
  return Lathe(8, {{0, 0.07f, kRed},
                   {0.07f, 0.13f, kRed},
                   {0.17f, 0.13f, kRed * 1.15f},
                   {0.24f, 0.045f, kSteel},
                   {0.31f, 0.04f, kSteel},
                   {0.32f, 0.055f, kSnow},
                   {0.32f, 0.033f, kSnow},
                   {0.38f, 0.04f, kWood}});
}

/// A stone column under an iron basket of logs, whose rim is 3.3 up.
Shape Beacon() {
  const Shape column = Lathe(8, {{-0.3f, 1.3f, kStoneDark},
                                 {0.6f, 1.25f, kStone},
                                 {0.7f, 0.9f, kStone},
                                 {2.1f, 0.72f, kStoneLight},
                                 {2.35f, 1, kStoneLight},
                                 {2.4f, 0, kStone}});
  // The ten bars meet the middles of the ten sides: at height 3.3 a bar is 1.16 out, and the rim's
  // flat is at 1.24 * cos(18) = 1.18. The last hoop drops to 2.9 and makes the bowl.
  const Shape basket =
      Beam({0, 2.3f, 0.7f}, {0, 3.6f, 1.3f}, 0.1f, 0.1f, kIron).Radial(10) +
      Lathe(10, {{3.15f, 1.16f, kIron}, {3.3f, 1.24f, kCopper}, {3.3f, 1.1f, kCopper}, {2.9f, 0, kSoot}});
  return column + basket + Log({0.1f, 2.7f, 0.8f}, {0, 4, 0.1f}, 0.16f).Radial(6);
}

}  // namespace

Models AdventureProps() {
  return {
      Prop("Ladder", Ladder()),
      Prop("Ledge", Ledge()),
      Prop("GrapplePost", GrapplePost()),
      Prop("ZipPost", ZipPost()),
      Prop("Bridge", Bridge()),
      Prop("RuinArch", RuinArch()),
      Prop("RuinWall", RuinWall()),
      Prop("RuinPillar", RuinPillar()),
      Prop("Beacon", Beacon()),
      Shrine(),
      ChestBox(),
      Prop("ChestLid", ChestLid()),
      Prop("Stand", Stand()),
      Prop("Herb", Herb()),
      Prop("Mushroom", Mushrooms()),
      Prop("Ore", Ore()),
      Prop("LootBag", Sack(kLeather * 1.2f).Scale(0.7f) + Coin().Scale(0.55f).Move(0, 0.19f, -0.225f)),
      Prop("Coin", Coin()),
      Prop("Potion", Potion()),
  };
}

}  // namespace quorvel::art
