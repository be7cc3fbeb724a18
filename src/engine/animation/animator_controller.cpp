/*
 * Turns an authored controller into a form that can be played without looking up names. Loading
 * calls Prepare, which first copies the states of a base controller and swaps their clips if there
 * is one, then walks each state machine to replace the names of states and parameters with
 * indices, gather the clips and parse the conditions. Names that cannot be resolved throw an
 * Error, with DidYouMean given the known names. The indices hold only as long as `parameters`,
 * `states` and the gathered clips stay as they were.
 */
#include "engine/animation/animator_controller.h"

#include <set>

#include "engine/base/format.h"
#include "engine/base/suggest.h"
#include "engine/base/utf8.h"

namespace quorvel {
namespace {

using Comparison = AnimatorCondition::Comparison;
using ParameterType = AnimatorControllerParameterType;

/// In the order of `Comparison`, which has "<=" before "<".
constexpr std::string_view kSigns[] = {"==", "!=", "<=", ">=", "<", ">"};

using Overrides = std::map<std::string, Handle<AnimationClip>>;

/// `names` gathers all that an override could have called a clip by.
void Override(Motion& motion, const std::string& stateName, const Overrides& overrides, std::set<std::string>& names) {
  // Parts of a blend have no state name, so they can be overridden only by their clip's name.
  for (Motion& part : motion.blend) Override(part, "", overrides, names);
  if (!motion.clip) return;
  // Both names are copied into the list before the loop, so replacing the clip does not change
  // what is looked up. The state's name comes last and wins: for a state "Sprint" with the clip
  // "Run", an override of "Sprint" beats one of "Run".
  for (const std::string& name : {motion.clip->name, stateName}) {
    if (!name.empty()) names.insert(name);
    if (const auto found = overrides.find(name); found != overrides.end()) motion.clip = found->second;
  }
}

}  // namespace

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type) {
  type.Field("type", &AnimatorParameter::type);
  type.Field("default", &AnimatorParameter::defaultValue);
  type.ShortForm([](AnimatorParameter& parameter, const Json& json, Reader& reader) {
    if (json.IsString()) reader.Read(parameter.type, json);
    if (json.IsNumber()) parameter = {ParameterType::Float, json.AsFloat()};
    if (json.IsBool()) parameter = {ParameterType::Bool, json.AsBool() ? 1.0f : 0.0f};
    return json.IsString() || json.IsNumber() || json.IsBool();
  });
}

// Bools are compared as 0 or 1, so a condition left at its defaults, not equal to 0, means "is
// set".
bool AnimatorCondition::Holds(float value) const {
  switch (comparison) {
    case Comparison::Equal: return value == threshold;
    case Comparison::NotEqual: return value != threshold;
    case Comparison::LessOrEqual: return value <= threshold;
    case Comparison::GreaterOrEqual: return value >= threshold;
    case Comparison::Less: return value < threshold;
    case Comparison::Greater: return value > threshold;
  }
  return false;
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
  type.Field("to", &AnimatorTransition::to);
  type.Field("when", &AnimatorTransition::when);
  type.Field("exitTime", &AnimatorTransition::exitTime);
  type.Field("duration", &AnimatorTransition::duration);
}

bool AnimatorTransition::HasTrigger() const {
  return std::any_of(conditions.begin(), conditions.end(), [](auto& condition) { return condition.isTrigger; });
}

void BlendPlace::Describe(TypeBuilder<BlendPlace>& type) {
  type.Field("x", &BlendPlace::x);
  type.Field("y", &BlendPlace::y);
  type.ShortForm([](BlendPlace& place, const Json& json, Reader& reader) {
    Vector2 numbers;
    // A bare number fills only `x`, which is all that a blend by one parameter uses.
    json.IsNumber() ? reader.Read(numbers.x, json) : reader.Read(numbers, json);
    place = {numbers.x, numbers.y};
    return true;
  });
}

void Motion::Describe(TypeBuilder<Motion>& type) {
  type.Field("clip", &Motion::clip);
  type.Field("speed", &Motion::speed);
  type.Field("x", &Motion::x);
  type.Field("y", &Motion::y);
  type.Field("blend", &Motion::blend);
  type.Field("at", &Motion::at);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
  type.Field("name", &AnimatorState::name);
  type.Base<Motion>();
  type.Field("speedParameter", &AnimatorState::speedParameter);
  type.Field("transitions", &AnimatorState::transitions);
}

