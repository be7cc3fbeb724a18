/*
 * Turns parameter values into weighted clips, and those into a pose. A Step copies the parameters,
 * then takes each layer through its transitions, its fade and its active states, which fills
 * playing_. Sample only reads that list, so it shows the moment of the last Step, though with the
 * layer weights of now. Parameters and clip bindings are matched by index to the controller's own
 * lists, whose order must therefore not change during play. In each layer the last active state is
 * the current one, and the weights of the active states add up to 1.
 */
#include "engine/animation/controller_playable.h"

#include <array>

#include "engine/animation/rig.h"

namespace quorvel {
namespace {

constexpr size_t kMaxActiveStates = 4;
/// A clip with a smaller share of a blend is not worth sampling.
constexpr float kMinBlendWeight = 0.002f;

}  // namespace

ControllerPlayable::ControllerPlayable(AnimatorController& controller) : controller_(controller) {
  controller.Prepare();
  parameters_.resize(controller.parameters.size());
  // Layer 0 runs the controller's own state machine, so controller.layers[0] becomes layer 1 here.
  layers_.push_back({&controller});
  for (const AnimatorLayer& layer : controller.layers) layers_.push_back({&layer, layer.mask, layer.weight});
  // Enter never lets a layer hold more states than this, so these lists need not grow during play.
  for (Layer& layer : layers_) layer.active.reserve(kMaxActiveStates);
  playing_.reserve(2 * controller.Clips().size() + kMaxActiveStates);
  Restart();
}

void ControllerPlayable::SetFloat(ParameterId id, float value) {
  // An unknown parameter is ignored. Once isOwn is set, Step no longer copies the animator's value
  // over this one.
  if (const int index = controller_->FindParameter(id); index >= 0) {
    parameters_[index].isOwn = true;
    parameters_[index].value = value;
  }
}

bool ControllerPlayable::Play(std::string_view state) {
  bool found = false;
  for (Layer& layer : layers_) {
    if (const int index = layer.machine->FindState(state); index >= 0) {
      Enter(layer, index, 0);
      found = true;
    }
  }
  return found;
}

void ControllerPlayable::Restart() {
  for (Layer& layer : layers_) Enter(layer, 0, 0);
}

std::string_view ControllerPlayable::CurrentState(int layer) const {
  if (layer < 0 || layer >= std::ssize(layers_)) return {};
  // Enter always adds a state and Fade keeps the last, so there is a current state from the
  // constructor on.
  return layers_[layer].machine->states[layers_[layer].active.back().state].name;
}

bool ControllerPlayable::IsInTransition(int layer) const {
  return layer >= 0 && layer < std::ssize(layers_) && layers_[layer].active.size() > 1;
}

void ControllerPlayable::SetLayerWeight(int layer, float weight) {
  if (layer > 0 && layer < std::ssize(layers_)) layers_[layer].weight = Clamp01(weight);
}

// Runs once, in the first Step, because the rig and the parameter table only come with the
// context.
void ControllerPlayable::Attach(PlayContext& context) {
  attached_ = true;
  auto parameter = parameters_.begin();
  for (const auto& [name, declared] : controller_->parameters) {
    parameter++->slot = context.parameters.Slot(name, declared.defaultValue);
  }
  for (const Handle<AnimationClip>& clip : controller_->Clips()) bindings_.push_back(context.rig.Bind(*clip));
}

void ControllerPlayable::Step(PlayContext& context, float deltaTime, float weight) {
  if (!attached_) Attach(context);
  // All layers judge their transitions by these copies, so a trigger that one layer uses up in the
  // table still counts for the layers after it in this step.
  for (Parameter& parameter : parameters_) {
    if (!parameter.isOwn) parameter.value = context.parameters[parameter.slot];
  }
  playing_.clear();
  for (int index = 0; index < std::ssize(layers_); ++index) {
    Layer& layer = layers_[index];
    if (layer.mask) context.rig.Bind(*layer.mask);
    TakeTransition(layer, context.parameters);
    // Fading after the transition gives a newly entered state its first share in this same step.
    // The absolute value lets a fade go on when time runs backwards.
    Fade(layer, std::abs(deltaTime));
    for (ActiveState& active : layer.active) StepState(context, index, active, deltaTime, weight * layer.weight);
  }
  seeking_ = false;
}

// Without conditions only exitTime counts, and with neither the transition holds at once.
bool ControllerPlayable::Holds(const AnimatorTransition& transition, const ActiveState& current) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    if (!condition.Holds(parameters_[condition.parameter].value)) return false;
  }
  return transition.exitTime <= 0 || current.progress.phase >= transition.exitTime;
}

// Takes at most one transition in a step: the first that holds, with those from any state tried
// before the current state's own.
void ControllerPlayable::TakeTransition(Layer& layer, ParameterTable& table) {
  const ActiveState& current = layer.active.back();
  const auto take = [&](const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
      if (condition.isTrigger) table.UseTrigger(parameters_[condition.parameter].slot);
    }
    // Enter changes the list that `current` refers into, so nothing may read `current` after this.
    Enter(layer, transition.target, transition.duration);
  };
  for (const AnimatorTransition& transition : layer.machine->anyState) {
    // Without a trigger to use up, it would start its state over in every frame.
    if (transition.target == current.state && !transition.HasTrigger()) continue;
    if (Holds(transition, current)) return take(transition);
  }
  for (const AnimatorTransition& transition : layer.machine->states[current.state].transitions) {
    if (Holds(transition, current)) return take(transition);
  }
}

