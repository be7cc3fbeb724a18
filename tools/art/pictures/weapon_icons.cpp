/*
 * Draws weapons and ammunition on Icon objects and saves each picture under a name. DrawArrow and
 * DrawCartridge add to the icon they are given and return it, so one icon can hold several copies
 * before Save. The rifle and the sniper share a stock and a trigger guard. Parts are laid out
 * level or upright, and Pose is called before the parts it is meant for.
 */
#include "art/pictures/icon.h"
#include "art/pictures/pictures.h"

namespace quorvel::art {
namespace {

/// An upright arrow at `x`.
Icon& DrawArrow(Icon& icon, float x) {
  // The head is notched at 18 while the round end of the shaft reaches up to 14, so the two
  // overlap without a gap.
  return icon.Part(Polygon({{x, 70}, {x + 8, 78}, {x + 8, 96}, {x, 89}, {x - 8, 96}, {x - 8, 78}}), kRed)
      .Part(Line({{x, 16}, {x, 90}}, 4), kHemp)
      .Part(Polygon({{x, 0}, {x + 8, 21}, {x, 18}, {x - 8, 21}}), kSteel);
}

Icon& DrawCartridge(Icon& icon, float x, float top, float width, uint32_t tip) {
  // With top 16 and width 19 the neck is at 40.7. The tip is a whole leaf from 16 to 69.4, so its
  // widest point, at 42.7, falls just below the neck, within the case.
  const float neck = top + width * 1.3f;
  return icon.Part(Leaf({x, top}, {x, 2 * neck - top + 4}, width - 3), tip)
      .Part(Box({x - width / 2, neck}, {x + width / 2, 84}, 2.5f), kGold)
      .Part(Box({x - width / 2 - 1, 83}, {x + width / 2 + 1, 89}, 2), kGold)
      .Mark(Line({{x - width / 5, neck + 6}, {x - width / 5, 76}}, 2.5f), kSnow, 0.6f);
}

Shape Stock() { return Polygon({{0, 47}, {30, 45}, {32, 56}, {20, 57}, {2, 66}}).Grown(1.5f); }
// The sniper moves this and the stock by the same {-3, 1}, which keeps the two in step.
Shape TriggerGuard() { return Circle({42, 58}, 5.5f).Outline(2); }

void DrawWeapons() {
  Icon bow;
  // The string and the limb share their end points, so they must change together. The limb passes
  // through (50, 31), not its control point (50, 6), and the middle of the grip lands there too.
  bow.Pose(45)
      .Part(Line({{4, 56}, {50, 76}, {96, 56}}, 1.6f), kPaper)
      .Part(Curve({4, 56}, {50, 6}, {96, 56}, 8), kWood)
      .Part(Curve({41, 32}, {50, 30}, {59, 32}, 10), kLeather);
  DrawArrow(bow, 50).Save("Icons/Bow");

  Icon()
      .Pose(-32, 0.95f)
      .Part(Box({78, 44}, {104, 49}, 1) | Box({92, 37}, {96, 46}, 1), kIron)
      .Part(Polygon({{50, 54}, {61, 54}, {63, 66}, {68, 76}, {58, 81}, {52, 68}}), kIron)
      .Part(TriggerGuard(), kIron)
      .Part(Polygon({{30, 54}, {39, 54}, {35, 73}, {26, 71}}).Grown(1), kLeather)
      .Part(Stock(), kWood)
      .Part(Box({27, 40}, {66, 56}, 3) | Box({34, 35}, {42, 44}, 1), kIron)
      .Part(Box({64, 41}, {86, 54}, 4), kWood)
      .Mark(Line({{44, 46}, {57, 46}}, 3), kInk)
      .Save("Icons/Rifle");

  Icon()
      .Pose(-36, 0.97f)
      .Part(Box({60, 46}, {104, 50.5f}, 1) | Box({98, 44}, {108, 52.5f}, 1.5f), kIron)
      .Part(TriggerGuard().Moved({-3, 1}) | Line({{72, 55}, {80, 70}}, 3), kIron)
      .Part(Stock().Moved({-3, 1}) | Box({24, 46}, {76, 56}, 4), kOlive)
      .Part(Box({37, 36}, {41, 46}) | Box({51, 36}, {55, 46}), kIron)
      .Part(Box({26, 30}, {60, 38}, 2) | Polygon({{56, 30}, {68, 27}, {68, 41}, {56, 38}}), kIron)
      .Part(Ellipse({69, 34}, {2.5f, 6.5f}), kBlue)
      .Save("Icons/Sniper");

  Icon()
      .Pose(-35, 0.95f)
      .Part(Box({36, 56}, {45, 77}, 2) | Box({60, 56}, {68, 72}, 2), kLeather)
      .Part(Box({48, 27}, {60, 42}, 2), kIron)
      .Part(Leaf({66, 49}, {106, 49}, 20), kRed)
      .Part(Box({10, 39}, {80, 59}, 2), kOlive)
      .Mark(Box({66, 39}, {71, 59}) | Box({24, 39}, {27, 59}), kGold)
      .Part(Polygon({{0, 35}, {14, 38}, {14, 60}, {0, 63}}) | Box({77, 35}, {87, 63}, 2), kIron)
      .Save("Icons/Bazooka");

  Icon sword;
  DrawSword(sword.Pose(45), kSteel).Save("Icons/Sword");
}

void DrawAmmunition() {
  Icon arrows;
  DrawArrow(arrows.Pose(22, 0.9f), 46);
  DrawArrow(arrows.Pose(58, 0.9f), 54).Save("Icons/Arrows");

  Icon rifle;
  // The rims are 21 wide and stand 26 apart, which leaves gaps of 5.
  for (const float x : {24, 50, 76}) DrawCartridge(rifle, x, 16, 19, kOrange);
  rifle.Save("Icons/RifleAmmo");

  Icon sniper;
  sniper.Pose(25);
  for (const float x : {38, 62}) DrawCartridge(sniper, x, 5, 17, kSteel);
  sniper.Save("Icons/SniperAmmo");

  // A leaf cut off square at 80. The nose and the band are taken from this same hull, so they
  // follow its sides if it changes.
  const Shape hull = Leaf({50, -4}, {50, 100}, 32) & Box({0, -9}, {100, 80});
  Icon()
      .Pose(45)
      .Part(Polygon({{50, 52}, {73, 76}, {73, 92}, {50, 80}}).Mirrored(), kRed)
      .Part(Box({42, 76}, {58, 88}, 2), kIron)
      .Part(hull, kOlive)
      .Part(hull & Box({0, -9}, {100, 24}), kRed)
      .Mark(hull & Box({0, 33}, {100, 39}), kGold)
      .Save("Icons/Rocket");
}

}  // namespace

void DrawWeaponIcons() {
  DrawWeapons();
  DrawAmmunition();
}

}  // namespace quorvel::art
