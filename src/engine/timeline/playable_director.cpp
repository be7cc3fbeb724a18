/*
 * Moves a play head along a timeline and runs the clips it meets. Play turns the asset into a list
 * of live clips sorted by start; each Update advances the time and lets Sweep enter and process
 * the clips between the old time and the new. Behaviours may call back into the director
 * meanwhile, so SetTime counts its calls in jumps_, by which Sweep knows that it must stop.
 */
#include "engine/timeline/playable_director.h"

#include "engine/base/suggest.h"

namespace quorvel {

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& type) {
  type.Field("playableAsset", &PlayableDirector::playableAsset);
  type.Field("bindings", &PlayableDirector::bindings);
  type.Field("playOnAwake", &PlayableDirector::playOnAwake);
  type.Field("wrapMode", &PlayableDirector::wrapMode);
  type.Reading("time", &PlayableDirector::GetTime);
  type.Reading("isPlaying", &PlayableDirector::IsPlaying);
  type.Operation("Play", &PlayableDirector::Play);
  type.Operation("Pause", &PlayableDirector::Pause);
  type.Operation("Stop", &PlayableDirector::Stop);
  type.Operation("SetTime", &PlayableDirector::SetTime);
}
QUORVEL_REGISTER(PlayableDirector);

void PlayableDirector::OnLoaded(const LoadInfo&) {
  if (!playableAsset) return;
  std::vector<std::string_view> names;
  for (const Handle<TrackAsset>& track : playableAsset->tracks) names.push_back(track->name);
  // A binding whose name matches no track fails the load, rather than being silently without
  // effect.
  for (const auto& [track, object] : bindings) {
    if (std::find(names.begin(), names.end(), track) != names.end()) continue;
    throw Error("the timeline has no track \"{}\"{}", track, DidYouMean(track, names));
  }
}

void PlayableDirector::OnEnable() {
  if (playOnAwake) Play();
}

void PlayableDirector::Play() {
  if (!playableAsset) return;
  playing_ = true;
  // The same timeline keeps its clips and its time, which is what makes Play resume after Pause.
  if (built_ == playableAsset) return;
  // Another timeline starts from 0, and the jump ends a Sweep that may be running over the clips
  // cleared below. On the first Play the time stays, so a SetTime made before it holds.
  if (built_) SetTime(0);
  built_ = playableAsset;
  clips_.clear();
  for (const Handle<TrackAsset>& track : playableAsset->tracks) {
    for (const TimelineClip& clip : track->clips) {
      clips_.push_back({track, clip.start, clip.start + clip.duration, clip.asset->CreatePlayable(gameObject())});
    }
  }
  // Sweep stops at the first clip that starts too late, so it needs this order. Being stable, the
  // sort keeps clips with equal starts in the order of their tracks.
  std::stable_sort(clips_.begin(), clips_.end(), [](auto& a, auto& b) { return a.start < b.start; });
}

void PlayableDirector::Stop() {
  playing_ = false;
  SetTime(0);
}

void PlayableDirector::SetTime(float seconds) {
  // Written this way round, the test turns not-a-number into 0 as well as negative times.
  time_ = seconds > 0 ? seconds : 0;
  ++jumps_;
  for (LiveClip& clip : clips_) clip.entered = false;
}

void PlayableDirector::Update() {
  if (!playing_ || !built_) return;
  const double duration = built_->Duration();
  const double from = std::min(time_, duration);
  const double to = from + Time::Delta();
  time_ = std::min(to, duration);
  if (!Sweep(from, time_, wrapMode == DirectorWrapMode::Hold) || to < duration) return;

  if (wrapMode == DirectorWrapMode::None) Stop();
  if (wrapMode == DirectorWrapMode::Loop && duration > 0) {
    // The overshoot carries over: with a duration of 4, a step from 3.9 to 4.2 first sweeps up to
    // 4, then restarts at 0.2 and sweeps from 0 to there.
    SetTime(static_cast<float>(std::fmod(to, duration)));
    // Pause is not a jump, so a behaviour may have paused the director during the first sweep.
    if (playing_) Sweep(0, time_, false);
  }
}

bool PlayableDirector::Sweep(double from, double to, bool holding) {
  const int jumps = jumps_;
  for (size_t i = 0; i < clips_.size() && clips_[i].start <= to; ++i) {
    LiveClip& clip = clips_[i];
    // A clip's end is exclusive, except that Hold keeps clips that reach the timeline's end active
    // there.
    const bool inside = to < clip.end || (holding && clip.end == built_->Duration());
    // A clip from 1.0 to 1.1 is not inside after a step from 0.9 to 1.2, but 0.9 lies before its
    // end, so it still runs once. The last condition admits a clip of zero length that starts
    // exactly at from.
    const bool entering = !clip.entered && (inside || from < clip.end || from <= clip.start);
    if (!inside && !entering) continue;

    // The behaviour may stop this director, or give it another timeline.
    const std::shared_ptr<PlayableBehaviour> behaviour = clip.behaviour;
    const Handle<Object> binding = BindingOf(*clip.track);
    // Set before the calls, because a behaviour may rebuild clips_ and leave the reference
    // dangling, or call SetTime, whose clearing of this flag has to last.
    clip.entered = true;
    if (entering) behaviour->OnBehaviourPlay();
    behaviour->ProcessFrame(binding);
    if (jumps != jumps_) return false;
  }
  return true;
}

Handle<Object> PlayableDirector::BindingOf(const TrackAsset& track) const {
  const auto found = bindings.find(track.name);
  if (found == bindings.end() || !found->second) return {};
  // The first component of the track's kind wins; an object without one gives an empty binding.
  for (Component* component : found->second->Components()) {
    if (Cast(*component, track.BindingKind())) return component;
  }
  return {};
}

}  // namespace quorvel
