/*
 * Builds the body parts and clothes that humanoid figures share from lofted cross-sections, boxes
 * and beams, and binds them to the skeleton's joints. Limbs are modelled on the right, at positive
 * x, and mirrored. The factors of a `Figure` widen trunk and limbs but leave heights and lengths
 * alone, so one skeleton fits every build. Pieces for the head are modelled about its middle and
 * moved into place just before they are bound.
 */
#include "art/models/humanoid/body.h"

namespace quorvel::art {
namespace {

const Vector3 kHeadCenter{0, 1.62f, 0.01f};

Shape Trunk(const Figure& figure) {
  // The waist lies halfway between chest and belly, but its depth never falls below the belly's.
  // With chest 1.08 and belly 1.4 the waist is 1.24, and the depth still uses 1.4, so a paunch
  // does not cave in above the belt.
  const float chest = figure.chest, belly = figure.belly, waist = (chest + belly) / 2;
  const Shape trunk = Loft(Square(0.45f), {{0.8f, 0.13f, 0.08f, figure.trousers},
                                           {0.88f, 0.18f * belly, 0.115f * belly, figure.trousers},
                                           {1.02f, 0.155f * belly, 0.11f * belly, figure.shirt},
                                           {1.14f, 0.17f * waist, 0.12f * std::max(waist, belly), figure.shirt},
                                           {1.27f, 0.2f * chest, 0.135f * chest, figure.shirt},
                                           {1.38f, 0.205f * chest, 0.11f * chest, figure.shirt},
                                           {1.43f, 0.09f * chest, 0.07f * chest, figure.shirt}});
  // Both rings are wider than the trunk at their height, about 0.166 against 0.185 at 0.96, which
  // keeps the belt outside the cloth. They grow with the belly as the trunk does there.
  const Shape belt = Loft(Square(0.45f), {{0.96f, 0.185f * belly, 0.13f * belly, figure.belt},
                                          {1.03f, 0.172f * belly, 0.126f * belly, figure.belt}});
  const Shape buckle = Box({0.075f, 0.075f, 0.02f}, kGold).Move(0, 0.995f, 0.13f * belly);
  const Shape neck = Cylinder(0.062f * chest, 0.12f, figure.skin * 0.88f, 6).Move(0, 1.4f, 0);
  return OnTrunk(trunk + belt + buckle) + Bind(neck, Neck);
}

// The two middle levels have the same depth, which makes the front a flat plane between -0.09 and
// 0.1. `Decal` relies on that plane.
Shape Skull(Paint skin) {
  return Loft(Square(0.36f), {{-0.155f, 0.085f, 0.095f, skin, 0.03f},
                              {-0.09f, 0.135f, kFaceDepth, skin},
                              {0.1f, 0.142f, kFaceDepth, skin},
                              {0.155f, 0.1f, 0.1f, skin}}) +
         Box({0.03f, 0.065f, 0.045f}, skin * 0.92f).Move(0.15f, -0.02f, 0).Pair();
}

// Lofted upright, with the level's height standing for the distance from the middle of the body.
// The turn by -90 degrees lays it along positive x, and the move lifts it to the shoulder.
Shape Arm(const Figure& figure) {
  const auto level = [&](float x, float radius, Paint paint) {
    return Level{x, radius * figure.arms, radius * figure.arms, paint};
  };
  const Shape arm = Loft(Square(0.5f), {level(0.165f, 0.04f, figure.sleeves), level(0.21f, 0.073f, figure.sleeves),
                                        level(0.3f, 0.072f, figure.sleeves), level(0.44f, 0.06f, figure.sleeves),
                                        level(0.5f, 0.056f, figure.sleeves), level(0.55f, 0.055f, figure.sleeves),
                                        level(0.56f, 0.067f, figure.forearms), level(0.75f, 0.046f, figure.forearms)})
                        .Turn(0, 0, -90)
                        .Move(0, RestPosition(RightUpperArm).y, 0);
  const Shape fist = Box({0.13f, 0.09f, 0.11f}, figure.hands, 0.022f) +
                     Box({0.07f, 0.045f, 0.04f}, figure.hands, 0.01f).Move(-0.005f, -0.025f, 0.06f);
  // The elbow is blended between x = 0.45 and 0.55, where the loft has several rings to bend. The
  // fist does not shrink below 0.92, so arms of 0.74 still get a hand that can be seen.
  return BindAlong(arm, kRight, {{0.45f, RightUpperArm}, {0.55f, RightLowerArm}}) +
         Bind(fist.Scale(std::max(figure.arms, 0.92f)).Move(RestPosition(RightHand) + Vector3(0.06f, 0, 0)), RightHand);
}

// Modelled about x = 0 and moved over the foot joint last. That is possible because the blend at
// the knee goes by height alone. Levels 0.01 or less apart form the ledges of the boot's cuff.
Shape Leg(const Figure& figure) {
  const auto level = [&](float y, float radius, Paint paint) {
    return Level{y, radius * figure.legs, radius * figure.legs * 1.08f, paint};
  };
  const Paint cuff = figure.boots * 1.2f;
  const Shape leg = Loft(
      Square(0.5f), {level(0.08f, 0.055f, figure.boots), level(0.3f, 0.068f, figure.boots), level(0.31f, 0.078f, cuff),
                     level(0.38f, 0.082f, cuff), level(0.385f, 0.064f, cuff), level(0.43f, 0.066f, figure.trousers),
                     level(0.49f, 0.071f, figure.trousers), level(0.56f, 0.074f, figure.trousers),
                     level(0.8f, 0.086f, figure.trousers), level(0.93f, 0.06f, figure.trousers)});
  const float width = 0.068f * std::max(figure.legs, 0.9f);
  const Shape foot = Loft(Square(0.35f), {{0, width, 0.135f, figure.boots * 0.6f, 0.055f},
                                          {0.025f, width, 0.135f, figure.boots * 0.6f, 0.055f},
                                          {0.075f, width * 0.95f, 0.125f, figure.boots, 0.05f},
                                          {0.135f, width * 0.85f, 0.066f, figure.boots}});
  return (BindAlong(leg, kUp, {{0.43f, RightLowerLeg}, {0.55f, RightUpperLeg}}) + Bind(foot, RightFoot))
      .Move(RestPosition(RightFoot).x, 0, 0);
}

// The box is centred on the face plane, so half of it is sunk and `relief` stands out. Decals that
// overlap need different reliefs, or their fronts would share a plane and flicker.
Shape Decal(float width, float height, Paint paint, float relief = 0.008f) {
  return Box({width, height, relief * 2}, paint).Move(0, 0, kFaceDepth);
}

}  // namespace

Shape Body(const Figure& figure) {
  return Trunk(figure) + OnHead(Skull(figure.skin)) + BothSides(Arm(figure) + Leg(figure));
}

// Height alone chooses the joints, so a shape must already be at its place on the body when it
// comes here.
Shape OnTrunk(Shape shape) {
  return BindAlong(std::move(shape), kUp, {{0.97f, Hips}, {1.08f, Spine}, {1.2f, Chest}, {1.3f, UpperChest}});
}

Shape OnHead(const Shape& shape) { return Bind(shape.Move(kHeadCenter), Head); }

Shape OnShoulder(const Shape& shape) { return Bind(shape.Move(RestPosition(RightUpperArm)), RightUpperArm); }

Shape Features(Paint skin, Paint brows, float frown) {
  // Reliefs of 0.003, 0.006 and 0.012 stack white, pupil and brow. The brow is turned before it is
  // moved, so it tilts about its own middle.
  const Shape eye = Decal(0.05f, 0.05f, kSnow, 0.003f).Move(0.06f, 0, 0) +
                    Decal(0.03f, 0.05f, kSoot, 0.006f).Move(0.053f, 0, 0) +
                    Decal(0.066f, 0.019f, brows, 0.012f).Turn(0, 0, frown).Move(0.058f, 0.047f, 0);
  const Shape nose = Loft(Square(), {{-0.05f, 0.02f, 0.028f, skin * 0.93f}, {0.01f, 0.01f, 0.004f, skin * 0.97f}});
  // Half a mouth, with its outer end raised. Its inner end reaches just past x = 0, so the
  // mirrored half joins it without a gap.
  const Shape lip = Decal(0.036f, 0.01f, Mix(skin, kRed, 0.4f) * 0.6f, 0.002f).Turn(0, 0, 14).Move(0.016f, -0.078f, 0);
  return (eye + lip).Pair() + nose.Move(0, 0, kFaceDepth);
}

Shape MonsterFeatures(Paint skin, Paint eyes) {
  // `Glow` applies to the inner decal alone, since a member call binds tighter than `+`.
  const Shape eye = Decal(0.075f, 0.062f, skin * 0.35f, 0.003f) + Decal(0.046f, 0.034f, eyes).Glow() +
                    Decal(0.095f, 0.028f, skin * 0.8f, 0.025f).Move(0, 0.04f, 0);
  const Shape teeth = Cone(0.014f, 0.03f, kBone, 4).Row(4, {0.032f, 0, 0}).Move(0, -0.115f, kFaceDepth + 0.006f);
  // The jaw's front is at z = 0.16, beyond the face at 0.14, so the teeth at 0.146 stand behind
  // its edge.
  const Shape jaw = Box({0.17f, 0.05f, 0.12f}, skin * 0.9f, 0.012f).Move(0, -0.138f, 0.1f);
  return eye.Turn(0, 0, 14).Move(0.056f, 0.012f, 0).Pair() + Decal(0.14f, 0.06f, 0x3a1620, 0.003f).Move(0, -0.088f, 0) +
         teeth + jaw;
}

// The cap ends above the brows, and the second loft is shifted back until its front reaches only z
// = 0.045, which leaves the face bare. Both are wider than the skull, so it does not show through.
Shape Hair(Paint paint, float nape) {
  return Loft(Square(0.4f),
              {{0.085f, 0.16f, 0.162f, paint * 0.8f}, {0.15f, 0.152f, 0.155f, paint}, {0.195f, 0.09f, 0.1f, paint}}) +
         Loft(Square(0.4f),
              {{-nape, 0.13f, 0.06f, paint * 0.8f, -0.1f}, {0.09f, 0.16f, 0.105f, paint * 0.92f, -0.06f}});
}

Shape Skirt(const Figure& figure, float hem, Paint paint, Paint trim) {
  constexpr float kTop = 0.97f;
  const auto level = [&](float y, Paint band) {
    // The root makes the skirt spread quickly under the belt and then fall more steeply: 0.25
    // below the top it adds 0.055. No level may lie above `kTop`, and the levels only rise in
    // order while `hem` is below 0.825.
    const float flare = std::sqrt(kTop - y);
    return Level{y, 0.172f * figure.belly + 0.11f * flare, 0.12f * figure.belly + 0.11f * flare, band};
  };
  Shape skirt = Loft(Square(0.5f),
                     {level(hem, paint * 0.5f), level(hem + 0.045f, trim), level(0.87f, paint), level(kTop, paint)});
  for (Face& face : skirt.faces) {
    for (Corner& corner : face.corners) {
      corner.joint = Hips;
      corner.otherJoint = corner.position.x < 0 ? LeftUpperLeg : RightUpperLeg;
      // The top edge follows the hips alone. The thigh's share is 0.36 at a height of 0.87 and
      // reaches its limit of 0.9 at 0.72, so the hips still hold the cloth together below that.
      corner.share = glm::clamp((kTop - corner.position.y) * 3.6f, 0.0f, 0.9f);
    }
  }
  return skirt;
}

// The shift to the back grows from 0.09 at the neck to 0.26 at the hem, so the cape hangs clear of
// the legs.
Shape Cape(float hem, Paint paint, Paint trim) {
  const Outline folds{{1, 1.5f},      {0.55f, 0.4f},   {0, 0.6f}, {-0.55f, 0.4f}, {-1, 1.5f},
                      {-0.7f, -0.7f}, {-0.35f, -0.3f}, {0, -1},   {0.35f, -0.3f}, {0.7f, -0.7f}};
  return OnTrunk(Loft(folds, {{hem, 0.27f, 0.04f, paint * 0.6f, -0.26f},
                              {hem + 0.05f, 0.266f, 0.04f, trim, -0.25f},
                              {1.15f, 0.23f, 0.03f, paint, -0.185f},
                              {1.35f, 0.2f, 0.025f, paint, -0.15f},
                              {1.43f, 0.13f, 0.02f, paint, -0.09f}}));
}

Shape Collar(Paint paint, float size) {
  return Bind(Loft(Polygon(8), {{1.35f, 0.13f * size, 0.14f * size, paint * 0.8f},
                                {1.42f, 0.17f * size, 0.16f * size, paint * 0.9f},
                                {1.48f, 0.11f * size, 0.11f * size, paint}}),
              UpperChest);
}

Shape Baldric(const Figure& figure, Paint paint) {
  // Each point takes the factor of the part it lies on, and its depth is just over the trunk's
  // there, 0.112 against 0.11 at the hip, so the strap stays on the surface for any build.
  const Vector3 hip{-0.12f, 1.02f, 0.112f * figure.belly}, breast{0.04f, 1.27f, 0.137f * figure.chest};
  const Vector3 shoulder{0.12f, 1.4f, 0.105f * figure.chest};
  const Shape front = Beam(hip, breast, 0.05f, 0.025f, paint) + Beam(breast, shoulder, 0.05f, 0.025f, paint);
  return OnTrunk(front + front.Scale(1, 1, -1));
}

}  // namespace quorvel::art
