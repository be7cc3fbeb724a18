/*
 * Two list actions that show a text for a set time, one in the shared panel and one in a bubble on
 * a target. Both take their text, color, clip and time from a common base and yield to its
 * coroutine, which plays the voice and does the waiting. What each adds is how its text appears
 * and, for the panel, how it is hidden afterwards.
 */
#include "core/actions/action.h"
#include "core/localization/loc_string.h"
#include "core/messages/floating_message_manager.h"
#include "core/messages/simple_message_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/database_general.h"
#include "core/variables/targets.h"

namespace quorvel {

/// Shows a text, and speaks it if it has a clip, while the list waits.
class MessageAction : public StoppableAction {
public:
  Handle<AudioClip> audioClip;
  LocString message;
  Color color = kWhite;
  float time = 2;  ///< Seconds.

  static void Describe(TypeBuilder<MessageAction>& type) {
    type.Field("audioClip", &MessageAction::audioClip);
    type.Field("message", &MessageAction::message);
    type.Field("color", &MessageAction::color);
    type.Field("time", &MessageAction::time);
  }

protected:
  MessageAction() = default;

  // Clears a stop left over from an earlier run, which would otherwise still stand when this wait
  // begins. The voice is stopped as soon as the wait is over, so a clip longer than `time` is cut
  // off.
  Routine SpeakAndWait() {
    forceStop = false;
    if (audioClip) AudioManager::Instance()->PlayVoice(audioClip, 0, 1, DatabaseGeneral::Load()->voiceAudioMixer);
    co_yield WaitUnlessStopped(time);
    if (audioClip) AudioManager::Instance()->StopVoice(audioClip, 0);
  }
};
QUORVEL_REGISTER(MessageAction);

class ActionSimpleMessageShow final : public MessageAction {
public:
  Routine Execute(ActionContext) override {
    // Kept as a handle across the wait and tested again after it, since the panel can go with its
    // scene while the action is still running.
    const Handle<SimpleMessageManager> panel = SimpleMessageManager::Instance();
    if (panel) panel->ShowText(message.GetText(), color);
    co_yield SpeakAndWait();
    if (panel) panel->HideText();
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionSimpleMessageShow);

/// The bubble ends on its own timer, in real time, whatever becomes of the action.
class ActionFloatingMessage final : public MessageAction {
public:
  TargetGameObject target;
  Vector3 offset{0, 2, 0};

  static void Describe(TypeBuilder<ActionFloatingMessage>& type) {
    type.Field("target", &ActionFloatingMessage::target);
    type.Field("offset", &ActionFloatingMessage::offset);
  }

  Routine Execute(ActionContext context) override {
    // With no target there is no bubble, no voice and no wait: the action finishes at once.
    if (const Handle<Transform> speaker = target.GetTransform(context.target)) {
      FloatingMessageManager::Show(message.GetText(), color, *speaker, offset, time);
      co_yield SpeakAndWait();
    }
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionFloatingMessage);

}  // namespace quorvel
