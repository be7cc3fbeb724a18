/*
 * Paints the item icons from back to front: a Part adds an inked, shaded piece and a Mark a flat
 * detail on top. Simple icons are one chain on a temporary Icon, which lives until the statement
 * ends with Save; those that need a loop hold the Icon in a variable. Pieces joined with | inside
 * one Part share an outline, while separate Parts get ink between them.
 */
#include "art/pictures/icon.h"
#include "art/pictures/pictures.h"

namespace quorvel::art {
namespace {

void DrawPotion(const std::string& name, const Shape& body, uint32_t liquid) {
  // The neck ends at y 50, so a body has to begin above that to join it in one outline, and to
  // reach below 52 to hold any liquid. The liquid is cut from the body shrunk by 3.5, which leaves
  // a rim of glass, and a pale band 5 units deep marks its surface. The lip comes last to hide
  // where cork meets neck.
  Icon()
      .Part(Box({42, 7}, {58, 24}, 3), kWood)
      .Part(body | Box({40, 22}, {60, 50}), kGlass)
      .Mark(body.Grown(-3.5f) & Box({0, 52}, {100, 100}), liquid)
      .Mark(body.Grown(-3.5f) & Box({0, 52}, {100, 57}), kSnow, 0.35f)
      .Mark(Circle({58, 68}, 4) | Circle({46, 78}, 2.5f) | Circle({40, 66}, 2), kSnow, 0.6f)
      .Part(Box({35, 19}, {65, 27}, 4), kGlass)
      .Save("Icons/" + name);
}

void DrawProvisions() {
  // The pose tilts the veins along with the leaves, so the coordinates can be given for an upright
  // plant.
  Icon()
      .Pose(14)
      .Part(Line({{50, 40}, {50, 92}}, 4.5f), kOlive)
      .Part(Leaf({50, 78}, {10, 54}, 19).Mirrored(), kGreen)
      .Part(Leaf({50, 56}, {17, 24}, 19).Mirrored(), kGreen)
      .Part(Leaf({50, 46}, {50, 4}, 20), kVenom)
      .Mark((Line({{46, 75.5f}, {22, 61}}, 1.5f) | Line({{44, 50}, {27, 34}}, 1.5f)).Mirrored(), kInk, 0.35f)
      .Save("Icons/Herb");

  Icon()
      .Pose(8)
      .Part(Polygon({{44, 50}, {56, 50}, {60, 84}, {40, 84}}).Grown(6), kPaper)
      .Part(Ellipse({50, 52}, {41, 40}) & Box({0, 0}, {100, 59}, 22), kRed)
      .Mark(Circle({34, 32}, 7) | Circle({61, 26}, 5.5f) | Circle({72, 44}, 6) | Circle({49, 46}, 4.5f) |
                Circle({23, 47}, 3.5f),
            kPaper)
      .Save("Icons/Mushroom");

  Icon berries;
  berries.Part(Leaf({50, 38}, {14, 12}, 20) | Leaf({50, 38}, {84, 10}, 22), kGreen);
  for (const Point& at : {Point(32, 50), Point(68, 50), Point(50, 72)}) {
    // Subtracting one number moves both coordinates, so the highlight is towards the upper left,
    // at (25, 43) for the first berry. Later berries go over earlier ones, so the lowest is in
    // front.
    berries.Part(Circle(at, 19), 0x6a62e8)
        .Mark(Circle(at - 7.0f, 4), kSnow, 0.7f)
        .Mark(Star(at + 5.0f, 5, 5, 2), kInk, 0.6f);
  }
  berries.Save("Icons/Berries");

  Icon()
      .Part(Arc({50, 50}, 36, -100, 100, 4), kLeather)
      .Part(Box({43, 8}, {57, 22}, 3), kWood)
      .Part(Box({40, 19}, {60, 34}, 2), kSteel)
      .Part(Ellipse({50, 61}, {35, 31}), kWood)
      .Mark(Ellipse({50, 61}, {28, 24}).Outline(1.5f), kHemp)
      .Part(DropShape().Scaled(0.4f).Moved({0, 10}), kBlue)
      .Save("Icons/WaterFlask");

  DrawPotion("HealthPotion", Circle({50, 63}, 29), kRed);
  DrawPotion("EnergyPotion", Box({26, 38}, {74, 92}, 12), kBlue);
  DrawPotion("Antidote", Polygon({{46, 40}, {54, 40}, {75, 85}, {25, 85}}).Grown(6), kVenom);
}

void DrawMaterials() {
  // The flat facets reuse corners of the outline, such as (78, 28), and must move with them.
  Icon()
      .Part(Polygon({{10, 64}, {22, 30}, {50, 15}, {78, 28}, {91, 62}, {72, 85}, {30, 86}}), kIron)
      .Mark(Polygon({{22, 30}, {50, 15}, {78, 28}, {56, 44}, {34, 46}}), kSnow, 0.2f)
      .Mark(Polygon({{56, 44}, {78, 28}, {91, 62}, {72, 85}, {60, 72}}), kInk, 0.22f)
      .Part(Polygon({{25, 58}, {37, 51}, {46, 62}, {34, 73}}) | Polygon({{48, 28}, {60, 27}, {62, 38}, {50, 40}}),
            kSteel)
      .Part(Polygon({{62, 56}, {74, 50}, {78, 62}, {67, 68}}), kOrange)
      .Save("Icons/IronOre");

  Icon()
      .Pose(-12)
      .Part(Polygon({{26, 30}, {76, 30}, {90, 70}, {10, 70}}).Grown(2), kSteel)
      .Mark(Polygon({{26, 30}, {76, 30}, {78, 46}, {23, 46}}), kSnow, 0.5f)
      .Save("Icons/IronIngot");

  Icon wood;
  for (const Point& end : {Point(24, 68), Point(54, 74), Point(36, 46)}) {
    // The log is 29 thick and its cut end has a radius of 14.5, half of that, so the disc sits
    // flush. The logs go in list order, so the third, at (36, 46), lies over the others.
    wood.Part(Line({end, end + Point(26, -20)}, 29), kWood)
        .Mark(Line({end + Point(14, -16), end + Point(26, -25)}, 1.5f) |
                  Line({end + Point(19, -7), end + Point(32, -17)}, 1.5f),
              kLeather)
        .Part(Circle(end, 14.5f), kHemp)
        .Mark(Circle(end, 8).Outline(1.5f) | Circle(end, 2.5f), kWood);
  }
  wood.Save("Icons/Wood");

  Icon rope;
  rope.Part(Curve({50, 74}, {64, 94}, {86, 86}, 8), kHemp);
  for (const float radius : {35, 26, 17}) {
    // Radii 9 apart with strands 7.5 thick leave 1.5 units between the coils. The number of ticks
    // follows the radius, 17, 13 and 8, which keeps them about 13 units apart on each coil.
    rope.Part(Circle({50, 46}, radius).Outline(7.5f), kHemp)
        .Mark(Line({{48, 43.5f - radius}, {52, 48.5f - radius}}, 1.3f).Repeated(int(radius / 2), {50, 46}), kLeather,
              0.7f);
  }
  rope.Part(Box({42, 57}, {58, 87}, 3), kLeather).Save("Icons/Rope");

  Icon()
      .Pose(15)
      .Part(Line({{62, 26}, {62, 64}}, 10) | Arc({42, 66}, 20, 90, 270, 10) | Polygon({{17, 66}, {20, 42}, {36, 63}}) |
                Circle({62, 18}, 9).Outline(6),
            kSteel)
      .Save("Icons/Hook");

  // The rope's end at (74, 92) would come to about y 98 after the turn, and its thickness and ink
  // would run off the canvas. The scale of 0.88 brings it up to about 92.
  Icon()
      .Pose(35, 0.88f)
      .Part(Curve({50, 86}, {52, 104}, {74, 92}, 5), kHemp)
      .Part((Curve({50, 16}, {22, 14}, {19, 42}, 7.5f) | Polygon({{11, 36}, {28, 39}, {18, 56}})).Mirrored(), kSteel)
      .Part(Line({{50, 14}, {50, 70}}, 9) | Circle({50, 79}, 8).Outline(5) | Polygon({{50, 0}, {58, 16}, {42, 16}}),
            kSteel)
      .Part(Box({43, 46}, {57, 64}, 3), kHemp)
      .Save("Icons/Grapple");
}

void DrawEquipment() {
  const Shape field = ShieldShape().Grown(-7);
  // The dark half is cut from the field itself, so it keeps to the curved edge.
  Icon()
      .Part(ShieldShape(), kSteel)
      .Part(field, kBlue)
      .Mark(field & Box({50, 0}, {100, 100}), kInk, 0.2f)
      .Part(Star({50, 47}, 4, 21, 8), kGold)
      .Save("Icons/Shield");

  const Shape dome = (Circle({50, 50}, 33) | Box({17, 50}, {83, 90}, 8));
  // The gold goes on after the dark slot because its upright, which reaches y 60, crosses it.
  Icon()
      .Part(Leaf({46, 24}, {84, 8}, 18), kRed)
      .Part(dome, kSteel)
      .Mark(Box({27, 54}, {73, 65}, 5) | Box({43, 56}, {57, 91}), kInk)
      .Part(Box({15, 42}, {85, 50}, 3) | Box({46, 15}, {54, 60}, 3), kGold)
      .Save("Icons/Helmet");

  // The neck is cut after the outline is grown, so its radius stays 15.
  Icon()
      .Part(Polygon({{36, 14}, {12, 24}, {9, 46}, {27, 46}, {26, 88}, {74, 88}, {73, 46}, {91, 46}, {88, 24}, {64, 14}})
                    .Grown(1) -
                Circle({50, 11}, 15),
            kWood)
      .Mark(Line({{50, 28}, {50, 64}}, 2) | Line({{44, 36}, {56, 42}}, 2).Mirrored() |
                Line({{44, 48}, {56, 54}}, 2).Mirrored(),
            kLeather)
      .Part(Box({24, 65}, {76, 75}, 2), kLeather)
      .Part(Box({43, 63}, {57, 77}, 3), kGold)
      .Save("Icons/Armour");

  Icon()
      .Part(Ellipse({50, 30}, {27, 21}).Outline(3.5f), kHemp)
      .Part(Star({50, 67}, 8, 26, 20), kGold)
      .Part(Circle({50, 67}, 14), kTeal)
      .Mark(Circle({45, 62}, 3.5f), kSnow, 0.8f)
      .Save("Icons/Amulet");

  Icon()
      .Pose(-45)
      .Part(Circle({50, 20}, 15).Outline(10) | Line({{50, 38}, {50, 96}}, 10) | Box({50, 72}, {69, 80}, 2) |
                Box({50, 86}, {72, 95}, 2),
            kGold)
      .Part(Box({41, 41}, {59, 47}, 3), kGold)
      .Save("Icons/Key");

  Icon()
      .Part(Box({10, 18}, {90, 60}, 17), kWood)
      .Part(Box({10, 47}, {90, 85}, 3), kWood)
      .Part(Box({19, 17}, {28, 86}, 2).Mirrored() | Box({9, 44}, {91, 51}, 2), kGold)
      .Part(Box({41, 40}, {59, 63}, 4), kSteel)
      .Mark(Circle({50, 49}, 3) | Line({{50, 50}, {50, 57}}, 2.5f), kInk)
      .Save("Icons/Chest");

  // Repeated(2) gives the second roller by a half turn, from y 77 to 90, and the two cover the
  // ends of the sheet. The last line of writing stops at x 50, clear of the seal.
  Icon()
      .Pose(-8)
      .Part(Box({22, 16}, {78, 84}), kPaper)
      .Part(Box({15, 10}, {85, 23}, 6.5f).Repeated(2), kHemp)
      .Mark(Line({{32, 35}, {68, 35}}, 3) | Line({{32, 46}, {68, 46}}, 3) | Line({{32, 57}, {50, 57}}, 3), kLeather,
            0.7f)
      .Part(Circle({65, 64}, 7), kRed)
      .Save("Icons/Scroll");
}

}  // namespace

void DrawItemIcons() {
  DrawProvisions();
  DrawMaterials();
  DrawEquipment();
}

}  // namespace quorvel::art
