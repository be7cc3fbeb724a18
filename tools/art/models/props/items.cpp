/*
 * Models the things a character carries or wears, and their ammunition, out of simple solids
 * joined with plus. Items() gathers them into one list: plain shapes are wrapped in Rigid there,
 * while the bow and the guns call Rigid themselves because they also carry named nodes. Both
 * rifles grow from GunFrame, and long parts such as barrels are modelled upright and then laid
 * forward by Pointing. The bow alone has clips, which pose its string through those nodes.
 */
#include <cmath>

#include "art/models/catalogue.h"
#include "art/models/kit/solids.h"

// What is held has its grip at the origin, its handle along y, and points along z.
namespace quorvel::art {
namespace {

/// Lays a shape that stands along y down along z.
Shape Pointing(const Shape& upright) { return upright.Turn(90, 0, 0); }

/// A side view, with x running along the barrel.
Shape Profile(const Outline& outline, float width, Paint paint) { return Slab(outline, width, paint).Turn(0, -90, 0); }

// The empty shape makes this a bare marker. Its position repeats the end of the barrel as a
// number, so a longer barrel needs a new value here too.
Node Muzzle(Vector3 position) { return {"Muzzle", {}, position}; }

// Only the upper limb is modelled, and a copy mirrored in y completes the bow. The string is two
// separate halves, each pivoting at a limb's tip, so that it can bend in the middle.
Model Bow() {
  constexpr float kTipHeight = 0.6f, kBrace = 0.17f, kDraw = 0.4f;
  const Shape limb = Tube({{0, 0.06f, 0},
                           {0, 0.22f, 0.025f},
                           {0, 0.4f, -0.04f},
                           {0, 0.54f, -0.15f},
                           {0, kTipHeight, -kBrace},
                           {0, 0.68f, -0.13f}},
                          0.028f, 0.01f, kWood) +
                     Cylinder(0.034f, 0.035f, kGold, 6).Move(0, 0.07f, 0) + Cylinder(0.027f, 0.07f, kRed, 6);
  const Shape string = Cylinder(0.005f, kTipHeight, kPlaster, 3);
  // The clips address these nodes by index: 0 and 1 are the string's halves and 2 is the nock.
  // Keep that order, or the tracks in drawn will move the wrong parts.
  Model model = Rigid("Items/Bow", limb + limb.Scale(1, -1, 1),
                      {{"LowerString", string, {0, -kTipHeight, -kBrace}},
                       {"UpperString", string.Scale(1, -1, 1), {0, kTipHeight, -kBrace}},
                       {"Nock", {}, {0, 0.03f, -kBrace}},
                       Muzzle({0, 0.03f, 0.08f})});
  const auto drawn = [&](std::string name, float pull) {
    // The half string, the pull and the slanted string form a right triangle. A pull of 0.4
    // against a height of 0.6 gives about 33.7 degrees.
    const float angle = glm::degrees(std::atan2(pull, kTipHeight));
    // Both keys of a track hold the same value, so a clip is a still pose rather than a movement.
    Clip clip{.name = std::move(name), .length = 1, .tracks = {{0}, {1}, {2}}};

    for (int half : {0, 1}) {
      // The halves point in opposite directions from their tips, so they need opposite turns to
      // swing back towards the same point.
      clip.tracks[half].rotations.assign(2, Euler({half == 0 ? -angle : angle, 0, 0}));
      // Stretching by 1 / cos keeps the halves meeting at the middle: at full draw 0.6 grows by
      // about 1.2 to 0.72, the length of the slanted side.
      clip.tracks[half].scales.assign(2, {1, 1 / Cos(angle), 1});
    }
    // The nock moves straight back by the pull, from z -0.17 at rest to -0.57 when drawn, level
    // with the bend of the string.
    clip.tracks[2].positions.assign(2, {0, 0.03f, -kBrace - pull});
    return clip;
  };
  model.clips = {drawn("Slack", 0), drawn("Drawn", kDraw)};
  return model;
}

/// Its nock is at the origin.
Shape Arrow() {
  // The outline starts at the shaft's axis, so the three copies set around it join the shaft
  // without a gap.
  const Shape vane = Slab({{0, 0.02f}, {0.035f, 0}, {0.035f, 0.08f}, {0, 0.14f}}, 0.005f, kRed);
  return Pointing(Cylinder(0.009f, 0.68f, kWoodLight, 5) + vane.Radial(3) +
                  Lathe(4, {{0.65f, 0.008f, kSteel}, {0.68f, 0.03f, kSteel}, {0.78f, 0, kSteel}}));
}

Shape PistolGrip(Paint paint) { return Box({0.04f, 0.15f, 0.055f}, paint, 0.01f).Turn(12, 0, 0); }

// Both rifles share this stock, receiver and fore-end, with only the wood's paint differing. The
// receiver spans z -0.06 to 0.18, so a barrel that starts at 0.15 has its open end hidden inside
// it.
Shape GunFrame(Paint wood) {
  return PistolGrip(wood * 0.75f) +
         Profile({{-0.28f, -0.04f}, {-0.04f, 0.055f}, {-0.04f, 0.115f}, {-0.28f, 0.105f}}, 0.05f, wood) +
         Box({0.056f, 0.15f, 0.02f}, kGold).Move(0, 0.033f, -0.285f) +
         Box({0.066f, 0.09f, 0.24f}, kIron, 0.012f).Move(0, 0.09f, 0.06f) +
         Box({0.072f, 0.075f, 0.22f}, wood, 0.016f).Move(0, 0.075f, 0.28f) +
         Box({0.08f, 0.085f, 0.02f}, kGold, 0.008f).Move(0, 0.08f, 0.37f);
}

Model Rifle() {
  const Shape barrel = Pointing(
      Lathe(6, {{0.15f, 0.02f, kIron}, {0.54f, 0.02f, kIron}, {0.55f, 0.032f, kSteel}, {0.62f, 0.032f, kSteel}}));
  const Shape drum = Rod({-0.035f, 0, 0.13f}, {0.035f, 0, 0.13f}, 0.07f, kCopper, 8);
  // Row spreads its copies evenly about the middle, so the sights stand at z 0.02 and 0.5, one
  // over the receiver and one near the barrel's end.
  const Shape sights = Box({0.014f, 0.04f, 0.02f}, kSoot).Row(2, {0, 0, 0.48f}).Move(0, 0.14f, 0.26f);
  return Rigid("Items/Rifle", GunFrame(kWood) + barrel.Move(0, 0.1f, 0) + drum + sights, {Muzzle({0, 0.1f, 0.62f})});
}

Model SniperRifle() {
  const Shape barrel = Pointing(
      Lathe(6, {{0.15f, 0.021f, kIron}, {0.88f, 0.015f, kIron}, {0.89f, 0.028f, kGold}, {0.97f, 0.028f, kIron}}));
  const Shape scope = Pointing(Lathe(8, {{-0.05f, 0.032f, kMagic},
                                         {0, 0.023f, kGold},
                                         {0.16f, 0.023f, kSoot},
                                         {0.21f, 0.042f, kSoot},
                                         {0.26f, 0.042f, kGold},
                                         {0.261f, 0.03f, kGold},
                                         {0.265f, 0, kMagic}}));
  // The mounts bridge the gap between the receiver's top at 0.135 and the scope, whose axis lies
  // at 0.19.
  const Shape mounts = Box({0.02f, 0.05f, 0.02f}, kIron).Row(2, {0, 0, 0.1f}).Move(0, 0.15f, 0.08f);
  return Rigid("Items/SniperRifle",
               GunFrame(kTeal * 0.75f) + barrel.Move(0, 0.1f, 0) + scope.Move(0, 0.19f, 0) + mounts,
               {Muzzle({0, 0.1f, 0.97f})});
}

Model Bazooka() {
  constexpr Paint kDrab = 0x5f7c45;
  // The profile begins and ends on a radius of 0.06 inside the tube and folds over the outer rim
  // at either end, which makes both openings look hollow.
  const Shape tube = Pointing(Lathe(8, {{-0.5f, 0.06f, kSoot},
                                        {-0.6f, 0.11f, kSoot},
                                        {-0.46f, 0.075f, kIron},
                                        {-0.1f, 0.075f, kDrab},
                                        {-0.09f, 0.088f, kLeather},
                                        {0.1f, 0.088f, kLeather},
                                        {0.11f, 0.075f, kLeather},
                                        {0.4f, 0.075f, kDrab},
                                        {0.46f, 0.075f, kGold},
                                        {0.5f, 0.105f, kRed},
                                        {0.62f, 0.105f, kRed},
                                        {0.62f, 0.08f, kIron},
                                        {0.5f, 0.06f, kSoot}}));
  const Shape sight = Pointing(Torus(0.04f, 0.01f, kIron, 6)).Move(-0.06f, 0.28f, 0.3f);
  return Rigid("Items/Bazooka",
               tube.Move(0, 0.17f, 0) + PistolGrip(kWoodDark).Row(2, {0, 0, 0.23f}).Move(0, 0.03f, 0.115f) + sight,
               {Muzzle({0, 0.17f, 0.62f})});
}

// The origin lies within the body, between the tail at -0.2 and the nose at 0.24, and not at one
// end as with the arrow.
Shape Rocket() {
  const Shape fin = Slab({{0.03f, -0.2f}, {0.11f, -0.25f}, {0.1f, -0.15f}, {0.03f, -0.06f}}, 0.01f, kRed);
  return Pointing(Lathe(8, {{-0.2f, 0.035f, kSoot},
                            {-0.05f, 0.055f, kPlaster},
                            {0.08f, 0.06f, kPlaster},
                            {0.16f, 0.045f, kRed},
                            {0.24f, 0, kRed}}) +
                  fin.Radial(4));
}

Shape Sword() {
  // The turn has to come before the squash in x. The other way round, the flattened blade would
  // itself be twisted 45 degrees out of line with the guard, which runs along z.
  return Loft(Polygon(4), {{0.1f, 0.04f, 0.04f, kSteel}, {0.7f, 0.05f, 0.05f, kSteel}, {0.84f, 0, 0, kSteel}})
             .Turn(0, 45, 0)
             .Scale(0.3f, 1, 1) +
         Box({0.04f, 0.04f, 0.23f}, kGold, 0.012f).Move(0, 0.09f, 0) +
         Rod({0, -0.09f, 0}, {0, 0.08f, 0}, 0.02f, kLeatherDark) + Ball(Vector3(0.035f), kGold).Move(0, -0.11f, 0);
}

Shape Spear() {
  // The parts overlap to hide their joints: the shaft ends at 0.85 inside the gold collar, and the
  // blade begins at 0.86, just below the collar's top at 0.87.
  return Rod({0, -0.95f, 0}, {0, 0.85f, 0}, 0.02f, kWood) +
         Lathe(6, {{0.7f, 0.05f, kRed}, {0.82f, 0.025f, kRed}, {0.87f, 0.03f, kGold}}) +
         Lathe(4, {{0.86f, 0.015f, kSteel}, {0.95f, 0.06f, kSteel}, {1.18f, 0, kSteel}})
             .Turn(0, 45, 0)
             .Scale(0.35f, 1, 1);
}

/// Covers the back of the left hand and its forearm.
Shape Shield() {
  // The face is modelled looking up along y, and the turn about z brings it round to -x, away from
  // the hand.
  return Lathe(10, {{0, 0.3f, kWoodDark},
                    {0.035f, 0.3f, kSteel},
                    {0.035f, 0.26f, kSteel},
                    {0.055f, 0.16f, kBlue},
                    {0.06f, 0.09f, kPlaster},
                    {0.1f, 0.055f, kGold},
                    {0.115f, 0, kGold}})
      .Turn(0, 0, 90)
      .Move(-0.065f, 0, -0.08f);
}

/// Sits on the head's bone as it is, over any hair or hood.
Shape Helmet() {
  const Shape dome = Loft(Square(0.5f), {{0.21f, 0.195f, 0.21f, kIron},
                                         {0.26f, 0.195f, 0.21f, kGold},
                                         {0.34f, 0.165f, 0.19f, kSteel},
                                         {0.41f, 0.06f, 0.09f, kSteel}});
  const Shape guards = Box({0.025f, 0.17f, 0.15f}, kSteel, 0.008f).Move(0.19f, 0.14f, 0.03f).Pair() +
                       Box({0.03f, 0.11f, 0.02f}, kGold).Move(0, 0.19f, 0.205f);
  // The crest's lower edge stays below the dome's top at 0.41, so it sinks into the metal instead
  // of floating above it.
  return dome + guards +
         Profile({{-0.27f, 0.3f}, {0.1f, 0.38f}, {0.13f, 0.5f}, {-0.02f, 0.54f}, {-0.2f, 0.47f}}, 0.05f, kRed);
}

Shape GrapplingHook() {
  const Shape fluke =
      Tube({{0, 0.28f, 0}, {0, 0.3f, 0.07f}, {0, 0.24f, 0.14f}, {0, 0.13f, 0.15f}}, 0.02f, 0.004f, kSteel);
  return Rod({0, -0.06f, 0}, {0, 0.3f, 0}, 0.018f, kIron) + fluke.Radial(3) +
         Cylinder(0.027f, 0.1f, kRope, 6).Move(0, -0.04f, 0) +
         Pointing(Torus(0.035f, 0.01f, kIron, 6)).Move(0, -0.09f, 0);
}

}  // namespace

// The names given to Rigid here follow the same "Items/" pattern as those inside the functions
// above.
Models Items() {
  return {Bow(),
          Rigid("Items/Arrow", Arrow()),
          Rifle(),
          SniperRifle(),
          Bazooka(),
          Rigid("Items/Rocket", Rocket()),
          Rigid("Items/Sword", Sword()),
          Rigid("Items/Spear", Spear()),
          Rigid("Items/Shield", Shield()),
          Rigid("Items/Helmet", Helmet()),
          Rigid("Items/GrapplingHook", GrapplingHook())};
}

}  // namespace quorvel::art
