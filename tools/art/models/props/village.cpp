/*
 * Builds houses, a windmill and smaller village props out of simple solids and the shared pieces,
 * and hands them out as named models through VillageProps. Window, Door and Framing make fittings
 * for a wall that faces -z, and House moves and turns them onto its sides. Parts are simply laid
 * into one another with `+`, so what shows depends on how far each sticks out. Only the windmill
 * has a second node and a clip, because its sails turn.
 */
#include "art/models/catalogue.h"
#include "art/models/props/pieces.h"

namespace quorvel::art {
namespace {

// Fittings for a wall in the plane z = 0.
Shape Window(Paint shutters) {
  // Glow is applied before the rest is added, so it covers the pane alone. The thicknesses differ
  // on purpose: the pane at 0.1 stands out of the 0.06 frame, and the bars at 0.14 and 0.13 stand
  // out of the pane. Equal ones would put two faces in one plane and make them flicker.
  return Box({0.62f, 0.72f, 0.1f}, kLamplight).Glow() + Box({0.76f, 0.86f, 0.06f}, kWoodDark) +
         Box({0.05f, 0.74f, 0.14f}, kWoodDark) + Box({0.64f, 0.05f, 0.13f}, kWoodDark) +
         Box({0.26f, 0.82f, 0.12f}, shutters).Move(0.5f, 0, 0).Pair() +
         Box({0.9f, 0.16f, 0.4f}, kWood).Move(0, -0.5f, 0) +
         (Ball(Vector3(0.1f), kLeaf).Row(4, {0.21f, 0, 0}) +
          Ball(Vector3(0.06f), kRed).Row(3, {0.24f, 0, 0}).Move(0, 0.06f, -0.04f))
             .Move(0, -0.39f, -0.13f);
}

Shape Door(Paint paint) {
  return Block({1.3f, 2.25f, 0.26f}, kWoodDark) + Planks({1, 2.08f, 0.34f}, 4, paint) +
         Box({0.9f, 0.08f, 0.37f}, kIron).Row(2, {0, 1.1f, 0}).Move(0, 1.1f, 0) +
         Ball(Vector3(0.055f), kGold).Move(0.34f, 1.1f, -0.2f) + Block({1.6f, 0.14f, 1.1f}, kStoneLight, 0.04f);
}

/// The timbers and stone footing of one wall.
Shape Framing(float width, float height) {
  const float corner = width / 2;
  // The footing reaches from 0.4 below the ground to 0.7 above it. Only one corner gets a post,
  // because House sets up four of these walls and each brings the post its neighbour lacks.
  // Shifted 0.04 inwards both ways, the 0.24 post stands out by 0.08 on both walls.
  return Masonry({width + 0.16f, 1.1f, 0.2f}, 3, static_cast<int>(width * 1.2f), kStone).Move(0, -0.4f, 0) +
         Block({0.24f, height, 0.24f}, kWoodDark).Move(corner - 0.04f, 0, 0.04f) +
         Box({width, 0.2f, 0.14f}, kWoodDark).Move(0, height - 0.1f, 0) +
         Beam({corner, height - 0.85f, 0}, {corner - 0.7f, height - 0.1f, 0}, 0.13f, 0.1f, kWoodDark).Pair();
}

/// A half-timbered house with its gable and door to the front.
Shape House(Vector3 size, Paint roof, Paint trim) {
  // This rise gives a slope of 1.04, and the roof, 1 wider and 0.52 higher, keeps it: for a width
  // of 4.6, 2.392 / 2.3 and 2.912 / 2.8 are both 1.04. A change to this factor must be carried
  // over to the roof and the rafters.
  const float rise = size.x * 0.52f, half = size.x / 2;
  const Shape walls =
      Slab({{-half, 0}, {half, 0}, {half, size.y}, {0, size.y + rise}, {-half, size.y}}, size.z, kPlaster);
  // Falls by rise + 0.52 over half + 0.5, parallel to the roof. The z of -0.4 puts it under the
  // roof's end, which overhangs the gable by half of 0.8.
  const Shape rafter =
      Beam({0, size.y + rise - 0.05f, -0.4f}, {half + 0.5f, size.y - 0.57f, -0.4f}, 0.24f, 0.14f, kWoodDark);
  const Shape loft = Block({0.15f, rise, 0.1f}, kWoodDark) +
                     Box({half * 0.95f, 0.14f, 0.12f}, kWoodDark).Move(0, rise * 0.5f, 0) +
                     Beam({half * 0.6f, 0, 0}, {0, rise * 0.5f, 0}, 0.12f, 0.08f, kWoodDark).Pair();
  Shape gable = Framing(size.x, size.y) + loft.Move(0, size.y, 0) + rafter.Pair();
  Shape side = Framing(size.z, size.y) + Block({0.16f, size.y, 0.1f}, kWoodDark);
  // One row of windows per storey: walls of 2.8 get a row at 1.65, walls of 4.8 another at 3.65.
  for (float y = 1.65f; y < size.y - 0.8f; y += 2) side += Window(trim).Move(size.z / 4 - 0.05f, y, 0).Pair();
  if (size.y > 4) {
    gable += Box({size.x, 0.2f, 0.16f}, kWoodDark).Move(0, 2.6f, 0) + Window(trim).Move(half * 0.42f, 3.6f, 0).Pair();
    side += Box({size.z, 0.2f, 0.16f}, kWoodDark).Move(0, 2.6f, 0);
  }
  const Shape front = Door(trim).Move(-half * 0.4f, 0, 0) + Window(trim).Move(half * 0.42f, 1.65f, 0);
  const Shape chimney =
      Masonry({0.75f, 2.2f, 0.75f}, 5, 1, kStone) + Block({0.9f, 0.16f, 0.9f}, kStoneDark).Move(0, 2.2f, 0);
  // Radial(2) adds a copy half a turn round, so one gable serves front and back, and one side,
  // after its quarter turn, serves left and right. `front` stays out of that, or there would be a
  // back door too. From eaves at size.y - 0.38 the roof climbs 0.52 before it reaches the wall, so
  // it clears the wall's top by 0.14.
  return walls + gable.Move(0, 0, -size.z / 2).Radial(2) + side.Move(0, 0, -half).Radial(2).Turn(0, 90, 0) +
         front.Move(0, 0, -size.z / 2) +
         Roof(size.x + 1, size.z + 0.8f, rise + 0.52f, roof).Move(0, size.y - 0.38f, 0) +
         chimney.Move(half * 0.45f, size.y + rise - 1.6f, size.z * 0.22f);
}

Model Windmill() {
  // Each entry is a height, a radius and a paint. Two entries at one height make a flat ledge, as
  // at 7, where the cap juts out from 1.7 to 2.15.
  const Shape tower = Lathe(8, {{-0.4f, 2.7f, kStoneDark},
                                {1.2f, 2.55f, kStone},
                                {1.2f, 2.45f, kStone},
                                {3.9f, 2.1f, kPlaster},
                                {3.9f, 2.2f, kWoodDark},
                                {4.15f, 2.17f, kWoodDark},
                                {4.15f, 2.07f, kWoodDark},
                                {7, 1.7f, kPlaster},
                                {7, 2.15f, kWoodDark},
                                {7.2f, 2.15f, kWoodDark},
                                {8.4f, 1.45f, kRed * 0.8f},
                                {9.8f, 0, kRed * 0.88f}});
  const Shape sail = Block({0.16f, 4.8f, 0.14f}, kWoodDark) +
                     Block({1.1f, 3.6f, 0.03f}, kCanvas).Move(0.62f, 1.1f, 0.03f) +
                     Box({1.3f, 0.06f, 0.08f}, kWood).Row(6, {0, 0.72f, 0}).Move(0.6f, 2.9f, 0);
  // Radial turns about the upright axis, so the sail is laid flat, copied four times and stood up
  // again to face the front. The axle runs back 1.4, far enough to end inside the tower.
  const Shape sails =
      sail.Turn(90, 0, 0).Radial(4).Turn(-90, 0, 0) + Rod({0, 0, -0.25f}, {0, 0, 1.4f}, 0.26f, kWood, 8);
  // The windows lean back by 7 degrees because the wall behind them draws in by 0.37 over a height
  // of 2.85. With the hub at 7.5, a spar of 4.8 passes 2.7 above the ground, clear of the door.
  Model model = Prop("Windmill",
                     tower + Door(kTeal).Move(0, 0, -2.4f) + Window(kTeal).Turn(7, 0, 0).Move(0, 5.3f, -1.8f).Radial(4),
                     {{"Sails", sails, {0, 7.5f, -2.6f}}});
  Track turning{0};
  // Nine keys make eight steps of 45 degrees, and the last repeats the first pose so that the turn
  // closes. Keys at 0 and 360 alone would be the same pose and show no motion.
  for (int step = 0; step <= 8; ++step) turning.rotations.push_back(Euler({0, 0, step * 45}));
  model.clips.push_back({"Turn", 12, true, {turning}});
  return model;
}

Shape Well() {
  Shape well = Cylinder(0.75f, 0.45f, kBlue * 0.7f) +
               Roof(2, 2.2f, 0.7f, kRed * 0.8f).Turn(0, 90, 0).Move(0, 2.05f, 0) +
               Block({0.14f, 2.7f, 0.14f}, kWoodDark).Move(0.85f, 0, 0).Pair() +
               Log({-1.05f, 1.7f, 0}, {1.05f, 1.7f, 0}, 0.07f) + Rod({-0.2f, 1.7f, 0}, {0.2f, 1.7f, 0}, 0.11f, kRope) +
               Rod({0, 1.7f, 0}, {0, 1.2f, 0}, 0.015f, kRope) + Barrel().Scale(0.36f, 0.27f, 0.36f).Move(0, 1.02f, 0);
  // Three courses of nine stones, 40 degrees apart. Each course is turned by a further 20, half a
  // stone, so that the joints do not line up.
  for (int i = 0; i < 27; ++i) {
    const int course = i / 9;
    well += Block({0.66f, 0.28f, 0.3f}, kStone * (1 + 0.1f * Hash({i, 0, 0})), 0.04f)
                .Move(0, course * 0.28f, 0.82f)
                .Turn(0, i * 40.0f + course * 20, 0);
  }
  return well;
}

Shape MarketStall() {
  // The posts follow the slope of the awning: 2.35 at the front and 2.85 at the back, where the
  // cloth is about 2.4 and 2.85 high.
  Shape stall = Planks({2.7f, 0.85f, 0.7f}, 8, kWood).Move(0, 0, -0.55f) +
                Box({2.9f, 0.08f, 0.9f}, kWoodLight).Move(0, 0.89f, -0.55f) +
                (Block({0.11f, 2.35f, 0.11f}, kWoodDark).Move(1.42f, 0, -0.95f) +
                 Block({0.11f, 2.85f, 0.11f}, kWoodDark).Move(1.42f, 0, 0.95f))
                    .Pair();
  // Seven strips, 0.46 apart and 0.46 wide, are centred by the -3 and meet without gaps. An odd
  // number puts orange at both ends.
  for (int stripe = 0; stripe < 7; ++stripe) {
    const Paint paint = stripe % 2 == 0 ? kOrange : kPlaster;
    stall += (Beam({0, 2.9f, 1.1f}, {0, 2.55f, 0}, 0.04f, 0.46f, paint) +
              Beam({0, 2.55f, 0}, {0, 2.36f, -1.25f}, 0.04f, 0.46f, paint) +
              Slab({{-0.23f, 0}, {-0.23f, -0.14f}, {-0.1f, -0.26f}, {0.1f, -0.26f}, {0.23f, -0.14f}, {0.23f, 0}}, 0.03f,
                   paint)
                  .Move(0, 2.38f, -1.25f))
                 .Move((stripe - 3) * 0.46f, 0, 0);
  }
  float x = -0.9f;
  for (Paint produce : {kRed, kLeafLight, kPurple}) {
    // The trays stand at 0.93, the top of the counter. The second row of produce lies further back
    // and 0.05 higher, so that it shows from the front.
    stall += (Block({0.7f, 0.12f, 0.55f}, kWoodDark) +
              Ball(Vector3(0.1f), produce).Row(3, {0.2f, 0, 0}).Row(2, {0, 0.05f, 0.22f}).Move(0, 0.18f, 0))
                 .Move(x, 0.93f, -0.6f);
    x += 0.9f;
  }
  return stall;
}

Shape Cart() {
  const Shape wheel = (Torus(0.5f, 0.06f, kWoodDark, 12) + Box({0.05f, 0.05f, 0.96f}, kWoodLight).Radial(3) +
                       Cylinder(0.1f, 0.18f, kIron).Move(0, -0.09f, 0))
                          .Turn(0, 0, 90);
  const Shape side = Box({0.06f, 0.17f, 2}, kWood).Row(2, {0, 0.22f, 0}).Move(0.62f, 0.2f, 0) +
                     Block({0.09f, 0.52f, 0.09f}, kWoodDark).Row(3, {0, 0, 0.9f}).Move(0.66f, -0.05f, 0) +
                     Box({0.08f, 0.08f, 3.2f}, kWoodDark).Move(0.45f, -0.1f, -0.6f);
  const Shape load = Barrel().Scale(0.8f).Move(0.2f, 0, 0.5f) + Sack(kCanvas).Move(-0.25f, 0, -0.1f) +
                     Sack(kRope).Move(0.2f, 0, -0.55f);
  // The wheels are added after the tilt and so stay upright. Tilting by 13 degrees drops the
  // shafts, which reach 2.2 forward, by about 0.5, and their tips come down almost to the ground.
  return (Deck(1.25f, 2, 7, kWood) + side.Pair() + load).Turn(-13, 0, 0).Move(0, 0.66f, 0) +
         wheel.Move(0.8f, 0.55f, 0.1f).Pair();
}

Shape Fence() {
  const Shape post = Lathe(4, {{-0.2f, 0.11f, kWoodDark}, {1, 0.1f, kWood * 0.85f}, {1.1f, 0, kWoodLight}});
  return post.Row(2, {2.84f, 0, 0}) + post.Scale(0.85f) +
         Beam({-1.5f, 0.86f, -0.07f}, {1.5f, 0.82f, -0.07f}, 0.14f, 0.06f, kWoodLight) +
         Beam({-1.5f, 0.4f, -0.07f}, {1.5f, 0.46f, -0.07f}, 0.14f, 0.06f, kWood);
}

Shape Signpost() {
  const auto arm = [](Paint paint) {
    // The bars are 0.06 deep and the board 0.05, so they show on both faces, and an arm can be
    // turned by 180 to point the other way.
    return Slab({{-0.25f, -0.13f}, {0.65f, -0.13f}, {0.82f, 0}, {0.65f, 0.13f}, {-0.25f, 0.13f}}, 0.05f, paint) +
           Box({0.13f, 0.04f, 0.06f}, kWoodDark).Row(3, {0.18f, 0, 0}).Move(0.32f, 0, 0);
  };
  return Block({0.13f, 2.1f, 0.13f}, kWoodDark) + arm(kWoodLight).Turn(0, 0, 4).Move(0, 1.8f, -0.09f) +
         arm(kWood).Turn(0, 180, -5).Move(0, 1.42f, -0.09f) + Boulder(Vector3(0.18f), 2).Move(0.14f, 0, -0.08f);
}

Shape Haystack() {
  // Where the radius grows while the height drops by 0.02, the upper layer hangs over the one
  // below like a thatched edge.
  return Lathe(9, {{0, 1.15f, kStraw},
                   {0.7f, 1.1f, kStraw * 0.85f},
                   {0.68f, 1.2f, kStraw * 0.6f},
                   {1.4f, 0.8f, kStraw * 0.95f},
                   {1.38f, 0.9f, kStraw * 0.6f},
                   {2.05f, 0, kStraw}})
             .Roughen(0.05f) +
         Rod({0, 1.8f, 0}, {0.04f, 2.5f, 0}, 0.04f, kWoodDark);
}

Shape Anvil() {
  const Shape iron = Loft(Square(0.2f), {{0, 0.24f, 0.15f, kIron},
                                         {0.1f, 0.11f, 0.07f, kIron},
                                         {0.2f, 0.11f, 0.07f, kIron},
                                         {0.28f, 0.28f, 0.12f, kIron},
                                         {0.37f, 0.28f, 0.12f, kIron}})
                         .Cap(kSteel, 0.95f) +
                     Spike({0.26f, 0.3f, 0}, {0.58f, 0.36f, 0}, 0.085f, kIron, 6);
  const Shape hammer =
      Rod({0, 0, 0}, {0.12f, -0.02f, -0.34f}, 0.02f, kWoodLight) + Box({0.17f, 0.08f, 0.08f}, kCopper).Turn(0, -20, 0);
  return Log({0, 0, 0}, {0, 0.5f, 0}, 0.42f) + iron.Move(0, 0.5f, 0) + hammer.Move(-0.08f, 0.91f, 0.02f);
}

Shape Cauldron() {
  constexpr Paint kBrew = 0x8fe85a;
  const Shape brew = Cylinder(0.42f, 0.02f, kBrew, 10) + Ball(Vector3(0.07f), kBrew).Move(0.15f, 0.03f, 0.1f) +
                     Ball(Vector3(0.045f), kBrew).Move(-0.12f, 0.14f, -0.1f);
  // The profile climbs the outside, crosses the rim and stops inside at 0.8. It needs no inner
  // floor, since the brew at 0.85 is slightly wider than the opening there and hides what is
  // below. The logs are turned by 30 degrees to lie between the legs and the flames.
  return Lathe(10, {{0.26f, 0.25f, kSoot},
                    {0.42f, 0.5f, kIron * 0.7f},
                    {0.7f, 0.54f, kIron * 0.85f},
                    {0.88f, 0.43f, kIron},
                    {0.95f, 0.5f, kIron},
                    {0.95f, 0.42f, kIron * 1.3f},
                    {0.8f, 0.4f, kSoot}}) +
         brew.Glow().Move(0, 0.85f, 0) + Beam({0, 0, 0.5f}, {0, 0.45f, 0.38f}, 0.08f, 0.08f, kIron).Radial(3) +
         Flame(0.34f).Move(0, 0, -0.18f).Radial(3) +
         Log({0, 0.05f, 0}, {0, 0.05f, -0.58f}, 0.06f).Radial(6).Turn(0, 30, 0) +
         Rod({0.1f, 0.8f, 0.1f}, {0.45f, 1.35f, 0.3f}, 0.022f, kWoodLight);
}

}  // namespace

Models VillageProps() {
  // The inn is the only house here above 4, the height at which House adds an upper floor.
  return {
      Prop("Cottage", House({4.6f, 2.8f, 5.6f}, 0xbd5540, kTeal)),
      Prop("CottageThatched", House({5.2f, 2.7f, 4.6f}, kStraw, kRed * 0.85f)),
      Prop("Inn", House({5.8f, 4.8f, 7}, 0x4f6d94, kOrange * 0.85f)),
      Windmill(),
      Prop("Well", Well()),
      Prop("MarketStall", MarketStall()),
      Prop("Cart", Cart()),
      Prop("Fence", Fence()),
      Prop("Signpost", Signpost()),
      Prop("Haystack", Haystack()),
      Prop("Anvil", Anvil()),
      Prop("Cauldron", Cauldron()),
  };
}

}  // namespace quorvel::art
