/*
 * Assembles the characters, each a body from a `Figure` with clothes, gear and facial features
 * added to it. Clothes that take the same `Figure` fit its build, while pieces with fixed sizes
 * are matched to it by hand. Each piece is bound to its joints before it joins the sum, so the
 * finished shape needs no more skinning. The shapes then become nodes beside the skeleton's in the
 * models that are returned.
 */
#include "art/models/catalogue.h"
#include "art/models/humanoid/body.h"

namespace quorvel::art {
namespace {

constexpr Paint kFairSkin = 0xf2c09a, kTanSkin = 0xd99b6c, kDarkSkin = 0x9c6444;

// The flap is a little larger than the bag on each side, 0.108 against 0.1 across, so that no two
// faces coincide.
Shape Pouch(Paint paint) {
  return Box({0.1f, 0.11f, 0.07f}, paint, 0.015f) + Box({0.108f, 0.045f, 0.078f}, paint * 0.75f).Move(0, 0.04f, 0);
}

/// A rounded plate over the top of the arm.
Shape Pauldron(float size, Paint paint, Paint rim) {
  // Modelled about the shoulder joint, as `OnShoulder` expects. The stretch along x comes before
  // the turn, so it tilts with the plate.
  return Lathe(7, {{-0.01f, 0.125f, rim}, {0.02f, 0.125f, rim}, {0.075f, 0.095f, paint}, {0.11f, 0.03f, paint}})
      .Scale(size * 1.1f, size, size)
      .Turn(0, 0, 24)
      .Move(0.03f, 0.01f, 0);
}

Shape Claws(Paint paint, float length) {
  // The roots lie 0.11 beyond the hand's joint, still inside the fist, so no gap shows. The tips
  // drop by a third of the length: claws of 0.17 end about 0.057 lower.
  const Vector3 knuckles = RestPosition(RightHand) + Vector3(0.11f, 0.01f, 0);
  const Shape claw = Spike(knuckles, knuckles + Vector3(length, -length / 3, 0), 0.02f, paint);
  return BothSides(Bind(claw.Row(3, {0, 0, 0.036f}), RightHand));
}

/// Torn points of cloth that hang from the belt.
Shape Rags(const Figure& figure, Paint paint, int seed) {
  Dice dice(seed);
  Shape rags;
  // Multiples of 36 are exact in a float, so this makes ten points, from 0 to 324 degrees, and
  // none is doubled at 360.
  for (float heading = 0; heading < 360; heading += 36) {
    // Both draws stand in a braced list, which C++ evaluates from left to right, so the sideways
    // draw always comes before the length and a seed keeps its meaning between compilers. The
    // points start on an ellipse of 0.185 by 0.13 times the belly, the size of the belt's lower
    // ring.
    rags += Slab({{-0.07f, 0}, {dice.Between(-0.03f, 0.03f), -dice.Between(0.16f, 0.32f)}, {0.07f, 0}}, 0.015f, paint)
                .Turn(-16, heading, 0)
                .Move(Around(heading, figure.belly) * Vector3(0.185f, 0, 0.13f) + Vector3(0, 0.97f, 0));
  }
  return Bind(rags, Hips);
}

Shape Ranger() {
  constexpr Paint kCloak = 0x3f8f4a, kHair = 0x9a4a26;
  // The values follow the order of the fields in `Figure`, and those left out keep their defaults.
  // Here that means a belt of dark leather and factors of 1.
  const Figure figure{kFairSkin, 0xa9793f, kCanvas, kLeather, kFairSkin, 0x4c4a3c, kLeatherDark * 1.2f};
  // The lower part is set back so that its front stays behind the face plane, at about 0.105
  // beside the cheeks. The upper part starts with a depth of 0.19, which makes a brim that juts
  // 0.05 over the face.
  const Shape hood = Loft(Square(0.45f), {{-0.16f, 0.13f, 0.09f, kCloak * 0.7f, -0.05f},
                                          {-0.04f, 0.185f, 0.145f, kCloak, -0.04f},
                                          {0.1f, 0.175f, 0.16f, kCloak, -0.03f}}) +
                     Loft(Square(0.45f), {{0.1f, 0.175f, 0.19f, kCloak * 0.55f},
                                          {0.175f, 0.125f, 0.17f, kCloak, -0.01f},
                                          {0.225f, 0.02f, 0.11f, kCloak, -0.04f}}) +
                     Spike({0, 0.11f, -0.12f}, {0, 0.03f, -0.37f}, 0.11f, kCloak, 5);
  const Shape fringe = Slab({{-0.12f, 0.11f}, {-0.1f, 0.05f}, {0.06f, 0.075f}, {0.12f, 0.11f}}, 0.03f, kHair);
  const Shape fletching = Rod({0, 0.4f, 0}, {0, 0.52f, 0}, 0.007f, kWoodLight, 4) +
                          Lathe(3, {{0.48f, 0.008f, kRed}, {0.52f, 0.028f, kRed}, {0.59f, 0.02f, kSnow}});
  // One arrow is moved off the axis before `Radial` repeats it round the quiver. Without that move
  // the three would coincide.
  const Shape quiver = Lathe(6, {{0, 0.045f, kLeather}, {0.37f, 0.062f, kLeather}, {0.42f, 0.07f, kWoodLight}}) +
                       fletching.Move(0.03f, 0, 0).Radial(3);
  // Quiver and pouch are each bound to a single joint, so they stay stiff while the cape and skirt
  // bend. At z = -0.29 the quiver hangs behind the cape, whose middle is near -0.22 at that
  // height.
  return Body(figure) + OnHead(Features(figure.skin, kHair, 6) + hood + fringe.Move(0, 0, kFaceDepth)) +
         Collar(kCloak, 1.25f) + Cape(0.86f, kCloak, kStraw) + Skirt(figure, 0.72f, kCloak * 0.85f, kStraw) +
         Baldric(figure, kLeatherDark) + Bind(quiver.Turn(8, 0, -24).Move(-0.06f, 1.03f, -0.29f), Chest) +
         Bind(Pouch(kLeather).Turn(0, 60, 0).Move(0.19f, 0.93f, 0.08f), Hips);
}

Shape Knight() {
  constexpr Paint kHair = 0xeec35a;
  const Figure figure{kTanSkin,      kBlue,    kIron * 1.3f, kSteel, kIron, kIron,
                      kSteel * 0.8f, kLeather, 1.12f,        1.05f,  1.1f,  1.05f};
  Shape hair = Hair(kHair);
  for (float x : {-0.085f, 0.0f, 0.085f})
    hair += Spike({x, 0.14f, 0.07f}, {x * 1.3f + 0.04f, 0.22f, 0.21f}, 0.07f, kHair);
  // These sizes do not follow the figure. With the chest at 1.12 the trunk is 0.23 wide at a
  // height of 1.38, just inside the plate's 0.235, so a broader chest needs a wider plate.
  const Shape breastplate = Loft(Square(0.5f), {{1.1f, 0.19f, 0.135f, kSteel},
                                                {1.13f, 0.2f, 0.145f, kGold},
                                                {1.27f, 0.235f, 0.175f, kSteel},
                                                {1.39f, 0.235f, 0.135f, kSteel},
                                                {1.44f, 0.11f, 0.09f, kSteel}});
  const Shape badge = Slab({{0, -0.075f}, {0.055f, 0}, {0, 0.06f}, {-0.055f, 0}}, 0.05f, kBlue).Move(0, 1.27f, 0.16f);
  const Shape kneecap = Ball({0.065f, 0.07f, 0.05f}, kSteel).Move(RestPosition(RightLowerLeg) + Vector3(0, 0, 0.055f));
  // The cape is moved back after it is skinned, which leaves its joints as they were. At the
  // breast its middle goes from about -0.164 to -0.189, behind the plate's back at -0.175.
  return Body(figure) + OnHead(Features(figure.skin, kHair * 0.7f, 10) + hair) + OnTrunk(breastplate + badge) +
         BothSides(OnShoulder(Pauldron(1.15f, kSteel, kGold)) + Bind(kneecap, RightLowerLeg)) + Collar(kBlue) +
         Skirt(figure, 0.66f, kBlue, kGold) + Cape(0.72f, kBlue, kGold).Move(0, 0, -0.025f);
}

Shape Scout() {
  constexpr Paint kHair = 0xece8f0, kSuit = 0x45385c;
  const Figure figure{kDarkSkin, kSuit, kDarkSkin, kRed, kSuit * 0.7f, kCanvas * 0.92f,
                      kSuit,     kRed,  0.9f,      0.9f, 0.86f,        0.95f};
  const Shape ponytail =
      Tube({{0, 0.15f, -0.11f}, {0, 0.23f, -0.19f}}, 0.035f, 0.04f, kRed) +
      Tube({{0, 0.22f, -0.18f}, {0, 0.23f, -0.28f}, {0, 0.1f, -0.35f}, {0, -0.14f, -0.32f}}, 0.08f, 0.015f, kHair);
  const Shape lock = Slab({{0.1f, 0.1f}, {0.135f, -0.11f}, {0.16f, 0.1f}}, 0.07f, kHair).Move(0, 0, 0.1f).Pair();
  // The turn by 70 degrees points the cylinders forward and 20 degrees up. The lens is narrower
  // than its rim but longer, 0.045 against 0.04, so it shows at the front.
  const Shape goggles =
      Loft(Square(0.4f), {{0.1f, 0.167f, 0.168f, kLeatherDark}, {0.135f, 0.162f, 0.165f, kLeatherDark}}) +
      (Cylinder(0.048f, 0.04f, kGold) + Cylinder(0.033f, 0.045f, kTeal * 1.4f))
          .Turn(70, 0, 0)
          .Move(0.056f, 0.125f, 0.15f)
          .Pair();
  const Shape tail = Slab({{-0.045f, 0}, {-0.06f, -0.36f}, {0.05f, -0.45f}, {0.045f, 0}}, 0.018f, kRed);
  // A positive turn about x swings the hanging ends to the back, and the opposite turns about z
  // spread the two tails apart.
  const Shape scarf = (tail.Turn(22, 0, 14) + tail.Scale(0.8f).Turn(34, 0, -16)).Move(0, 1.44f, -0.14f);
  // `OnShoulder` works on the right arm, so the single pauldron is bound there first and then
  // carried over by `ToLeft`.
  return Body(figure) + OnHead(Features(figure.skin, kHair, 8) + Hair(kHair) + ponytail + lock + goggles) +
         Collar(kRed, 1.08f) + Bind(scarf, UpperChest) + Baldric(figure, kLeather) + Skirt(figure, 0.8f, kSuit, kGold) +
         ToLeft(OnShoulder(Pauldron(0.8f, kLeather, kGold))) +
         Bind(Pouch(kLeather).Turn(0, 160, 0).Move(0.09f, 0.95f, -0.16f).Pair(), Hips);
}

Shape Shambler() {
  constexpr Paint kSkin = 0x8fb873, kShirt = 0x6b5a86;
  const Figure figure{kSkin,         kShirt,       kShirt * 0.85f, kSkin, kSkin, 0x4a4238,
                      kSkin * 0.75f, kRope * 0.7f, 0.98f,          0.95f, 0.92f, 0.88f};
  // The bones are wider and deeper than the dark patch behind them, so they stand out from it on
  // all sides.
  const Shape ribs = Box({0.13f, 0.17f, 0.03f}, 0x3a1620) + Box({0.14f, 0.022f, 0.045f}, kBone).Row(3, {0, 0.052f, 0});
  const Shape bandage =
      Loft(Square(0.36f), {{-0.02f, 0.156f, 0.15f, kCanvas}, {0.025f, 0.15f, 0.148f, kCanvas * 0.9f}});
  // Used twice, on the hump and, 1.4 times as large, on the head. It is const, so each use works
  // on a changed copy.
  const Shape toadstool = Cylinder(0.014f, 0.07f, kBone, 4) + Cone(0.065f, 0.05f, kOrange).Move(0, 0.06f, 0);
  const Shape hump =
      Ball({0.17f, 0.15f, 0.11f}, kShirt).Move(0, 1.32f, -0.1f) + toadstool.Turn(-30, 0, 25).Move(-0.12f, 1.4f, -0.11f);
  return Body(figure) + OnTrunk(ribs.Turn(8, 0, 0).Move(0.045f, 1.21f, 0.117f) + hump) + Rags(figure, kShirt, 1) +
         Claws(kBone, 0.07f) +
         OnHead(MonsterFeatures(kSkin, 0xffe14a) + bandage.Turn(0, 0, 12).Move(0, 0.1f, 0) +
                toadstool.Scale(1.4f).Turn(0, 0, -20).Move(0.05f, 0.14f, -0.02f));
}

Shape Runner() {
  constexpr Paint kSkin = 0xd2563f, kDark = 0x44232e;
  const Figure figure{kSkin, kSkin, kSkin, kDark, kDark, kSkin * 0.8f, kDark, kSoot, 0.88f, 0.72f, 0.74f, 0.76f};
  const Shape ear = Spike({0.12f, 0, -0.02f}, {0.38f, 0.12f, -0.13f}, 0.07f, kSkin, 3);
  const Shape horn = Tube({{0.07f, 0.12f, 0.07f}, {0.1f, 0.24f, 0.01f}, {0.1f, 0.31f, -0.13f}}, 0.042f, 0.004f, kBone);
  Shape spines;
  for (float y : {1.1f, 1.2f, 1.3f, 1.39f})
    spines += Spike({0, y, -0.07f}, {0, y + 0.07f, -0.2f - (y - 1.1f) / 3}, 0.05f, kDark);
  // The tube starts inside the trunk and the dark spike starts inside the tube's end, which hides
  // both joins. The whole tail is bound to the hips and keeps its curve as they move.
  const Shape tail =
      Tube({{0, 0.92f, -0.06f}, {0, 0.8f, -0.28f}, {0, 0.82f, -0.48f}, {0, 0.95f, -0.62f}}, 0.045f, 0.012f, kSkin) +
      Spike({0, 0.94f, -0.61f}, {0, 1.07f, -0.7f}, 0.05f, kDark);
  return Body(figure) + OnHead(MonsterFeatures(kSkin, 0xfff3b0) + (ear + horn).Pair()) + OnTrunk(spines) +
         Bind(tail, Hips) + Rags(figure, kDark, 2) + Claws(kBone, 0.17f);
}

Shape Brute() {
  constexpr Paint kSkin = 0x7c8fb0;
  const Figure figure{kSkin,        kSkin,    kSkin, kIron, kSkin, kLeatherDark,
                      kIron * 0.8f, kLeather, 1.5f,  1.42f, 1.65f, 1.28f};
  const Shape tusk = Spike({0.08f, -0.13f, 0.15f}, {0.115f, 0, 0.2f}, 0.028f, kBone);
  const Shape horn = Tube({{0.12f, 0.12f, 0}, {0.25f, 0.14f, 0.02f}, {0.31f, 0.25f, 0.06f}, {0.28f, 0.36f, 0.09f}},
                          0.06f, 0.006f, kBone);
  Shape plate = Pauldron(1.6f, kIron, kCopper);
  // The spikes lean apart, with roots at z = 0.08 either side and tips at 0.144.
  for (float z : {-0.08f, 0.08f}) plate += Spike({0.03f, 0.12f, z}, {0.12f, 0.32f, z * 1.8f}, 0.05f, kBone);
  const Shape back = Ball({0.28f, 0.2f, 0.18f}, kLeatherDark, true).Roughen(0.02f).Move(0, 1.39f, -0.1f);
  // Reaches z = 0.23, while the trunk behind it is only about 0.175 deep at this height, so the
  // belly bulges out over the belt.
  const Shape paunch = Ball({0.19f, 0.15f, 0.09f}, kSkin * 1.15f, true).Move(0, 1.13f, 0.14f);
  // The plate goes a further 0.03 outwards to clear arms of 1.65. A nape of 0 ends the hair level
  // with the middle of the head.
  return Body(figure) + OnHead(MonsterFeatures(kSkin, 0xff5a3c) + Hair(kIron, 0) + (tusk + horn).Pair()) +
         BothSides(OnShoulder(plate.Move(0.03f, 0, 0))) + OnTrunk(back + paunch) + Baldric(figure, kLeather) +
         Rags(figure, kLeather, 3);
}

Shape Guard() {
  constexpr Paint kLivery = 0x9e2f38;
  const Figure figure{kTanSkin, kLivery, kIron * 1.4f, kLeatherDark, kLeatherDark, kSoot * 1.5f,
                      kIron,    kSoot,   1.08f,        1.08f,        1.05f};
  const Shape kettle = Lathe(10, {{0.055f, 0.26f, kIron},
                                  {0.07f, 0.26f, kSteel * 0.7f},
                                  {0.11f, 0.175f, kSteel * 0.8f},
                                  {0.14f, 0.172f, kLivery},
                                  {0.22f, 0.125f, kSteel * 0.8f},
                                  {0.27f, 0.015f, kSteel * 0.8f},
                                  {0.35f, 0, kGold}});
  const Shape moustache = Beam({0, -0.055f, 0.15f}, {0.075f, -0.085f, 0.145f}, 0.03f, 0.025f, kLeatherDark).Pair();
  // Half of a V with its point at the bottom. `Pair` adds the other half, and the beam starts at x
  // = 0 so that they meet.
  const Shape chevron = Beam({0, 1.2f, 0.138f}, {0.11f, 1.3f, 0.142f}, 0.045f, 0.025f, kGold).Pair();
  // Scaling the hair before `OnHead` shrinks it about the middle of the head. After the move into
  // place it would also sink towards the ground.
  return Body(figure) +
         OnHead(Features(figure.skin, kLeatherDark, 16) + Hair(kIron * 1.4f, 0.15f).Scale(0.98f) + kettle + moustache) +
         OnTrunk(chevron) + Collar(kIron * 1.4f) + BothSides(OnShoulder(Pauldron(0.9f, kSteel * 0.8f, kIron))) +
         Skirt(figure, 0.64f, kLivery, kSoot);
}

Shape Elder() {
  constexpr Paint kRobe = 0x6f5aa8;
  const Figure figure{kFairSkin, kRobe, kRobe, kRobe * 1.15f, kFairSkin, kRobe * 0.7f, kLeather, kRope, 0.95f, 1.05f};
  // The levels run from the tip up to the chin, and the shift forward shrinks from 0.17 to 0.075,
  // so the beard juts out over the chest instead of running into it.
  const Shape beard = Loft(Square(0.5f), {{-0.42f, 0.01f, 0.01f, kSnow, 0.17f},
                                          {-0.22f, 0.1f, 0.05f, kSnow, 0.14f},
                                          {-0.06f, 0.145f, 0.085f, kSnow * 0.95f, 0.075f}});
  // The warp bends only what is above 0.25 against `kForward`, by 0.7 of the extra height: the
  // level at 0.32 moves about 0.05 and the tip at 0.48 about 0.16. The brim and band stay round.
  const Shape hat = Lathe(8, {{0.09f, 0.29f, kRobe * 0.6f},
                              {0.13f, 0.17f, kRobe * 0.9f},
                              {0.18f, 0.155f, kGold},
                              {0.32f, 0.085f, kRobe},
                              {0.48f, 0, kRobe}})
                        .Warp([](Vector3 at) { return at - kForward * (std::max(at.y - 0.25f, 0.0f) * 0.7f); });
  // The hair is flattened to 0.8 of its height, which brings its top from 0.195 to 0.156, low
  // enough for the hat.
  return Body(figure) +
         OnHead(Features(figure.skin, kSnow, -12) + Hair(kSnow * 0.92f, 0.16f).Scale(1, 0.8f, 1) + beard + hat) +
         Collar(kRobe * 0.8f, 1.25f) + Skirt(figure, 0.3f, kRobe, kGold);
}

Shape Merchant() {
  const Figure figure{kDarkSkin * 1.15f,
                      kTeal,
                      kPlaster,
                      kPlaster,
                      kDarkSkin * 1.15f,
                      kOrange * 0.8f,
                      kLeather,
                      kOrange,
                      1.08f,
                      1.4f,
                      1.05f,
                      1.1f};
  const Shape turban = Ball({0.21f, 0.125f, 0.21f}, kOrange, true).Move(0, 0.17f, -0.01f) +
                       Ball({0.035f, 0.045f, 0.03f}, kTeal * 1.3f).Move(0, 0.16f, 0.2f) +
                       Spike({0, 0.19f, 0.19f}, {0.03f, 0.42f, 0.13f}, 0.035f, kSnow);
  const Shape whiskers =
      Tube({{0, -0.058f, 0.155f}, {0.08f, -0.075f, 0.155f}, {0.135f, -0.03f, 0.15f}}, 0.024f, 0.005f, kSoot).Pair() +
      Spike({0, -0.12f, 0.12f}, {0, -0.23f, 0.17f}, 0.045f, kSoot);
  const Shape pack = Box({0.36f, 0.4f, 0.22f}, kLeather, 0.04f).Move(0, 1.22f, -0.25f) +
                     Pouch(kWoodLight).Scale(1.6f).Turn(0, 180, 0).Move(0, 1.18f, -0.37f) +
                     Rod({-0.25f, 1.49f, -0.27f}, {0.25f, 1.49f, -0.27f}, 0.08f, kRed, 7);
  // Each button sits 0.01 further back than the one 0.075 below it, because the front slopes from
  // a depth of about 0.168 at the waist to 0.146 at the chest.
  const Shape buttons = Ball(Vector3(0.018f), kGold).Row(3, {0, 0.075f, -0.01f}).Move(0, 1.2f, 0.162f);
  return Body(figure) + OnHead(Features(figure.skin, kSoot, -8) + Hair(kSoot) + turban + whiskers) + Bind(pack, Chest) +
         OnTrunk(buttons) + Skirt(figure, 0.7f, kTeal, kGold) +
         Bind(Pouch(kGold * 0.85f).Move(0.17f, 0.9f, 0.2f), Hips);
}

Shape Villager() {
  constexpr Paint kDress = 0x5f93b8, kHair = 0xb5532b;
  const Figure figure{kFairSkin, kDress,   kPlaster, kFairSkin, kFairSkin, kPlaster,
                      kLeather,  kLeather, 0.9f,     0.92f,     0.86f,     0.88f};
  const Shape hat = Lathe(10, {{0.08f, 0.32f, kStraw * 0.7f},
                               {0.13f, 0.175f, kStraw},
                               {0.17f, 0.165f, kRed},
                               {0.24f, 0.13f, kStraw},
                               {0.26f, 0, kStraw}});
  const Shape braid =
      Tube({{0.14f, 0, -0.03f}, {0.17f, -0.13f, 0.03f}, {0.15f, -0.3f, 0.12f}}, 0.05f, 0.025f, kHair).Pair();
  // Cut a little larger than this figure's trunk, 0.162 against about 0.155 at a height of 1.14. A
  // larger chest or belly would come through the leather.
  const Shape bodice =
      Loft(Square(0.45f),
           {{1.02f, 0.15f, 0.11f, kLeather}, {1.14f, 0.162f, 0.118f, kLeather}, {1.25f, 0.183f, 0.128f, kLeather}}) +
      Box({0.06f, 0.012f, 0.02f}, kRope).Row(4, {0, 0.045f, 0.004f}).Move(0, 1.15f, 0.116f);
  // The turn by -8 degrees raises the front of the brim, which keeps the face in view.
  return Body(figure) + OnHead(Features(figure.skin, kHair, -6) + Hair(kHair, 0.12f) + hat.Turn(-8, 0, 0) + braid) +
         OnTrunk(bodice) + Skirt(figure, 0.42f, kDress, kPlaster);
}

Model Character(const std::string& name, Shape body) {
  Model model{"Characters/" + name, SkeletonNodes(), kBoneCount};
  // The body's node goes after those of the skeleton, so the bones keep their indices.
  model.nodes.push_back({"Body", std::move(body)});
  return model;
}

/// Three bodies on one skeleton, so that the player can change its looks and keep what it holds.
Model Heroes() {
  Model model{"Characters/Heroes", SkeletonNodes(), kBoneCount};
  // The three can share these bones because each builder binds its body to the same rest pose. The
  // names of the nodes tell the bodies apart.
  model.nodes.insert(model.nodes.end(), {{"Ranger", Ranger()}, {"Knight", Knight()}, {"Scout", Scout()}});
  return model;
}

}  // namespace

// Each call builds everything again, and the three heroes twice: once alone and once for the joint
// model. A new character has to be added here to be among the results.
Models Characters() {
  return {Character("Ranger", Ranger()),
          Character("Knight", Knight()),
          Character("Scout", Scout()),
          Character("Shambler", Shambler()),
          Character("Runner", Runner()),
          Character("Brute", Brute()),
          Character("Guard", Guard()),
          Character("Elder", Elder()),
          Character("Merchant", Merchant()),
          Character("Villager", Villager()),
          Heroes()};
}

}  // namespace quorvel::art
