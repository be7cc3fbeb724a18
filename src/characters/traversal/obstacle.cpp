/*
 * Carries a character over an obstacle along steps that ObstaclePath works out once, at the start
 * of the run. OnActivate takes control, starts the animation and the turn, waits for delayIn, then
 * places the character frame by frame from step to step, and at the end pushes it out and hands
 * over to what the last step names. Turn runs as a routine of its own beside this; it sets only
 * the rotation and Place only the position, so they don't overwrite each other.
 */
#include "characters/traversal/obstacle.h"

#include "characters/character/player_character.h"
#include "characters/traversal/climbable.h"
#include "core/actions/tween.h"
#include "core/services/hooks.h"
#include "engine/animation/animation_clip.h"

namespace quorvel {
namespace {

// The direction is taken by value because the routine goes on after the call that started it, when
// a reference could have lost its object.
Routine Turn(Visit visit, Vector3 direction, float duration) {
  // A direction that is zero or points straight up or down has no level part to look along, so the
  // character keeps its rotation.
  if (Normalized(Flat(direction)) == kZero) co_return;
  const Quaternion start = visit->transform().Rotation(), end = LookRotation(Flat(direction));
  const auto turn = [&](float progress) { visit->transform().SetRotation(Slerp(start, end, progress)); };
  co_yield Tween(visit, duration, Time::Now, turn);
}

}  // namespace

void ObstacleClip::Describe(TypeBuilder<ObstacleClip>& type) {
  type.Field("rotationMode", &ObstacleClip::rotationMode)
      .Field("rotationDuration", &ObstacleClip::rotationDuration)
      .Field("ignoreCollisions", &ObstacleClip::ignoreCollisions)
      .Field("animation", &ObstacleClip::animation)
      .Field("animationClip", &ObstacleClip::animationClip)
      .Field("characterState", &ObstacleClip::characterState)
      .Field("handlesOffsetUpward", &ObstacleClip::handlesOffsetUpward)
      .Field("handlesOffsetForward", &ObstacleClip::handlesOffsetForward)
      .Field("curveOffsetX", &ObstacleClip::curveOffsetX)
      .Field("curveOffsetY", &ObstacleClip::curveOffsetY)
      .Field("curveOffsetZ", &ObstacleClip::curveOffsetZ)
      .Field("transitionIn", &ObstacleClip::transitionIn)
      .Field("transitionOut", &ObstacleClip::transitionOut)
      .Field("exitSpeed", &ObstacleClip::exitSpeed);
}

Vector3 ObstacleClip::GetDirection(const Transform& traverser, const ObstacleStep& edge) const {
  // Keeps its slope, as the destination may be higher or lower; Turn and PushOut flatten it
  // themselves.
  if (rotationMode == RotationMode::TowardsDestination) return Normalized(edge.position - traverser.Position());
  if (rotationMode == RotationMode::TowardsEdgeDirection) return AngleAxis(edge.angle, kUp) * kForward;
  return traverser.Forward();
}

Vector3 ObstacleClip::GetExitVelocity(const TraversalCharacter& traverser) const {
  // Walking counts as half the run speed: a runSpeed of 4 gives an exit of 2.
  const float share = exitSpeed == ExitSpeed::RunSpeed ? 1 : exitSpeed == ExitSpeed::WalkSpeed ? 0.5f : 0;
  return traverser.transform().Forward() * traverser.Locomotion().runSpeed * share;
}

void Obstacle::Describe(TypeBuilder<Obstacle>& type) {
  type.Field("delayIn", &Obstacle::delayIn)
      .Field("obstaclePath", &Obstacle::obstaclePath)
      .Field("clip", &Obstacle::clip);
}

Vector3 Obstacle::GetHandlesOffset() const {
  return clip ? transform().TransformDirection({0, clip->handlesOffsetUpward, clip->handlesOffsetForward}) : kZero;
}

Vector3 Obstacle::GetStartPoint(const TraversalCharacter& traverser, const Climbable*) const {
  const std::vector<ObstacleStep> steps = obstaclePath.GetPathSteps(traverser.transform(), *this);
  return steps[steps.size() > 1 ? 1 : 0].position;
}

float Obstacle::GetReachDuration(const TraversalCharacter& traverser, const Climbable*) const {
  // GetDuration counts only moves and rests, so the delay before them is added here.
  return ObstaclePath::GetDuration(obstaclePath.GetPathSteps(traverser.transform(), *this)) + delayIn;
}

Routine Obstacle::OnActivate(Visit visit, Handle<Climbable>) {
  if (!clip || visit->Locomotion().isBusy) co_return;
  TakeControl(*visit, clip->ignoreCollisions);
  if (!visit) co_return;

  Transform& body = visit->transform();
  std::vector<ObstacleStep> steps = obstaclePath.GetPathSteps(body, *this);
  const float total = ObstaclePath::GetDuration(steps);
  StartAnimation(*visit, total);
  EventStart.Raise(*visit, steps);
  // Listeners of EventStart run inside Raise and may have ended the visit.
  if (!visit) co_return;
  // Worked out before the character moves and kept for PushOut. At the end of the run the
  // character is at its destination, and the way towards it would come out as about zero.
  const Vector3 direction = clip->GetDirection(body, steps.back());
  // The turn never outlasts the path: with 0.1 seconds of path and a rotationDuration of 0.25, it
  // takes 0.1.
  visit->StartRoutine(Turn(visit, direction, std::min(total, clip->rotationDuration)));

  if (delayIn > 0) co_yield visit.For(delayIn);
  if (!visit) co_return;
  visit->Suspend();
  // The character is suspended only after the delay and may have moved during it. Without the new
  // start it would jump back to where it was when the steps were made.
  steps[0].position = body.Position();

  for (size_t i = 1; i < steps.size(); ++i) {
    const float duration = steps[i].transition.Get(steps[i - 1].position, steps[i].position);
    const float startTime = Time::Now();
    while (true) {
      const float elapsed = Time::Now() - startTime;
      // Placing comes before the test for the end, so even a step without duration is placed once.
      // During a rest the character is placed anew in each frame: a move of 0.25 and a rest of 0.5
      // seconds end at the first frame at or after 0.75. A negative rest counts as none and can't
      // cut the move short.
      Place(body, steps[i - 1].position, steps[i], Progress(elapsed, duration));
      if (elapsed >= duration + std::max(steps[i].restDuration, 0.f)) break;
      co_yield kNextFrame;
      if (!visit) co_return;
    }
  }

  PushOut(*visit, direction);
  // A path that hands over to its own obstacle just ends.
  const Handle<TraversableComponent> next = steps.back().commuteTo == this ? nullptr : steps.back().commuteTo;
  co_yield visit->SetActive(next);
}

void Obstacle::StartAnimation(const TraversalCharacter& traverser, float duration) const {
  if (!traverser.animator) return;
  // A delay of 0.1, a path of 0.7 and a transitionOut of 0.2 seconds span 1 second, so a clip of
  // 1.5 seconds plays at speed 1.5. A character state isn't stretched but plays at speed 1.
  const float span = delayIn + duration + clip->transitionOut;
  if (clip->animation == ObstacleClip::Animation::CharacterState) {
    traverser.animator->SetState(clip->characterState, {}, 1, clip->transitionIn, 1, kStateLayer);
  } else if (clip->animationClip && span > 0) {
    traverser.animator->CrossFadeGesture(clip->animationClip, clip->animationClip->length / span, {},
                                         clip->transitionIn, clip->transitionOut);
  }
}

void Obstacle::Place(Transform& body, const Vector3& from, const ObstacleStep& to, float progress) const {
  const Vector3 offset(clip->curveOffsetX.Evaluate(progress), clip->curveOffsetY.Evaluate(progress),
                       clip->curveOffsetZ.Evaluate(progress));
  // Easing shapes only the way between the steps; the curves follow plain progress and are added
  // on top. As the next step starts from the bare position, a curve whose value at 1 differs from
  // its value at 0 makes the character jump between steps.
  body.SetPosition(Lerp(from, to.position, Easing::GetEase(to.easing, 0, 1, progress)) +
                   transform().TransformDirection(offset));
}

void Obstacle::PushOut(TraversalCharacter& traverser, const Vector3& direction) const {
  const Handle<PlayerCharacter> player = traverser.character.As<PlayerCharacter>();
  if (!player || direction == kZero) return;
  // Only the part of the exit velocity that points along the run counts: at a speed of 4, a
  // character facing 60 degrees away from a level direction is pushed at 2.
  const Vector3 push = Normalized(Flat(direction)) * Length(Project(clip->GetExitVelocity(traverser), direction));
  const float cameraYaw = HookCamera::Instance() ? HookCamera::Instance()->transform().EulerAngles().y : 0;
  // ForceDirection gets the push with the camera's yaw taken out, SetDirectionalDirection gets it
  // in world axes and no longer than 1.
  player->ForceDirection(AngleAxis(-cameraYaw, kUp) * push);
  traverser.Locomotion().SetDirectionalDirection(ClampLength(push, 1));
}

void Obstacle::OnDeactivate(TraversalCharacter& traverser) {
  // Only this mode put a state on the layer; a gesture got its fade-out when it was started.
  if (clip && clip->animation == ObstacleClip::Animation::CharacterState && clip->characterState &&
      traverser.animator) {
    traverser.animator->ResetState(clip->transitionOut, kStateLayer);
  }
  TraversableComponent::OnDeactivate(traverser);
  // Raised after the base has finished, and from here so that it doesn't depend on the path having
  // been run to its end.
  EventComplete.Raise(traverser, {});
}

QUORVEL_REGISTER(ObstacleClip);
QUORVEL_REGISTER(Obstacle);

}  // namespace quorvel
