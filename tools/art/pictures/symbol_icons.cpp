/*
 * Draws the icons for counters, statuses, skills and quest marks by chaining calls on an Icon and
 * ending with Save and a name. Shapes come from the makers and combinators in shape.h and go to
 * Part or Mark with a colour. Each picture starts from a fresh Icon, so the groups pass nothing to
 * one another. The layouts centre on (50, 50), which is also the default pivot for turning and
 * scaling, and Mirrored reflects in x = 50, so one half is enough for paired parts.
 */
#include "art/pictures/icon.h"
#include "art/pictures/pictures.h"

namespace quorvel::art {
namespace {

Shape Sparkle(Point at, float size) { return Star(at, 4, size, size * 0.3f); }

void DrawCounters() {
  Icon().Part(HeartShape(), kRed).Mark(Arc({32, 37}, 13, 275, 345, 5), kSnow, 0.7f).Save("Icons/Heart");
  Icon().Part(BoltShape(), kBlue).Save("Icons/Energy");
  Icon()
      .Part(Circle({50, 50}, 40), kGold)
      .Mark(Circle({50, 50}, 30).Outline(3) | Polygon({{50, 30}, {64, 50}, {50, 70}, {36, 50}}).Grown(1), 0xc9821e)
      .Mark(Sparkle({29, 27}, 12), kSnow)
      .Save("Icons/Coin");
  // The centre sits at 53 because a five-pointed star reaches further up than down. With the
  // growth of 3 it spans 44 up and about 36 down, from 9 to 89.
  Icon()
      .Part(Star({50, 53}, 5, 41, 20).Grown(3), kGold)
      .Mark(Star({50, 53}, 5, 22, 11), kSnow, 0.35f)
      .Save("Icons/Points");
  Icon()
      .Part(Box({24, 34}, {76, 72}, 10), kInk)
      .Part(SkullShape(), kPaper)
      .Mark(Circle({36, 50}, 3.5f).Mirrored(), kRed)
      .Save("Icons/Wave");
  Icon()
      .Part(Polygon({{30, 18}, {70, 18}, {90, 41}, {50, 89}, {10, 41}}), kPurple)
      .Mark(Polygon({{50, 18}, {66, 41}, {50, 88}, {34, 41}}), kSnow, 0.22f)
      .Mark(Polygon({{30, 18}, {70, 18}, {90, 41}, {10, 41}}), kSnow, 0.28f)
      .Mark(Sparkle({31, 31}, 10), kSnow)
      .Save("Icons/Experience");
  // The bowl is an ellipse from y = -20 to 64, and the box cuts it flat at 12 to make the rim.
  Icon()
      .Part(Circle({28, 32}, 15).Outline(6).Mirrored(), kGold)
      .Part(Box({44, 55}, {56, 80}), kGold)
      .Part(Ellipse({50, 22}, {26, 42}) & Box({0, 12}, {100, 100}), kGold)
      .Part(Box({28, 77}, {72, 90}, 3), kLeather)
      .Mark(Star({50, 35}, 5, 13, 6), kSnow, 0.75f)
      .Save("Icons/Trophy");
}

void DrawStatuses() {
  // Scaling comes before moving so that the shift stays 12. The other way round it would shrink to
  // 5.4.
  Icon().Part(DropShape(), kVenom).Mark(SkullShape().Scaled(0.45f).Moved({0, 12}), kInk).Save("Icons/Poison");
  Icon()
      .Part(Star({50, 50}, 8, 45, 26), kGold)
      .Part(Circle({50, 50}, 20), kPaper)
      .Mark(Sparkle({50, 50}, 15), kOrange)
      .Save("Icons/Blessing");
}

void DrawSkills() {
  Icon()
      .Tile(kBlue)
      .Mark(Line({{14, 36}, {26, 36}}, 4) | Line({{11, 50}, {32, 50}}, 4) | Line({{14, 64}, {26, 64}}, 4), kGlass, 0.8f)
      .Part(Line({{36, 28}, {55, 50}, {36, 72}}, 10), kGlass)
      .Part(Line({{60, 28}, {79, 50}, {60, 72}}, 10), kSnow)
      .Save("Icons/Skills/Dash");
  Icon()
      .Tile(kGreen)
      .Part(CrossShape().Scaled(0.72f), kSnow)
      .Mark(Sparkle({77, 24}, 10) | Sparkle({23, 76}, 8), kSnow)
      .Save("Icons/Skills/Heal");

  Icon poison;
  DrawSword(poison.Tile(kPurple).Pose(45, 0.76f), kVenom)
      .Pose(0)
      .Part(DropShape().Scaled(0.3f).Moved({22, 14}), kVenom)
      .Mark(Circle({30, 28}, 5).Outline(2) | Circle({43, 19}, 3), kVenom)
      .Save("Icons/Skills/PoisonStrike");

  Icon power;
  DrawSword(power.Tile(kRed).Mark(Star({54, 46}, 9, 38, 20), kGold, 0.85f).Pose(45, 0.76f), kSnow)
      .Save("Icons/Skills/PowerStrike");

  // The brackets matter: a member call binds tighter than the minus, so without them only the
  // cutting circle would be repeated. The crescents stand at 0, 120 and 240 degrees.
  Icon()
      .Tile(kTeal)
      .Part((Circle({50, 33}, 19) - Circle({57, 40}, 17)).Repeated(3), kSnow)
      .Save("Icons/Skills/Whirlwind");
  Icon()
      .Tile(kOrange)
      .Pose(0, 0.76f)
      .Part(HeartShape(), kRed)
      .Part(CrossShape().Scaled(0.38f).Moved({0, -3}), kSnow)
      .Save("Icons/Skills/Vitality");
  Icon()
      .Tile(0x7d93c4)
      .Pose(0, 0.76f)
      .Part(ShieldShape(), kSteel)
      .Part(ShieldShape().Scaled(0.55f), kIron)
      .Save("Icons/Skills/IronSkin");
  Icon().Tile(kTeal).Pose(8, 0.8f).Part(BoltShape(), kGold).Save("Icons/Skills/Swiftness");
  Icon()
      .Tile(kGold)
      .Part(Star({50, 50}, 8, 36, 19), kPaper)
      .Part(Circle({50, 50}, 13), kGold)
      .Save("Icons/Skills/Blessing");
}

void DrawQuestMarks() {
  const Shape dot = Circle({50, 82}, 9.5f);
  Icon().Part(Polygon({{42, 12}, {58, 12}, {54, 60}, {46, 60}}).Grown(4) | dot, kGold).Save("Icons/QuestAvailable");
  // The arc ends at 150 degrees, at x = 50 + 17 * 0.5 = 58.5 and y = 31 + 17 * 0.866 = 45.7, which
  // is where the line takes over. If the arc changes, that point must follow.
  Icon()
      .Part(Arc({50, 31}, 17, -80, 150, 14) | Line({{58.5f, 45.7f}, {50, 53}, {50, 60}}, 14) | dot, kGold)
      .Save("Icons/QuestReturn");
  Icon()
      .Part(Circle({50, 50}, 40), kGreen)
      .Part(Line({{31, 52}, {44, 65}, {69, 37}}, 11), kSnow)
      .Save("Icons/QuestComplete");
  Icon()
      .Part(Circle({50, 50}, 40), kRed)
      .Part(Line({{35, 35}, {65, 65}}, 11).Mirrored(), kSnow)
      .Save("Icons/QuestFailed");
  Icon().Part(DropShape().Turned(180) - Circle({50, 38}, 12), kGold).Save("Icons/QuestTarget");
}

}  // namespace

void DrawSymbolIcons() {
  DrawCounters();
  DrawStatuses();
  DrawSkills();
  DrawQuestMarks();
}

}  // namespace quorvel::art
