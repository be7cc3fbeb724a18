/*
 * Turns poses into sampled clips. Through and Breathing return a Motion, a function from phase to
 * Pose; Once calls it at even steps, has Solve turn each pose into bone rotations and records them
 * with the foot curves, and Loop, WithEvent and WithSteps add to the clip that comes out.
 * CharacterClips gathers the families of clips into one model.
 */
#include "art/models/humanoid/motion.h"

#include <cmath>
#include <stdexcept>

#include "art/models/catalogue.h"

namespace quorvel::art {
namespace {

constexpr float kMaxPlantedMiss = 0.01f;
/// A foot this high is no longer adjusted to the ground.
constexpr float kLiftedHeight = 0.08f;

/// Every number that places a resolved pose.
std::vector<float*> Channels(Pose& pose) {
  // The pointers lead into `pose`, which must outlive them, and their order must be the same for
  // any pose, since Through matches values by index. Swing, bend and spread are left out, so
  // hanging arms have to be resolved first.
  std::vector<float*> channels{&pose.spin};
  std::vector<Vector3*> vectors{&pose.hips, &pose.tilt, &pose.torso, &pose.gaze};
  for (FootPose* foot : {&pose.leftFoot, &pose.rightFoot}) {
    channels.insert(channels.end(), {&foot->pitch, &foot->yaw});
    vectors.push_back(&foot->at);
  }
  for (HandPose* hand : {&pose.leftHand, &pose.rightHand}) {
    channels.push_back(&hand->firm);
    vectors.insert(vectors.end(), {&hand->at, &hand->elbow, &hand->turn});
  }
  for (Vector3* vector : vectors) channels.insert(channels.end(), {&vector->x, &vector->y, &vector->z});
  return channels;
}

/// The slope at a key between two secants: level at a turning point.
float Tangent(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

// Needs at least two keys with rising phases, because spans between phases are divided by.
Motion Through(std::vector<Key> keys) {
  std::vector<std::vector<float>> values;
  for (Key& key : keys) {
    key.pose = key.pose.Resolved();
    values.emplace_back();
    for (const float* channel : Channels(key.pose)) values.back().push_back(*channel);
  }
  return [keys = std::move(keys), values = std::move(values)](float phase) {
    size_t from = 0;
    while (from + 2 < keys.size() && keys[from + 1].phase <= phase) ++from;
    const float span = keys[from + 1].phase - keys[from].phase, t = std::min((phase - keys[from].phase) / span, 1.0f);
    Pose pose = keys[from].pose;
    const std::vector<float*> blend = Channels(pose);
    for (size_t channel = 0; channel < blend.size(); ++channel) {
      const auto secant = [&](size_t key) {
        return key + 1 < keys.size()
                   ? (values[key + 1][channel] - values[key][channel]) / (keys[key + 1].phase - keys[key].phase)
                   : 0;
      };
      // The slope is zero at the first and last keys, so a motion starts and ends at rest. Between
      // slopes of 1 and 3 Tangent gives 1.5, nearer the gentler one, which keeps the curve from
      // overshooting.
      const float middle = secant(from), start = from > 0 ? Tangent(secant(from - 1), middle) : 0,
                  end = Tangent(middle, secant(from + 1));
      *blend[channel] += span * t * (middle * t * (3 - 2 * t) + (1 - t) * (start * (1 - t) - end * t));
    }
    return pose;
  };
}

Motion Breathing(Pose pose) {
  return [pose](float phase) {
    Pose breath = pose;
    const float air = Sin(phase * 360);
    // Goes from 0 down to 1 cm and not above the given height, so that a breath does not pull
    // planted legs out of reach.
    breath.hips.y -= 0.005f * (1 - air);
    breath.torso.x -= 1.5f * air;
    for (HandPose* hand : {&breath.leftHand, &breath.rightHand}) {
      hand->at.y += 0.005f * air;
      // The spread moves a hanging arm, whose position is worked out later; the height above moves
      // a placed hand.
      hand->spread += 1.5f * air;
    }
    return breath;
  };
}

Clip Once(std::string name, float length, const Motion& motion, Footing footing) {
  // Quick clips need close samples to keep the feet still between them.
  const int frames = glm::clamp(static_cast<int>(std::lround(length * 60)), 2, 48);
  Clip clip{.name = std::move(name), .length = length, .curves = {{"IK_leftFoot"}, {"IK_rightFoot"}}};
  for (int bone = 0; bone < kBoneCount; ++bone) clip.tracks.push_back({bone});
  for (int frame = 0; frame <= frames; ++frame) {
    const Pose pose = motion(static_cast<float>(frame) / frames);
    const SolvedPose solved = Solve(pose);
    if (footing == Footing::Planted && solved.plantedMiss > kMaxPlantedMiss) {
      throw std::runtime_error(clip.name + ": a planted foot is out of reach in frame " + std::to_string(frame));
    }
    clip.tracks[Hips].positions.push_back(pose.hips);
    for (int bone = 0; bone < kBoneCount; ++bone) clip.tracks[bone].rotations.push_back(solved.rotations[bone]);
    const auto weight = [&](const FootPose& foot) {
      // 1 on the ground, 0.5 at 4 cm and 0 from 8 cm up.
      return footing == Footing::Planted ? glm::clamp(1 - foot.at.y / kLiftedHeight, 0.0f, 1.0f) : 0;
    };
    clip.curves[0].values.push_back(weight(pose.leftFoot));
    clip.curves[1].values.push_back(weight(pose.rightFoot));
  }
  return clip;
}

Clip Loop(std::string name, float length, const Motion& motion, Footing footing) {
  Clip clip = Once(std::move(name), length, motion, footing);
  clip.loop = true;
  return clip;
}

Clip WithEvent(Clip clip, float phase, std::string call) {
  clip.events.push_back({phase * clip.length, std::move(call)});
  return clip;
}

Clip WithSteps(Clip clip) {
  return WithEvent(WithEvent(std::move(clip), 0.04f, "Event_LeftStep"), 0.54f, "Event_RightStep");
}

// Floor also brings negative phases into range: -0.25 becomes 0.75.
float Wrap(float phase) { return phase - std::floor(phase); }

Models CharacterClips() {
  Model model{"Characters/Clips", SkeletonNodes()};
  for (const auto family : {LocomotionClips, TraversalClips, CombatClips, GestureClips}) {
    for (Clip& clip : family()) model.clips.push_back(std::move(clip));
  }
  return {model};
}

}  // namespace quorvel::art