// Returns the first match, which Prepare relies on to notice a second state of the same name.
int StateMachine::FindState(std::string_view stateName) const {
  const auto found = std::find_if(states.begin(), states.end(), [&](auto& state) { return state.name == stateName; });
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
  type.Field("mask", &AnimatorLayer::mask);
  type.Field("weight", &AnimatorLayer::weight);
  type.Field("states", &AnimatorLayer::states);
  type.Field("anyState", &AnimatorLayer::anyState);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Field("parameters", &AnimatorController::parameters);
  type.Field("states", &AnimatorController::states);
  type.Field("anyState", &AnimatorController::anyState);
  type.Field("layers", &AnimatorController::layers);
  type.Field("basedOn", &AnimatorController::basedOn);
  type.Field("overrides", &AnimatorController::overrides);
}
QUORVEL_REGISTER(AnimatorController);

float AnimatorController::LongestClipLength() const {
  float longest = 0;
  for (const Handle<AnimationClip>& clip : clips_) longest = std::max(longest, clip->length);
  return longest;
}

// The index counts in the map's order, which is by name and not as written: with "Speed" and
// "Jump", Jump is 0 and Speed is 1. Declaring "Aim" as well would move both up by one.
int AnimatorController::FindParameter(ParameterId id) const {
  int index = 0;
  for (const auto& [parameter, declared] : parameters) {
    if (ParameterId(parameter) == id) return index;
    ++index;
  }
  return -1;
}

int AnimatorController::RequireParameter(std::string_view parameter) const {
  if (const int index = FindParameter(parameter); index >= 0) return index;
  std::vector<std::string_view> names;
  for (const auto& [known, declared] : parameters) names.push_back(known);
  throw Error("the controller has no parameter \"{}\"{}", parameter, DidYouMean(parameter, names));
}

void AnimatorController::Prepare() {
  if (prepared_) return;
  if (basedOn) {
    TakeOverBase();
  } else if (!overrides.empty()) {
    throw Error("\"overrides\" need a controller in \"basedOn\"");
  }
  // Drops what an earlier attempt gathered before it threw.
  clips_.clear();
  // Picks the overload for a StateMachine, so the controller's own states, layer 0, put their
  // clips first.
  Prepare(*this);
  for (AnimatorLayer& layer : layers) Prepare(layer);
  // Set last, so that an attempt that threw does not count as done.
  prepared_ = true;
}

void AnimatorController::TakeOverBase() {
  // Walks the whole chain before preparing the base, because a loop would make Prepare call itself
  // without end. If A is based on B and B on A, the walk from A adds B, then meets A again and
  // throws.
  std::set<const AnimatorController*> seen{this};
  for (Handle<AnimatorController> base = basedOn; base; base = base->basedOn) {
    if (!seen.insert(base.Get()).second) throw Error("the controller is based on itself");
  }
  if (!states.empty() || !anyState.empty() || !layers.empty() || !parameters.empty()) {
    throw Error("a controller that is based on another has only \"overrides\"");
  }
  // The base must be complete before it is copied: its unnamed states have then taken their clips'
  // names, which they keep when a clip is swapped, so transitions still find them. A base that has
  // overrides itself passes on its clips already replaced.
  basedOn->Prepare();
  parameters = basedOn->parameters;
  states = basedOn->states;
  anyState = basedOn->anyState;
  layers = basedOn->layers;

  std::set<std::string> names;
  for (AnimatorState& state : states) Override(state, state.name, overrides, names);
  for (AnimatorLayer& layer : layers) {
    for (AnimatorState& state : layer.states) Override(state, state.name, overrides, names);
  }
  // Checked only after all layers have been searched, since an override need match in just one of
  // them. One that matches nowhere is an error rather than being ignored.
  for (const auto& [original, clip] : overrides) {
    if (names.contains(original)) continue;
    const std::vector<std::string_view> known(names.begin(), names.end());
    throw Error("there is no clip or state \"{}\" to override{}", original, DidYouMean(original, known));
  }
}

