/*
 * Works out a direction, asks the character to dash that way, and plays a gesture to suit. WayOf
 * turns the chosen mode into a vector, which Perform normalises and uses twice, for the dash and
 * for ClipFor. The gesture comes last because the character may refuse the dash. Impulse and
 * duration are evaluated against the invoker on each run.
 */
#include "characters/animation/character_animator.h"
#include "characters/character/target_character.h"
#include "core/actions/action.h"
#include "core/variables/properties.h"
#include "engine/animation/animation_clip.h"

namespace quorvel {

/// Throws a character along a direction, with the clip for the side of its body that leads.
class ActionCharacterDash final : public InstantAction {
public:
  enum class Direction {
    CharacterMovement3D,
    TowardsTarget,
    TowardsPosition,
    MovementSidescrollXY,
    MovementSidescrollZY
  };

  TargetCharacter character{CharacterTarget::Player};
  Direction direction = Direction::CharacterMovement3D;
  TargetGameObject target;
  TargetPosition position;
  NumberProperty impulse = 5;   ///< About the metres that it covers.
  NumberProperty duration = 0;  ///< Seconds at full speed before the drag sets in.
  float drag = 10;
  Handle<AnimationClip> dashClipForward, dashClipBackward, dashClipRight, dashClipLeft;

  static void Describe(TypeBuilder<ActionCharacterDash>& type) {
    type.Field("character", &ActionCharacterDash::character)
        .Field("direction", &ActionCharacterDash::direction)
        .Field("target", &ActionCharacterDash::target)
        .Field("position", &ActionCharacterDash::position)
        .Field("impulse", &ActionCharacterDash::impulse)
        .Field("duration", &ActionCharacterDash::duration)
        .Field("drag", &ActionCharacterDash::drag)
        .Field("dashClipForward", &ActionCharacterDash::dashClipForward)
        .Field("dashClipBackward", &ActionCharacterDash::dashClipBackward)
        .Field("dashClipRight", &ActionCharacterDash::dashClipRight)
        .Field("dashClipLeft", &ActionCharacterDash::dashClipLeft);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<Character> found = character.GetCharacter(invoker);
    if (!found) return;
    const Vector3 way = Normalized(WayOf(*found, invoker));
    // Refused while the locomotion is busy; playing the clip anyway would show a dash that does
    // not happen.
    if (!found->Dash(way, impulse.GetValue(invoker), duration.GetValue(invoker), drag)) return;
    const Handle<AnimationClip> clip = ClipFor(*found, way);
    // The clips are optional: an empty one leaves just the dash that the character has already
    // asked of its animator.
    if (clip && found->animator) found->animator->CrossFadeGesture(clip, 1, {}, kFadeIn, kFadeOut);
  }

private:
  static constexpr float kFadeIn = 0.05f, kFadeOut = 0.5f;

  Vector3 WayOf(const Character& dasher, Handle<GameObject> invoker) const {
    const Vector3 movement = dasher.characterLocomotion.GetMovementDirection();
    const Vector3 from = dasher.transform().Position();
    switch (direction) {
      case Direction::CharacterMovement3D: return movement;
      // The mask drops the axis that leads out of the side-scrolling plane: (1, 0, 2) becomes (1,
      // 0, 0).
      case Direction::MovementSidescrollXY: return movement * Vector3(1, 1, 0);
      case Direction::MovementSidescrollZY: return movement * Vector3(0, 1, 1);
      case Direction::TowardsPosition: return Flat(position.GetPosition(invoker) - from);
      case Direction::TowardsTarget:
        // If no target is found, this falls out of the switch to a zero direction.
        if (const Handle<Transform> goal = target.GetTransform(invoker)) return Flat(goal->Position() - from);
    }
    return kZero;
  }

  Handle<AnimationClip> ClipFor(const Character& dasher, const Vector3& way) const {
    constexpr float kRounding = 0.01f;  // An exact diagonal counts as forward or backward.
    // Positive when the way lies to the left of where the character faces.
    const float left = SignedAngle(way, Flat(dasher.transform().Forward()), kUp);
    // A way 30 degrees off takes the forward clip and one 150 degrees off the backward clip, while
    // 90 to the right gives -90 and the right one. The tolerance matters because a diagonal can
    // come out a hair over 45.
    if (std::abs(left) <= 45 + kRounding) return dashClipForward;
    if (std::abs(left) >= 135 - kRounding) return dashClipBackward;
    return left > 0 ? dashClipLeft : dashClipRight;
  }
};
QUORVEL_REGISTER(ActionCharacterDash);

}  // namespace quorvel
