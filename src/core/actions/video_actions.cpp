/*
 * Passes the chosen option on to a video player as the matching call, and does nothing when the
 * handle is empty.
 */
#include "core/actions/action.h"
#include "engine/video/video_player.h"

namespace quorvel {

/// Plays, pauses or stops a video.
class ActionVideoPlay final : public InstantAction {
public:
  enum class Option { Play, Pause, Stop };

  Handle<VideoPlayer> videoPlayer;
  Option option = Option::Play;

  static void Describe(TypeBuilder<ActionVideoPlay>& type) {
    type.Field("videoPlayer", &ActionVideoPlay::videoPlayer).Field("option", &ActionVideoPlay::option);
  }

  void Perform(Handle<GameObject>) override {
    if (!videoPlayer) return;
    // There is no default case, so a new option needs a case of its own here to have an effect.
    switch (option) {
      case Option::Play: return videoPlayer->Play();
      case Option::Pause: return videoPlayer->Pause();
      case Option::Stop: return videoPlayer->Stop();
    }
  }
};
QUORVEL_REGISTER(ActionVideoPlay);

}  // namespace quorvel
