#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/timeline/timeline_asset.h"

namespace quorvel {

/// What happens at a timeline's end: it stays in its last clips, starts over, or stops.
enum class DirectorWrapMode { Hold, Loop, None };

/// Plays a timeline on game time. A clip that a frame steps right over is still entered and processed once.
class PlayableDirector final : public Component {
public:
  Handle<TimelineAsset> playableAsset;
  std::map<std::string, Handle<GameObject>> bindings;  ///< By the track's name.
  bool playOnAwake = true;
  DirectorWrapMode wrapMode = DirectorWrapMode::None;

  static void Describe(TypeBuilder<PlayableDirector>& type);
  void OnLoaded(const LoadInfo&) override;

  /// Goes on from where it was paused, or starts from the beginning.
  void Play();
  void Pause() { playing_ = false; }
  /// Also rewinds.
  void Stop();
  /// Moves the play head past whatever lies between. A clip that it lands in is entered anew.
  void SetTime(float seconds);

  float GetTime() const { return static_cast<float>(time_); }
  bool IsPlaying() const { return playing_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Stop(); }

private:
  struct LiveClip {
    Handle<TrackAsset> track;
    float start, end;
    std::shared_ptr<PlayableBehaviour> behaviour;
    bool entered = false;
  };

  Handle<Object> BindingOf(const TrackAsset& track) const;
  /// Plays the clips between two times. False when one of them has moved the play head.
  bool Sweep(double from, double to, bool holding);

  std::vector<LiveClip> clips_;
  Handle<TimelineAsset> built_;
  double time_ = 0;
  int jumps_ = 0;
  bool playing_ = false;
};

}  // namespace quorvel
