/*
 * Builds the outdoor props: trees, bushes, flowers, rocks, cliffs, a distant mountain range and a
 * cloud. NatureProps() names the variants and sets their sizes, paints and seeds, and takes pines,
 * tufts, logs and boulders from the shared pieces. Plants are made by joining clumps and stems,
 * while the big rocks are lofted from an outline through a stack of levels, repainted face by face
 * and then warped. Seeds and dice vary the pieces, so changing a seed or the number of draws
 * changes a prop's look.
 */
#include "art/models/catalogue.h"
#include "art/models/props/pieces.h"

namespace quorvel::art {
namespace {

// Fade works on heights measured from the clump's own centre, so it must come before Move. With a
// y radius of 1.4 the shade starts 0.42 above the centre and is strongest at the bottom. The turn
// about y leaves the outline alone only while the x and z radii are equal, as they are in the
// calls here.
Shape Foliage(Vector3 center, Vector3 radii, Paint paint, int seed) {
  return Ball(radii, paint, true)
      .Turn(0, seed * 50.0f, 0)
      .Roughen(radii.y * 0.11f, seed)
      .Fade(Mix(paint, kPine, 0.6f) * 0.7f, radii.y * 0.3f, -radii.y, 0.8f)
      .Move(center);
}

// The foot flares out below the ground, down to -0.4, so the trunk still meets terrain that is not
// quite level.
Shape Trunk(Paint paint) {
  return Lathe(6, {{-0.4f, 0.55f, paint}, {0.35f, 0.3f, paint}, {1.9f, 0.22f, paint}, {3.4f, 0.13f, paint}})
      .Roughen(0.04f);
}

Shape Tree(Paint leaves, Paint highlight, int seed) {
  Dice dice(seed);
  // The crown reaches down to about 3.1 and so hides the trunk's blunt top at 3.4.
  Shape tree = Trunk(kBark) + Foliage({0, 4.5f, 0}, {1.7f, 1.4f, 1.7f}, highlight, seed);
  for (int bough = 0; bough < 4; ++bough) {
    // The boughs are a quarter turn apart, give or take 20 degrees, so they stay spread around the
    // trunk: the second lands between 70 and 110 degrees.
    const Vector3 tip = Around(bough * 90 + dice.Between(-20, 20), dice.Between(1.2f, 1.5f), dice.Between(3.1f, 3.8f));
    tree += Tube({{0, 1.7f, 0}, tip}, 0.14f, 0.07f, kBark) +
            Foliage(tip, Vector3(1.25f, 1, 1.25f) * dice.Between(0.85f, 1.1f),
                    Mix(leaves, highlight, dice.Between(0, 0.5f)), seed + bough);
  }
  return tree;
}

Shape Birch() {
  // A stretch of the trunk takes the paint of the level at its upper end, so the dark bands run
  // from 0.6 to 0.72, 1.4 to 1.48 and 2.1 to 2.2.
  Shape birch = Lathe(5, {{-0.3f, 0.19f, kBone},
                          {0.6f, 0.15f, kBone},
                          {0.72f, 0.15f, kStoneDark},
                          {1.4f, 0.135f, kBone},
                          {1.48f, 0.135f, kStoneDark},
                          {2.1f, 0.12f, kBone},
                          {2.2f, 0.12f, kStoneDark},
                          {3.5f, 0.08f, kBone}})
                    .Roughen(0.025f);
  return birch + Foliage({0, 4.3f, 0}, {1.05f, 1.7f, 1.05f}, 0xc9cf55, 1) +
         Foliage({0.6f, 3.2f, 0.2f}, {0.75f, 0.9f, 0.75f}, kLeafLight, 2) +
         Foliage({-0.55f, 3.5f, -0.3f}, {0.7f, 0.85f, 0.7f}, kLeafLight, 3);
}

Shape DeadTree() {
  constexpr Paint kGrey = 0x63524a;
  const Shape bough = Tube({{0, 0, 0}, {0.7f, 0.4f, 0}, {1.1f, 1.1f, 0.15f}, {1.7f, 1.5f, 0}}, 0.14f, 0.01f, kGrey) +
                      Tube({{0.7f, 0.4f, 0}, {1.3f, 0.45f, -0.3f}, {1.6f, 0.75f, -0.5f}}, 0.07f, 0.01f, kGrey);
  // One bough serves three times. Different heights, turns and tilts, and a smaller scale for the
  // last, keep the copies from looking alike.
  return Trunk(kGrey) + bough.Move(0, 1.7f, 0) + bough.Turn(0, 150, 8).Move(0, 2.3f, 0) +
         bough.Scale(0.85f).Turn(0, 260, 30).Move(0, 3.2f, 0);
}

Shape Stump() {
  // Three levels at 0.5 make the flat top: first a rim of bark from radius 0.34 to 0.28, then the
  // pale cut wood to the centre.
  return Lathe(7, {{-0.1f, 0.58f, kBark},
                   {0.18f, 0.38f, kBark},
                   {0.5f, 0.34f, kBark},
                   {0.5f, 0.28f, kBark},
                   {0.5f, 0, kWoodLight}});
}

Shape Bush() {
  return Foliage({0, 0.45f, 0}, {0.75f, 0.62f, 0.75f}, kLeaf, 1) +
         Foliage({0.62f, 0.28f, -0.15f}, {0.5f, 0.42f, 0.5f}, kLeafLight, 2) +
         Foliage({-0.58f, 0.25f, 0.1f}, {0.48f, 0.4f, 0.48f}, Mix(kLeaf, kLeafLight, 0.4f), 3);
}

Shape BerryBush() {
  Dice dice(4);
  Shape bush = Bush();
  for (int i = 0; i < 16; ++i) {
    const float rise = dice.Between(5, 65);
    // These numbers repeat the centre height and radii of the bush's main clump, which puts the
    // berries on its surface. A rise of 30 degrees gives a distance of 0.65 and a height of 0.76.
    // Change them together with Bush.
    bush += Ball(Vector3(0.06f), kRed).Move(Around(i * 137.0f, 0.75f * Cos(rise), 0.45f + 0.62f * Sin(rise)));
  }
  return bush;
}

Shape Flowers(Paint petals) {
  Dice dice(9);
  // Flattening the tuft keeps its blades to about 0.31 at most, so the flower heads, at 0.28 to
  // 0.48, mostly stand clear of it.
  Shape flowers = Tuft(6, 0.3f).Scale(1, 0.65f, 1);
  const Shape bloom =
      Lathe(5, {{-0.03f, 0, petals}, {0.01f, 0.085f, petals}, {0.005f, 0.035f, petals}, {0.03f, 0, kGold}});
  for (int i = 0; i < 5; ++i) {
    const Vector3 head = Around(i * 137.0f, dice.Between(0.12f, 0.42f), dice.Between(0.28f, 0.48f));
    // The stem's foot is on the ground at 0.7 of the head's distance, so stems lean outwards: a
    // head 0.3 out has its foot at 0.21.
    flowers += Rod(head * Vector3(0.7f, 0, 0.7f), head, 0.01f, kLeaf, 3) + bloom.Turn(22, i * 137.0f, 0).Move(head);
  }
  return flowers;
}

/// Weathered strata whose sides stay near the box `size` and whose turfed top is flat, so that it can be walked on.
Shape Cliff(Vector3 size, int seed) {
  // The outline runs from -1 to 1 with cut corners, and each level scales it to half the size plus
  // a bulge. Levels must rise in order, which needs a height above about 1.41; below that, top *
  // 0.68 would pass top - 0.45.
  const Outline outline{{1, -0.8f},   {1, -0.25f}, {1, 0.3f},   {1, 0.8f},   {0.82f, 1},  {0.3f, 1},
                        {-0.25f, 1},  {-0.8f, 1},  {-1, 0.82f}, {-1, 0.25f}, {-1, -0.3f}, {-1, -0.8f},
                        {-0.82f, -1}, {-0.3f, -1}, {0.25f, -1}, {0.8f, -1}};
  const auto level = [&](float y, float bulge, Paint paint) {
    return Level{y, size.x / 2 + bulge, size.z / 2 + bulge, paint};
  };
  const float top = size.y;
  Shape rock = Loft(outline, {level(-1, 0.45f, kStoneDark),
                              level(top * 0.26f, 0.15f, Mix(kStoneDark, kStone, 0.4f)),
                              level(top * 0.34f, -0.12f, kStone),
                              level(top * 0.6f, 0.08f, kStone * 0.93f),
                              level(top * 0.68f, -0.18f, kStone * 1.08f),
                              level(top - 0.45f, -0.1f, kStone),
                              level(top - 0.25f, 0.12f, kDirt * 0.65f),
                              level(top, 0.05f, kGrass),
                              {top, size.x / 3, size.z / 3, kGrass},
                              {top, size.x / 6, size.z / 6, kGrass},
                              {top, 0, 0, kGrass}});
  for (Face& face : rock.faces) {
    // Turf is recognised by its exact paint, so a stratum painted plain kGrass would be mottled as
    // well. The inner rings on the flat top give this more faces to vary.
    if (face.paint == kGrass) face.paint = Mix(kMoss, kGrass, 0.6f + 0.4f * Hash(face.Center()));
  }
  return rock.Warp([&](Vector3 at) {
    // The middle of the top has no outward direction, and normalizing a zero vector would give
    // invalid coordinates.
    if (at.x == 0 && at.z == 0) return at;
    // The column hash ignores height, so points above one another in the same cell, a seventh of
    // the size wide, shift alike and form upright ribs. Roughness stops 0.5 below the top, which
    // leaves the turf level.
    const float column = Hash(glm::round(at / size * 7.0f) * Vector3(1, 0, 1), seed), rough = at.y < top - 0.5f ? 1 : 0;
    const Vector3 outwards = glm::normalize(at * Vector3(1, 0, 1));
    return at + outwards * (0.2f * column + 0.2f * rough * Hash(at, seed)) +
           kUp * (top * 0.05f * rough * Hash(at, seed + 1));
  });
}

/// A rock to climb: its sides keep within a hand of the box `size`, and go on far below the ground. The origin is at
/// the foot of its front.
Shape Crag(Vector3 size) {
  // Wall points are spaced at least 1.2 apart: a width of 6 gives 5 steps and a depth of 4 gives
  // 3. A side under 1.2 would get no points, so keep both at or above that.
  const int across = static_cast<int>(size.x / 1.2f), deep = static_cast<int>(size.z / 1.2f);
  Outline outline;
  // The second pass mirrors the first through the centre. Each loop stops short of its far corner,
  // which the next one adds, so no corner appears twice.
  for (const float side : {1.0f, -1.0f}) {
    for (int i = 0; i < deep; ++i) outline.push_back(side * Vector2(1, 2.0f * i / deep - 1));
    for (int i = 0; i < across; ++i) outline.push_back(side * Vector2(1 - 2.0f * i / across, 1));
  }
  std::vector<Level> levels;
  // For a height of 4 the levels run from -6.3 to 3.7 in steps of 1. Every other one is drawn in
  // by 0.12, starting with the lowest, to make ledges.
  for (float y = size.y - 10.3f; y < size.y; ++y) {
    const float inset = levels.size() % 2 ? 0 : 0.12f;
    const Paint stratum = Mix(kStoneDark, kStone, 0.7f + 0.3f * Hash(kUp * y));
    levels.push_back({y, size.x / 2 - inset, size.z / 2 - inset, stratum});
  }
  levels.push_back({size.y - 0.14f, size.x / 2, size.z / 2, kDirt * 0.65f});
  for (const float share : {0.5f, 0.25f, 0.0f}) levels.push_back({size.y, size.x * share, size.z * share, kGrass});
  Shape rock = Loft(outline, levels);
  for (Face& face : rock.faces) {
    const float shade = Hash(face.Center());
    face.paint = face.paint == kGrass ? Mix(kMoss, kGrass, 0.6f + 0.4f * shade) : face.paint * (0.95f + 0.06f * shade);
  }
  const auto weather = [&](Vector3 at) {
    // Points in the top 0.5 stay put, so the edge and the turf keep their exact place.
    return at.y > size.y - 0.5f ? at : at + Vector3(0.14f * Hash(at, 1), 0.3f * Hash(at, 2), 0.12f * Hash(at, 3));
  };
  // The loft is centred on the origin, so moving it by half its depth brings the front face to z
  // 0.
  return rock.Warp(weather).Move(0, 0, size.z / 2);
}

Shape Mountain() {
  constexpr Paint kFar = 0x76819c;
  const auto peak = [&](float height, int seed) {
    // The peak is shaped at unit height and scaled last, so its roughness grows with it: 0.075
    // becomes 4.5 on the peak of 60.
    return Lathe(9, {{-0.15f, 1.15f, kPine},
                     {0.14f, 0.78f, Mix(kPine, kFar, 0.45f)},
                     {0.36f, 0.52f, kFar * 0.9f},
                     {0.6f, 0.33f, kFar},
                     {0.8f, 0.15f, kFar},
                     {1, 0, kFar}})
        .Roughen(0.075f, seed)
        .Scale(height);
  };
  Shape range = peak(60, 1) + peak(44, 2).Move(42, 0, 8) + peak(36, 3).Move(-40, 0, -10);
  for (Face& face : range.faces) {
    // The hash shifts the snow line from face to face, so it looks ragged. It is measured on the
    // joined range, giving the peaks a common line.
    if (face.Center().y > 36 + 4 * Hash(face.Center())) face.paint = kSnow;
  }
  return range;
}

Shape Cloud() {
  const auto puff = [](float x, float z, float radius) {
    return Ball({radius * 1.25f, radius, radius}, kSnow, true).Roughen(radius * 0.07f).Move(x, radius * 0.3f, z);
  };
  const Shape cloud =
      puff(0, 0, 4.2f) + puff(5.5f, 0.8f, 3) + puff(-5, -0.6f, 3.3f) + puff(9.3f, 0, 1.8f) + puff(-9, 0.5f, 1.9f);
  // Squashing what lies below zero flattens the underside. The middle puff's lowest part rises
  // from about -2.9 to -0.7.
  return cloud.Warp([](Vector3 at) { return at.y < 0 ? at * Vector3(1, 0.25f, 1) : at; });
}

}  // namespace

Models NatureProps() {
  // Crag with a size alone is the climbing rock above, while Crag with radii and a seed is the
  // faceted stone from the shared pieces.
  return {
      Prop("Pine", Pine(7, 4, 1)),
      Prop("PineTall", Pine(10.5f, 6, 2).Scale(0.78f, 1, 0.78f)),
      Prop("PineSmall", Pine(3.6f, 3, 3)),
      Prop("Tree", Tree(kLeaf, kLeafLight, 1)),
      Prop("TreeAutumn", Tree(0xd9692f, 0xf0ac3c, 2)),
      Prop("Birch", Birch()),
      Prop("DeadTree", DeadTree()),
      Prop("Stump", Stump()),
      Prop("Log", Log({-1.1f, 0.24f, 0}, {1.1f, 0.24f, 0}, 0.27f) + Log({0.3f, 0.3f, 0}, {0.5f, 0.6f, 0.25f}, 0.08f)),
      Prop("Bush", Bush()),
      Prop("BerryBush", BerryBush()),
      Prop("Grass", Tuft(11, 0.25f)),
      Prop("FlowersWhite", Flowers(kSnow)),
      Prop("FlowersPink", Flowers(0xee7fb0)),
      Prop("Pebbles", Boulder({0.28f, 0.18f, 0.24f}, 1) + Boulder(Vector3(0.13f), 2).Move(0.42f, 0, -0.1f) +
                          Boulder(Vector3(0.1f), 3).Move(-0.2f, 0, -0.36f)),
      Prop("Rock", Grounded(Crag({0.9f, 0.8f, 0.75f}, 4) + Boulder(Vector3(0.35f), 5).Move(0.75f, 0, -0.4f), 0.6f)),
      Prop("RockLarge",
           Grounded(Crag({1.9f, 2.1f, 1.6f}, 6).Cap(kMoss, 0.9f) + Crag({1.2f, 1, 1.1f}, 7).Move(1.4f, 0, -0.6f) +
                        Boulder(Vector3(0.6f), 8).Move(-1.5f, 0, -0.8f),
                    1.5f)),
      Prop("Cliff", Cliff({10, 8, 8}, 1)),
      Prop("CliffLow", Cliff({6, 4, 6}, 2)),
      Prop("Crag", Crag({6, 4, 4})),
      Prop("CragWide", Crag({16, 4, 4})),
      Prop("Mountain", Mountain()),
      Prop("Cloud", Cloud()),
  };
}

}  // namespace quorvel::art
