#pragma once

#include <memory>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/game_object.h"

namespace quorvel {

/// What one clip does while one director plays it.
class PlayableBehaviour {
public:
  virtual ~PlayableBehaviour() = default;

  /// The play head has entered the clip.
  virtual void OnBehaviourPlay() {}
  /// Each frame inside the clip. `binding` is of the track's `BindingKind`, or empty.
  virtual void ProcessFrame(Handle<Object> binding) = 0;
};

/// Makes a clip's behaviour.
class PlayableAsset : public Asset {
public:
  /// `owner` is the director's object.
  virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(GameObject& owner) const = 0;

protected:
  PlayableAsset() = default;
};

/// May be written as its start alone.
struct TimelineClip {
  float start = 0;     ///< Seconds.
  float duration = 1;  ///< Seconds.
  std::string displayName;
  Handle<PlayableAsset> asset;

  static void Describe(TypeBuilder<TimelineClip>& type);
};

/// A row of clips that act on one bound object.
class TrackAsset : public Asset {
public:
  std::vector<TimelineClip> clips;

  static void Describe(TypeBuilder<TrackAsset>& type);
  void OnLoaded(const LoadInfo&) override;

  /// The component that a bound scene object stands for.
  virtual Kind& BindingKind() const = 0;

protected:
  TrackAsset() = default;

  /// Gives a clip that was written without an `asset` the track's own kind of asset, and a name.
  virtual void OnCreateClip(TimelineClip& clip) = 0;
};

class TimelineAsset final : public Asset {
public:
  std::vector<Handle<TrackAsset>> tracks;

  static void Describe(TypeBuilder<TimelineAsset>& type);

  /// Seconds to the end of its last clip.
  float Duration() const;
};

}  // namespace quorvel
