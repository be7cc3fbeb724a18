/*
 * Reads and writes clip data, prepares it after loading, and works out times and passed events
 * during play. Positions in a clip are phases, counted in cycles of `length`, so `OnLoaded` must
 * settle the length before `PhaseAt` or `TimeAt` means anything.
 */
#include "engine/animation/animation_clip.h"

namespace quorvel {

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
  type.Field("time", &AnimationEvent::time);
  type.Field("call", &AnimationEvent::call);
  type.Field("argument", &AnimationEvent::argument);
}

// The stretch from 0.2 to 0.5 becomes 0.8 to 0.5, so its direction turns around too.
ClipProgress ClipProgress::Backwards() const {
  ClipProgress mirrored = *this;
  mirrored.before = 1 - before;
  mirrored.phase = 1 - phase;
  return mirrored;
}

void Coding<Keys<float>>::Read(Keys<float>& keys, const Json& json, Reader& reader) {
  // Cleared first, so that reading again replaces the keys instead of appending to them.
  keys = {};
  if (json.Items().empty()) throw Error("a curve needs a key");
  for (const Json& key : json.Items()) {
    reader.At(keys.values.size(), [&] {
      ReadKeyTime(key, 2, keys.times);
      keys.values.push_back(key.Items()[1].AsFloat());
    });
  }
}

Json Coding<Keys<float>>::Write(const Keys<float>& keys, Dialect) {
  Json json = Json::Array();
  for (size_t i = 0; i < keys.times.size(); ++i) json.Add(Json::Array({keys.times[i], keys.values[i]}));
  return json;
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Field("length", &AnimationClip::length);
  type.Field("loop", &AnimationClip::loop);
  type.Field("tracks", &AnimationClip::tracks);
  type.Field("curves", &AnimationClip::curves);
  type.Field("events", &AnimationClip::events);
}
QUORVEL_REGISTER(AnimationClip);

// The length can only grow: 1 with a last key at 1.5 becomes 1.5, while 2 stays 2. Field tracks
// need at least one key time here.
void AnimationClip::OnLoaded(const LoadInfo&) {
  for (const FieldTrack& track : tracks.all) length = std::max(length, track.times.back());
  for (const auto& [curve, keys] : curves) length = std::max(length, keys.End());
  for (const AnimationEvent& event : events) length = std::max(length, event.time);
  for (const BlendShapeTrack& track : blendShapes) length = std::max(length, track.weight.End());
  for (const BoneTrack& track : bones) {
    length = std::max({length, track.position.End(), track.rotation.End(), track.scale.End()});
  }
  // Written as a negation so that a length of NaN throws as well.
  if (!(length >= 0 && length < kInfinity)) throw Error("the clip \"{}\" has a length of {}", name, length);
  // Stable, so events at one time keep their given order.
  std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void AnimationClip::ShareKeyTimes() {
  keyTimes.clear();
  for (const BoneTrack& track : bones) {
    for (const std::vector<float>* times : {&track.position.times, &track.rotation.times, &track.scale.times}) {
      if (keyTimes.empty() && times->size() > 1) keyTimes = *times;
    }
  }
  for (BoneTrack& track : bones) {
    // Without the test for empty `keyTimes`, a track that has no keys would count as sharing them.
    track.positionShares = !keyTimes.empty() && track.position.times == keyTimes;
    track.rotationShares = !keyTimes.empty() && track.rotation.times == keyTimes;
    track.scaleShares = !keyTimes.empty() && track.scale.times == keyTimes;
  }
}

float AnimationClip::TimeAt(double phase) const {
  // At a length of 4, phase 2.25 gives 1 second when looping and 4 when not; phase -0.25 gives 3
  // and 0.
  return static_cast<float>((loop ? phase - std::floor(phase) : std::clamp(phase, 0.0, 1.0)) * length);
}

void AnimationClip::CollectEvents(const ClipProgress& progress, float weight, std::vector<FiredEvent>& fired) const {
  if (weight <= 0) return;
  for (const AnimationEvent& event : events) {
    // Measured from the event, in the direction of play.
    const double direction = progress.phase < progress.before ? -1 : 1;
    const double from = (progress.before - PhaseAt(event.time)) * direction;
    const double to = (progress.phase - PhaseAt(event.time)) * direction;
    // A loop passes the event when a whole number of cycles is reached: from 0.9 to 1.2 with the
    // event at 0.1 gives 0.8 and 1.1, so it fires.
    const bool passed = loop ? std::floor(from) < std::floor(to) : from < 0 && to >= 0;
    // An event exactly at `before` fires on the first stretch alone, as later on the previous
    // stretch has already ended on it. The pointer leads into `events`, which must not change
    // while `fired` is in use.
    if (passed || (progress.moves == 1 && from == 0)) fired.push_back({&event, weight});
  }
}

}  // namespace quorvel
