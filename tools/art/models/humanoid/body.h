#pragma once

#include "art/models/humanoid/skeleton.h"
#include "art/models/kit/solids.h"

namespace quorvel::art {

/// The clothes and build of a body. The factors are 1 for an ordinary one.
struct Figure {
  Paint skin, shirt, sleeves, forearms, hands, trousers, boots;
  Paint belt = kLeatherDark;
  float chest = 1, belly = 1, arms = 1, legs = 1;
};

/// Trunk, limbs and a blank head, skinned.
Shape Body(const Figure& figure);

/// Skins something worn between the hips and the neck.
Shape OnTrunk(Shape shape);
/// Skins something that is modelled about the middle of the head, whose face is the plane z = `kFaceDepth`.
Shape OnHead(const Shape& shape);
/// Skins something that is modelled about the right shoulder's joint.
Shape OnShoulder(const Shape& shape);

inline constexpr float kFaceDepth = 0.14f;

// Made for `OnHead`.
/// Eyes, brows, nose and mouth. A positive `frown` tilts the brows down towards the nose.
Shape Features(Paint skin, Paint brows, float frown = 0);
/// Glowing eyes in dark sockets over a toothed maw.
Shape MonsterFeatures(Paint skin, Paint eyes);
/// Covers the crown and the back of the head, down to `nape` below its middle.
Shape Hair(Paint paint, float nape = 0.08f);

// Already skinned.
/// A flared skirt from the belt down to the height `hem`, which follows the thighs.
Shape Skirt(const Figure& figure, float hem, Paint paint, Paint trim);
/// A cape from the shoulders down to the height `hem`.
Shape Cape(float hem, Paint paint, Paint trim);
/// A roll of cloth round the neck.
Shape Collar(Paint paint, float size = 1);
/// A strap from the right shoulder to the left hip.
Shape Baldric(const Figure& figure, Paint paint);

}  // namespace quorvel::art
