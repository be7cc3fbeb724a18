#pragma once

#include "engine/scene/describe.h"

namespace quorvel {

/// Turns a growing amount, such as experience, into tiers. Each tier takes `threshold` more than the one before it.
struct Table {
  float maxTier = 99;
  float threshold = 50;

  static void Describe(TypeBuilder<Table>& type);

  /// 1 from an amount of 0, and 0 below that.
  static float Tier(float progress, float maxTier, float threshold);
  float Tier(float progress) const { return Tier(progress, maxTier, threshold); }

  /// The amount at which a tier begins.
  static float Progress(float tier, float threshold);

  /// How far the amount has come towards the next tier: 1 at the top tier, 0 below the first.
  float PercentNextTier(float progress) const;
};

}  // namespace quorvel
