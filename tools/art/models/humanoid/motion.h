#pragma once

#include <functional>

#include "art/models/humanoid/pose.h"

namespace quorvel::art {

/// The pose at each phase of a clip, from 0 to 1.
using Motion = std::function<Pose(float phase)>;

struct Key {
  float phase;
  Pose pose;
};

/// Flows through key poses without overshooting, so that what two neighbouring keys share stays still between them.
Motion Through(std::vector<Key> keys);

/// A pose with a slow breath in it.
Motion Breathing(Pose pose);

/// Whether the ground may adjust the planted feet of a clip.
enum class Footing { Planted, Free };

/// Samples a motion into a clip with its foot curves. Throws if a planted foot is out of its leg's reach, since it
/// would be seen to slide.
Clip Once(std::string name, float length, const Motion& motion, Footing footing = Footing::Planted);
Clip Loop(std::string name, float length, const Motion& motion, Footing footing = Footing::Planted);

/// Adds a call at a phase of the clip.
Clip WithEvent(Clip clip, float phase, std::string call);
/// Adds the footfalls of a cycle that begins on the left foot.
Clip WithSteps(Clip clip);

/// The part of `phase` after the last whole cycle.
float Wrap(float phase);

using Clips = std::vector<Clip>;

Clips LocomotionClips();
Clips TraversalClips();
Clips CombatClips();
Clips GestureClips();

}  // namespace quorvel::art
