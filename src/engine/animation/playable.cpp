/*
 * Runs a graph of playables in two passes. `Advance` goes down from the root, moves each node's
 * time and hands every input its share of the weight; `Sample` then pulls the poses up. The first
 * pass must come before the second, since it is in `Step` that clips and masks are bound to the
 * rig.
 */
#include "engine/animation/playable.h"

#include "engine/animation/rig.h"

namespace quorvel {

void Playable::SetTime(double time) {
  time_ = time;
  Seek();
}

void Playable::Advance(PlayContext& context, float deltaTime, float weight) {
  // The delay eats its part of the frame: with 0.3 left and a frame of 0.5, only 0.2 goes on to
  // the time.
  const float waited = Clamp(deltaTime, 0.0f, std::max(delay, 0.0f));
  delay -= waited;
  const double before = time_;
  if (const float step = (deltaTime - waited) * speed; std::isfinite(step) && !IsDone()) {
    time_ = std::min(time_ + step, duration);
  }
  // Inputs get the time that really passed here, after speed and duration. The call is made even
  // when that is 0, so that clips below still get bound.
  Step(context, static_cast<float>(time_ - before), weight);
}

void ClipPlayable::Step(PlayContext& context, float, float weight) {
  if (!clip_) return;
  if (binding_ < 0) binding_ = context.rig.Bind(*clip_);
  progress_.MoveTo(clip_->PhaseAt(GetTime()));
  clip_->CollectEvents(progress_, weight, context.events);
}

void ClipPlayable::Seek() {
  // Starts afresh instead of moving on, so the next `Step` counts from the new phase.
  if (clip_) progress_ = ClipProgress(clip_->PhaseAt(GetTime()));
}

void ClipPlayable::Sample(const Rig& rig, Pose& pose) const {
  if (clip_) {
    rig.Sample(binding_, progress_.phase, pose);
  } else {
    pose = rig.Rest();
  }
}

float MixerPlayable::TotalWeight() const {
  float total = 0;
  for (const Input& input : inputs) {
    if (input.source && input.weight > 0) total += input.weight;
  }
  return total;
}

void MixerPlayable::SetLayerWeight(int layer, float weight) {
  for (const Input& input : inputs) {
    if (input.source) input.source->SetLayerWeight(layer, weight);
  }
}

void MixerPlayable::Step(PlayContext& context, float deltaTime, float weight) {
  const float total = TotalWeight();
  for (const Input& input : inputs) {
    // Inputs without weight still advance, to keep their time. Weights 1 and 3 under a weight of
    // 0.5 pass on 0.125 and 0.375.
    if (input.source) input.source->Advance(context, deltaTime, input.weight > 0 ? weight * input.weight / total : 0);
  }
}

void MixerPlayable::Sample(const Rig& rig, Pose& pose) const {
  PoseMix mix(rig, pose, TotalWeight());
  for (const Input& input : inputs) {
    if (input.source) mix.Add(input.weight, [&](Pose& part) { input.source->Sample(rig, part); });
  }
}

void LayerMixerPlayable::Step(PlayContext& context, float deltaTime, float weight) {
  // From the top down, since a layer without a mask hides what lies under it: with 0.25 over a
  // base of 1, the base is left 0.75.
  for (auto input = inputs.rbegin(); input != inputs.rend(); ++input) {
    if (!input->source) continue;
    const float own = Clamp01(input->weight);
    input->source->Advance(context, deltaTime, weight * own);
    if (input->mask) {
      context.rig.Bind(*input->mask);
    } else {
      weight *= 1 - own;
    }
  }
}

void LayerMixerPlayable::Sample(const Rig& rig, Pose& pose) const {
  bool hasBase = false;
  for (const Input& input : inputs) {
    const float weight = Clamp01(input.weight);
    if (!input.source || weight == 0) continue;
    if (!std::exchange(hasBase, true)) {
      // A whole, unmasked base needs no blending, so it is sampled straight into the result. Any
      // other first layer is laid over the rest pose.
      if (weight == 1 && !input.mask) {
        input.source->Sample(rig, pose);
        continue;
      }
      pose = rig.Rest();
    }
    const ScratchPose layer;
    input.source->Sample(rig, *layer);
    BlendLayer(pose, {*layer, weight, rig.MaskOf(input.mask)});
  }
  if (!hasBase) pose = rig.Rest();
}

}  // namespace quorvel