void AnimatorController::Prepare(StateMachine& machine) {
  if (machine.states.empty()) throw Error("a controller and each of its layers need a state");
  // All default names are filled in before the next loop, whose transitions may lead to states
  // further down the list.
  for (AnimatorState& state : machine.states) {
    if (state.name.empty() && state.clip) state.name = state.clip->name;
  }
  for (AnimatorState& state : machine.states) {
    // FindState gives the first state of that name, so a later one with the same name finds
    // another than itself. Two states with neither name nor clip collide too, on the empty name.
    if (&machine.states[machine.FindState(state.name)] != &state)
      throw Error("two states are named \"{}\"", state.name);
    Prepare(state);
    if (!state.speedParameter.empty()) state.speedIndex = RequireParameter(state.speedParameter);
    for (AnimatorTransition& transition : state.transitions) Prepare(transition, machine);
  }
  for (AnimatorTransition& transition : machine.anyState) Prepare(transition, machine);
}

void AnimatorController::Prepare(Motion& motion) {
  // The index is the place that the clip is about to take in `clips_`. A clip used by two motions
  // is listed twice.
  motion.clipIndex = motion.clip ? static_cast<int>(clips_.size()) : -1;
  if (motion.clip) clips_.push_back(motion.clip);
  if (motion.blend.empty()) return;
  if (motion.clip) throw Error("a motion is either a \"clip\" or a \"blend\"");
  if (motion.blend.size() > Motion::kMaxBlend) throw Error("a blend has at most {} motions", Motion::kMaxBlend);
  motion.xIndex = RequireParameter(motion.x);
  if (!motion.y.empty()) motion.yIndex = RequireParameter(motion.y);
  // A motion copied from a base arrives with these lists filled; without clearing them, a blend of
  // three would end up with six entries.
  motion.thresholds.clear();
  motion.points.clear();
  for (Motion& part : motion.blend) {
    motion.thresholds.push_back(part.at.x);
    motion.points.push_back(BlendPoint::From({part.at.x, part.at.y}));
    // Parts may be blends themselves, and the limit applies to each blend separately.
    Prepare(part);
  }
}

void AnimatorController::Prepare(AnimatorTransition& transition, const StateMachine& machine) {
  // Searches only the machine that the transition belongs to, so it cannot lead to another layer.
  transition.target = machine.FindState(transition.to);
  if (transition.target < 0) {
    std::vector<std::string_view> names;
    for (const AnimatorState& state : machine.states) names.push_back(state.name);
    throw Error("there is no state \"{}\"{}", transition.to, DidYouMean(transition.to, names));
  }
  transition.conditions.clear();
  // With neither a condition nor an exit time, the state plays one full cycle first. When there
  // are conditions, an exit time of 0 is left alone.
  if (transition.when.empty() && transition.exitTime <= 0) transition.exitTime = 1;
  const std::string_view when = transition.when;
  // Splits at "&&". In "Jump && Speed > 0.5", 19 characters long, the pieces are 0 to 5 and 7 to
  // 19, then `start` becomes 21 and the loop ends. The "<=" lets a trailing "&&" yield an empty
  // piece, which is then looked up as a parameter instead of being passed over.
  for (size_t start = 0; !when.empty() && start <= when.size();) {
    const size_t end = std::min(when.find("&&", start), when.size());
    transition.conditions.push_back(ParseCondition(when.substr(start, end - start)));
    start = end + 2;
  }
}

AnimatorCondition AnimatorController::ParseCondition(std::string_view text) const {
  AnimatorCondition condition;
  text = Trim(text);
  // Takes the first sign in the table that occurs anywhere in the text. Were "<" tried before
  // "<=", "Speed <= 2" would leave "= 2" to be read as the number.
  const auto sign =
      std::find_if(std::begin(kSigns), std::end(kSigns), [&](auto s) { return text.find(s) != text.npos; });
  if (sign != std::end(kSigns)) {
    const std::optional<float> threshold = ParseFloat(Trim(text.substr(text.find(*sign) + sign->size())));
    if (!threshold) throw Error("expected a number at the end of \"{}\"", text);
    // The place in `kSigns` is the enum's value, so the two orders must change together.
    condition.comparison = static_cast<Comparison>(sign - kSigns);
    condition.threshold = *threshold;
    text = text.substr(0, text.find(*sign));
  } else if (text.starts_with('!')) {
    // The threshold is still 0, so "!Tired" holds while Tired is 0.
    condition.comparison = Comparison::Equal;
    text.remove_prefix(1);
  }
  condition.parameter = RequireParameter(Trim(text));
  const ParameterType type = std::next(parameters.begin(), condition.parameter)->second.type;
  // Counts only if the condition needs the trigger to be set. "!Jump" holds at 0, so it is no use
  // of the trigger.
  condition.isTrigger = type == ParameterType::Trigger && !condition.Holds(0);
  return condition;
}

}  // namespace quorvel
