/*
 * Works out the volume and speed factors of mixer groups at the moment they are asked for.
 * Snapshots and SetFloat only store values in a group's two controls; Gain and Speed compute from
 * these and multiply up through the parents. AudioMixer::OnLoaded has to run first, since it links
 * the snapshots to their mixer and drops empty groups.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace quorvel {
namespace {

constexpr float kSilentDecibels = -80;
constexpr float kLoudestDecibels = 20;
constexpr int kMaxDepth = 32;

}  // namespace

// A set value wins over any blend. An empty end stands for the authored value, so a control that
// no snapshot has touched yields just that.
float AudioMixerGroup::Control::Value(float authored) const {
  if (set) return *set;
  const float elapsed = static_cast<float>(Time::PreciseRealNow() - start);
  return Lerp(from.value_or(authored), to.value_or(authored), Progress(elapsed, duration));
}

// Value reads the old state before the assignment, so a blend that interrupts another starts where
// that one has got to, without a jump.
void AudioMixerGroup::Control::MoveTo(std::optional<float> target, float seconds, float authored) {
  *this = {.set = set, .from = Value(authored), .to = target, .start = Time::PreciseRealNow(), .duration = seconds};
}

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
  type.Field("parent", &AudioMixerGroup::parent)
      .Field("volume", &AudioMixerGroup::volume)
      .Field("pitch", &AudioMixerGroup::pitch)
      .Field("exposedVolume", &AudioMixerGroup::exposedVolume)
      .Field("exposedPitch", &AudioMixerGroup::exposedPitch)
      .Reading("gain", &AudioMixerGroup::Gain);
}

void AudioMixerGroup::OnLoaded(const LoadInfo&) {
  int depth = 0;
  // Gain and Speed recurse through the parents and would not end in a circle. Thirty-two parents
  // pass; one more throws.
  for (Handle<AudioMixerGroup> above = parent; above; above = above->parent) {
    if (++depth > kMaxDepth) throw Error("the parents of the mixer group \"{}\" run in a circle", name);
  }
}

float AudioMixerGroup::Gain() const {
  const float decibels = volumeControl_.Value(volume);
  // 0 dB gives 1, -20 dB gives 0.1, and 20 dB or more gives 10. At -80 dB the factor is exactly 0
  // rather than 0.0001.
  const float own = decibels > kSilentDecibels ? std::pow(10.0f, std::min(decibels, kLoudestDecibels) / 20) : 0;
  return parent ? own * parent->Gain() : own;
}

float AudioMixerGroup::Speed() const { return pitchControl_.Value(pitch) * (parent ? parent->Speed() : 1); }

void AudioMixerSnapshot::Setting::Describe(TypeBuilder<Setting>& type) {
  type.Field("group", &Setting::group).Field("volume", &Setting::volume).Field("pitch", &Setting::pitch);
}

void AudioMixerSnapshot::Describe(TypeBuilder<AudioMixerSnapshot>& type) {
  type.Field("settings", &AudioMixerSnapshot::settings);
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
  if (!mixer_) return LogWarning(*this, "the snapshot belongs to no mixer");
  for (const Handle<AudioMixerGroup>& group : mixer_->groups) {
    // When a group is listed twice, the first entry counts.
    const auto setting = std::ranges::find(settings, group, &Setting::group);
    const bool listed = setting != settings.end();
    group->volumeControl_.MoveTo(listed ? std::optional(setting->volume) : std::nullopt, seconds, group->volume);
    group->pitchControl_.MoveTo(listed ? std::optional(setting->pitch) : std::nullopt, seconds, group->pitch);
  }
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
  type.Field("groups", &AudioMixer::groups).Field("snapshots", &AudioMixer::snapshots);
}

void AudioMixer::OnLoaded(const LoadInfo&) {
  // TransitionTo and SetFloat dereference each group without a test.
  std::erase(groups, Handle<AudioMixerGroup>());
  for (const Handle<AudioMixerSnapshot>& snapshot : snapshots) {
    if (snapshot) snapshot->mixer_ = this;
  }
}

void AudioMixer::SetFloat(std::string_view parameter, float value) {
  bool found = false;
  const auto offer = [&](const std::string& exposedAs, AudioMixerGroup::Control& control) {
    // An empty name means not exposed, so an empty parameter must match nothing. Groups that share
    // a name all take the value.
    if (exposedAs.empty() || exposedAs != parameter) return;
    control.set = value;
    found = true;
  };
  for (const Handle<AudioMixerGroup>& group : groups) {
    offer(group->exposedVolume, group->volumeControl_);
    offer(group->exposedPitch, group->pitchControl_);
  }
  if (!found) LogWarning(*this, "the mixer exposes no parameter \"{}\"", parameter);
}

QUORVEL_REGISTER(AudioMixerGroup);
QUORVEL_REGISTER(AudioMixerSnapshot);
QUORVEL_REGISTER(AudioMixer);

}  // namespace quorvel