void ControllerPlayable::Enter(Layer& layer, int state, float fadeTime) {
  std::vector<ActiveState>& active = layer.active;
  if (fadeTime <= 0) active.clear();
  // Makes room by merging the oldest state's share into the next, which keeps the sum at 1: 0.1,
  // 0.2, 0.3, 0.4 become 0.3, 0.3, 0.4 before the new state joins with 0.
  if (active.size() == kMaxActiveStates) {
    active[1].weight += active[0].weight;
    active.erase(active.begin());
  }
  active.push_back({state, active.empty() ? 1.0f : 0.0f});
  layer.fadeLeft = fadeTime;
}

void ControllerPlayable::Fade(Layer& layer, float deltaTime) {
  std::vector<ActiveState>& active = layer.active;
  if (active.size() == 1) return;
  const float taken = Progress(deltaTime, layer.fadeLeft);
  layer.fadeLeft -= deltaTime;
  // Scaling all and giving the last what was taken keeps the sum: 0.75 and 0.25 with 0.5 taken
  // become 0.375 and 0.625.
  for (ActiveState& state : active) state.weight *= 1 - taken;
  active.back().weight += taken;
  if (taken == 1) active.erase(active.begin(), active.end() - 1);
}

void ControllerPlayable::StepState(PlayContext& context, int layer, ActiveState& active, float deltaTime,
                                   float weight) {
  const AnimatorState& state = layers_[layer].machine->states[active.state];
  const size_t first = playing_.size();
  const float seconds = std::max(Gather(state, layer, 1, false), AnimationClip::kShortestCycle);
  // Cycles per second: a cycle of 2 seconds at a speed parameter of 1.5 gives 0.75, so a step of
  // 0.1 seconds moves the phase by 0.075. The floor above keeps a state without a motion from
  // dividing by 0.
  const double rate = (state.speedIndex >= 0 ? parameters_[state.speedIndex].value : 1) / seconds;
  if (std::isfinite(rate)) {
    // After a seek the state is placed as if it had run at this rate since time 0. It starts one
    // step early, so that MoveTo covers just this step.
    if (seeking_) active.progress = ClipProgress((GetTime() - deltaTime) * rate);
    active.progress.MoveTo(active.progress.phase + deltaTime * rate);
  }
  for (WeightedClip& playing : std::span(playing_).subspan(first)) {
    const ClipProgress progress = playing.backwards ? active.progress.Backwards() : active.progress;
    playing.phase = progress.phase;
    // Gather gave shares of the state, and this makes them shares of the layer. The layer's own
    // weight is left out of the list: here it only reaches the events, and Sample applies it to
    // the pose.
    playing.weight *= active.weight;
    controller_->Clips()[playing.clip]->CollectEvents(progress, weight * playing.weight, context.events);
  }
}

float ControllerPlayable::Gather(const Motion& motion, int layer, float weight, bool backwards) {
  // Two reversals cancel out, so a negative speed inside a blend of negative speed plays forwards.
  backwards = backwards != (motion.speed < 0);
  float seconds = 0;
  if (motion.clipIndex >= 0) {
    playing_.push_back({layer, motion.clipIndex, backwards, 0, weight});
    seconds = motion.clip->length;
  } else if (!motion.blend.empty()) {
    std::array<float, Motion::kMaxBlend> weights;
    const float x = parameters_[motion.xIndex].value;
    if (motion.yIndex < 0) {
      BlendWeights1D(motion.thresholds, x, weights);
    } else {
      BlendWeights2D(motion.points, {x, parameters_[motion.yIndex].value}, weights);
    }
    // The clips of a blend keep in step, so a cycle takes the mean of their lengths.
    float total = 0;
    for (size_t i = 0; i < motion.blend.size(); ++i) {
      // Dropped clips leave their share to the rest: 0.001, 0.499 and 0.5 total 0.999, and the
      // last two become about 0.4995 and 0.5005.
      if (weights[i] > kMinBlendWeight) total += weights[i];
    }
    for (size_t i = 0; i < motion.blend.size(); ++i) {
      const float share = weights[i] / total;
      if (weights[i] > kMinBlendWeight) seconds += share * Gather(motion.blend[i], layer, weight * share, backwards);
    }
  }
  // Speed 0 gives an endless cycle, for which StepState gets a rate of 0. Inside a blend it makes
  // the mean endless too, so the whole blend stands still.
  return motion.speed != 0 ? seconds / std::abs(motion.speed) : kInfinity;
}

void ControllerPlayable::Sample(const Rig& rig, Pose& pose) const {
  // Gives the share of the layer that its clips make up: a state without a motion lets the layers below show.
  const auto mixLayer = [&](int layer, Pose& result) {
    float total = 0;
    for (const WeightedClip& playing : playing_) total += playing.layer == layer ? playing.weight : 0;
    PoseMix mix(rig, result, total);
    for (const WeightedClip& playing : playing_) {
      if (playing.layer != layer) continue;
      mix.Add(playing.weight, [&](Pose& part) { rig.Sample(bindings_[playing.clip], playing.phase, part); });
    }
    return total;
  };

  for (int index = 0; index < std::ssize(layers_); ++index) {
    const Layer& layer = layers_[index];
    if (layer.weight <= 0) continue;
    const ScratchPose over;
    const float share = mixLayer(index, *over);
    // A base whose clips make up all but a rounding error is taken as it is. Otherwise it is
    // blended over the rest pose, which is also all that the base shows before the first Step.
    if (index == 0 && share > 1 - kMinBlendWeight) {
      pose = *over;
      continue;
    }
    if (index == 0) pose = rig.Rest();
    if (share > 0) BlendLayer(pose, {*over, Clamp01(layer.weight * share), rig.MaskOf(layer.mask)});
  }
}

}  // namespace quorvel
