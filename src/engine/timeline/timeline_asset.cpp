/*
 * Describes timelines, tracks and clips to the loader, checks the clips when their track has
 * loaded, and derives a timeline's length from them.
 */
#include "engine/timeline/timeline_asset.h"

namespace quorvel {

QUORVEL_REGISTER(PlayableAsset);

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
  type.Field("start", &TimelineClip::start);
  type.Field("duration", &TimelineClip::duration);
  type.Field("displayName", &TimelineClip::displayName);
  type.Field("asset", &TimelineClip::asset);
  type.ShortForm([](TimelineClip& clip, const Json& json, Reader&) {
    // A plain 2.5 gives a clip that starts at 2.5 and keeps the default duration of 1. Other JSON
    // is left alone and answered with false.
    if (json.IsNumber()) clip.start = json.AsFloat();
    return json.IsNumber();
  });
}

void TrackAsset::Describe(TypeBuilder<TrackAsset>& type) { type.Field("clips", &TrackAsset::clips); }
QUORVEL_REGISTER(TrackAsset);

void TrackAsset::OnLoaded(const LoadInfo&) {
  for (TimelineClip& clip : clips) {
    // The negated form also refuses not-a-number, for which every comparison is false.
    if (!(clip.start >= 0 && clip.duration >= 0)) throw Error("a clip's start and duration cannot be negative");
    if (!clip.asset) OnCreateClip(clip);
  }
}

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type) { type.Field("tracks", &TimelineAsset::tracks); }
QUORVEL_REGISTER(TimelineAsset);

float TimelineAsset::Duration() const {
  // The latest end counts, not the last clip in the list: 0 to 3 and 1 to 2 give 3. Without clips
  // the result is 0.
  float end = 0;
  for (const Handle<TrackAsset>& track : tracks) {
    for (const TimelineClip& clip : track->clips) end = std::max(end, clip.start + clip.duration);
  }
  return end;
}

}  // namespace quorvel
