#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/avatar_mask.h"

namespace quorvel {

class ParameterTable;
class Rig;
struct Pose;

/// What the playables of one animator share in a frame.
struct PlayContext {
  Rig& rig;
  ParameterTable& parameters;
  std::vector<FiredEvent>& events;  ///< Raised once the pose is written.
};

/// A node of an animation graph. A node owns its inputs, so one that is unlinked goes with its last holder.
///
///     auto mixer = std::make_shared<LayerMixerPlayable>(2);
///     mixer->inputs[0] = {std::make_shared<ControllerPlayable>(controller), 1};
///     mixer->inputs[1] = {std::make_shared<ClipPlayable>(wave), 0.5f, upperBody};
///     animator.SetGraph(mixer);
class Playable {
public:
  float speed = 1;  ///< Of its own time and that of its inputs.
  float delay = 0;  ///< Seconds for which it still holds its first pose.
  /// Its time stops here.
  double duration = std::numeric_limits<double>::infinity();

  virtual ~Playable() = default;

  /// Seconds.
  double GetTime() const { return time_; }
  /// Jumps there without raising the events on the way.
  void SetTime(double time);
  bool IsDone() const { return time_ >= duration; }

  /// For the controllers at or below it.
  virtual void SetLayerWeight(int /*layer*/, float /*weight*/) {}

  /// `weight` is its share of the final pose, which events report.
  void Advance(PlayContext& context, float deltaTime, float weight);

  /// Its pose after the last `Advance`.
  virtual void Sample(const Rig& rig, Pose& pose) const = 0;

protected:
  /// Its time has just moved by `deltaTime`.
  virtual void Step(PlayContext& context, float deltaTime, float weight) = 0;
  /// Its time has just been set.
  virtual void Seek() {}

private:
  double time_ = 0;
};

/// Plays one clip. One that does not loop holds its last pose.
class ClipPlayable final : public Playable {
public:
  explicit ClipPlayable(Handle<AnimationClip> clip) : clip_(clip) {}

  void Sample(const Rig& rig, Pose& pose) const override;

private:
  void Step(PlayContext& context, float deltaTime, float weight) override;
  void Seek() override;

  Handle<AnimationClip> clip_;
  int binding_ = -1;
  ClipProgress progress_;
};

/// Blends its inputs in proportion to their weights. With none above zero it gives the rest pose.
class MixerPlayable : public Playable {
public:
  struct Input {
    std::shared_ptr<Playable> source;  ///< May be empty.
    float weight = 0;
    Handle<AvatarMask> mask;  ///< Of a layer mixer's input; none is the whole body.
  };

  std::vector<Input> inputs;

  explicit MixerPlayable(size_t inputCount) : inputs(inputCount) {}

  void SetLayerWeight(int layer, float weight) override;
  void Sample(const Rig& rig, Pose& pose) const override;

private:
  void Step(PlayContext& context, float deltaTime, float weight) override;
  float TotalWeight() const;
};

/// Lays each input over those before it, by its weight and within its mask.
class LayerMixerPlayable final : public MixerPlayable {
public:
  using MixerPlayable::MixerPlayable;

  void Sample(const Rig& rig, Pose& pose) const override;

private:
  void Step(PlayContext& context, float deltaTime, float weight) override;
};

}  // namespace quorvel
