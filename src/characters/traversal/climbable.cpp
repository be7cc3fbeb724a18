/*
 * Brings a character onto a straight segment, moves it along and lets it off again. OnActivate
 * takes control, tweens the character to the nearest point of the path and plays the grab gesture.
 * OnUpdate reads the input and then does one of three things: leave, start JumpTo, or call Climb,
 * which may hand over to a neighbour at an end of the path. Two positions are kept apart
 * throughout, the character's origin and its point on the path; they differ by GetHandlesOffset,
 * so whoever turns one into the other has to add or subtract it.
 */
#include "characters/traversal/climbable.h"

#include "core/actions/tween.h"
#include "core/services/hooks.h"
#include "engine/animation/animator_controller.h"
#include "engine/input/input.h"

namespace quorvel {
namespace {

constexpr ParameterId ANIM_MOVE("Move");
constexpr ParameterId ANIM_MOVE_X("MoveX");
constexpr ParameterId ANIM_MOVE_Y("MoveY");

constexpr float kStateFadeIn = 0.3f;
constexpr float kStateFadeOut = 0.25f;
constexpr float kShortestEntry = 0.01f;  ///< Seconds.
/// How much of the input has to point that way, for a jump and for a move.
constexpr float kLeastReachAlignment = 0.4f;
constexpr float kLeastMoveAlignment = 0.5f;
constexpr float kAtEnd = 0.05f;  ///< Metres.

/// Where the character's hands follow `climbable`; its origin when there is none.
Vector3 PathPoint(const TraversalCharacter& traverser, const Climbable* climbable) {
  // On an unrotated climbable with an offsetUpward of -1, a character whose origin is at height 3
  // has its path point at height 4.
  return traverser.transform().Position() - (climbable ? climbable->GetHandlesOffset() : kZero);
}

void PlayGesture(const TraversalCharacter& traverser, Handle<AnimatorController> gesture, float speed,
                 const Vector3& direction) {
  // Without an animator there is no gesture, but the routines that call this keep their waits, so
  // the timing of a climb doesn't depend on it. Only x and y of the direction are passed on.
  if (!traverser.animator) return;
  traverser.animator->CrossFadeGesture(gesture, speed, {}, Climbable::TRANSITION_GRAB, Climbable::TRANSITION_GRAB,
                                       {{"X", direction.x}, {"Y", direction.y}});
}

}  // namespace

void ClimbClip::Describe(TypeBuilder<ClimbClip>& type) {
  type.Field("offsetUpward", &ClimbClip::offsetUpward)
      .Field("offsetForward", &ClimbClip::offsetForward)
      .Field("ignoreCollisions", &ClimbClip::ignoreCollisions)
      .Field("orientation", &ClimbClip::orientation)
      .Field("transition", &ClimbClip::transition)
      .Field("animatorController", &ClimbClip::animatorController)
      .Field("reachController", &ClimbClip::reachController)
      .Field("grabController", &ClimbClip::grabController)
      .Field("reachStartDelay", &ClimbClip::reachStartDelay)
      .Field("reachTransition", &ClimbClip::reachTransition)
      .Field("reachEndDelay", &ClimbClip::reachEndDelay)
      .Field("moveForwardSpeed", &ClimbClip::moveForwardSpeed)
      .Field("moveBackwardSpeed", &ClimbClip::moveBackwardSpeed)
      .Field("inputMovement", &ClimbClip::inputMovement)
      .Field("inputKeyDrop", &ClimbClip::inputKeyDrop)
      .Field("inputKeyTraverse", &ClimbClip::inputKeyTraverse)
      .Field("maxTraverseDistance", &ClimbClip::maxTraverseDistance);
}

void ClimbPath::Point::Describe(TypeBuilder<Point>& type) {
  type.Field("position", &Point::position).Field("angle", &Point::angle);
}

void ClimbPath::Describe(TypeBuilder<ClimbPath>& type) {
  type.Field("pointA", &ClimbPath::pointA).Field("pointB", &ClimbPath::pointB);
}

Quaternion ClimbPath::GetRotation(const Vector3& source, const Transform& owner) const {
  const Segment line = InWorld(owner);
  // The share of the way from A to B at which the nearest point lies, used to blend the two
  // angles: with 0 degrees at A and 90 at B, the middle gives 45. A segment of almost no length
  // would divide by zero, so it takes the middle.
  const float t = line.Length() > Segment::kLeastLength
                      ? Distance(line.NearestSegmentPoint(source), line.pointA) / line.Length()
                      : 0.5f;
  return owner.Rotation() * Lerp(AngleAxis(pointA.angle, kUp), AngleAxis(pointB.angle, kUp), t);
}

void Climbable::Describe(TypeBuilder<Climbable>& type) {
  type.Field("path", &Climbable::path)
      .Field("clip", &Climbable::clip)
      .Field("canDrop", &Climbable::canDrop)
      .Field("commuteToA", &Climbable::commuteToA)
      .Field("commuteToB", &Climbable::commuteToB)
      .Field("reachables", &Climbable::reachables);
}

Vector3 Climbable::GetHandlesOffset() const {
  return clip ? transform().TransformDirection({0, clip->offsetUpward, clip->offsetForward}) : kZero;
}

Vector3 Climbable::GetStartPoint(const TraversalCharacter& traverser, const Climbable* from) const {
  // Measured from where the hands are on the climbable being left, whose offset may differ from
  // this one's. The result lies on the path itself; callers that need the character's origin add
  // GetHandlesOffset.
  return path.InWorld(transform()).NearestSegmentPoint(PathPoint(traverser, from));
}

float Climbable::GetReachDuration(const TraversalCharacter& traverser, const Climbable* from) const {
  if (!clip) return 0;
  // JumpTo on the climbable being left adds this time to its own delays, to fit the reach gesture
  // to the whole jump.
  return clip->reachTransition.Get(PathPoint(traverser, from), GetStartPoint(traverser, from) + GetHandlesOffset());
}

Routine Climbable::OnActivate(Visit visit, Handle<Climbable> from) {
  // Tested before TakeControl, so a refused entry leaves the character as it was.
  if (!clip || visit->Locomotion().isBusy) co_return;
  TakeControl(*visit, clip->ignoreCollisions);
  // The visit can be over after TakeControl or after a wait, so it is tested again before the
  // character is used.
  if (!visit) co_return;
  visit->Suspend();
  if (visit->animator) visit->animator->SetState(clip->animatorController, {}, 1, kStateFadeIn, 1, kStateLayer);

  Transform& body = visit->transform();
  const Vector3 start = body.Position();
  const Quaternion startRotation = body.Rotation();
  const Vector3 target = GetStartPoint(*visit, from.Get()) + GetHandlesOffset();
  const Quaternion targetRotation = path.GetRotation(target, transform());
  const float duration = (from ? clip->reachTransition : clip->transition).Get(start, target);
  // An entry of 0.01 seconds or less ends here, with neither the tween nor the grab gesture.
  if (duration <= kShortestEntry) co_return;

  // The captures by reference hold because the coroutine's frame keeps these locals alive while it
  // waits for the tween. Start and target are fixed beforehand, so the blend doesn't feed on its
  // own results.
  const auto approach = [&](float progress) {
    body.SetPositionAndRotation(Lerp(start, target, progress), Slerp(startRotation, targetRotation, progress));
  };
  co_yield Tween(visit, duration, Time::Now, approach);
  if (!visit) co_return;

  if (!clip->grabController) co_return;
  const float effort = Progress(Distance(start, target), visit->Locomotion().characterController->height);
  PlayGesture(*visit, clip->grabController, 1, Normalized(target - start) * effort);
  // Stops waiting when the gesture has only its fade-out left: a longest clip of 0.6 seconds gives
  // a wait of 0.5.
  co_yield visit.For(clip->grabController->LongestClipLength() - TRANSITION_GRAB);
}

void Climbable::OnDeactivate(TraversalCharacter& traverser) {
  if (clip && clip->animatorController && traverser.animator)
    traverser.animator->ResetState(kStateFadeOut, kStateLayer);
  TraversableComponent::OnDeactivate(traverser);
}

void Climbable::OnUpdate(TraversalCharacter& traverser) {
  if (!clip) return;
  // Dropping comes first and ends the update, so the character isn't put back on the path in the
  // frame in which it leaves.
  if (canDrop && Input::GetKey(clip->inputKeyDrop)) return traverser.Leave();
  const Vector3 input = ReadInput();
  // If the key is held but nothing suitable is in reach, the character just goes on climbing.
  if (const auto reachable = Input::GetKey(clip->inputKeyTraverse) ? FindReachable(traverser, input) : nullptr) {
    // JumpTo clears this flag once its start delay is over.
    traverser.SetIsReaching();
    traverser.StartRoutine(JumpTo(Visit(traverser), reachable));
  } else {
    Climb(traverser, input);
  }
}

Vector3 Climbable::ReadInput() const {
  const Handle<HookCamera> camera = HookCamera::Instance();
  // Without a camera the input is zero: a directional climb stands still, while the automatic
  // modes keep moving because ChooseWay doesn't look at the input for them.
  if (!camera) return kZero;
  const Vector3 ahead = clip->orientation == ClimbClip::Orientation::Vertical ? kUp : kForward;
  // The result is in world axes, as are the path's direction and the leaps that it is compared
  // with.
  return camera->transform().TransformDirection(kRight * Input::GetAxisRaw("Horizontal") +
                                                ahead * Input::GetAxisRaw("Vertical"));
}

Handle<TraversableComponent> Climbable::FindReachable(const TraversalCharacter& traverser, const Vector3& input) const {
  Handle<TraversableComponent> best;
  float bestAlignment = kLeastReachAlignment;
  for (const Handle<TraversableComponent>& reachable : reachables) {
    if (!reachable || reachable == this || !reachable->IsActiveAndEnabled()) continue;
    const Vector3 leap = reachable->GetStartPoint(traverser, this) - PathPoint(traverser, this);
    const float alignment = Dot(input, Normalized(leap));
    // Keeps the candidate that lies best in the direction of the input. For an input of length 1,
    // a leap 60 degrees off scores 0.5 and one 30 degrees off about 0.87, so the second wins in
    // either order; one 80 degrees off scores 0.17 and is below the threshold, as is everything
    // when there is no input. An equal score is let through, which is how the later entry wins a
    // tie.
    if (alignment < bestAlignment || Length(leap) >= clip->maxTraverseDistance) continue;
    best = reachable;
    bestAlignment = alignment;
  }
  return best;
}

Routine Climbable::JumpTo(Visit visit, Handle<TraversableComponent> reachable) {
  const Transform& body = visit->transform();
  // A start delay of 0.2, a flight of 0.5 and an end delay of 0.1 seconds make 0.8, and so a
  // gesture speed of 0.95 / 0.8, about 1.19.
  const float duration = reachable->GetReachDuration(*visit, this) + clip->reachStartDelay + clip->reachEndDelay;
  // In the character's own axes, so that the gesture's X and Y mean its right and up whichever way
  // it faces.
  const Vector3 leap = body.InverseTransformDirection(reachable->GetStartPoint(*visit, this) - body.Position());
  if (duration > 0) PlayGesture(*visit, clip->reachController, 0.95f / duration, Normalized(leap));
  // Only the start delay is waited for here; the flight itself belongs to the entry of the next
  // traversable.
  co_yield visit.For(clip->reachStartDelay);
  if (!visit) co_return;
  visit->isReaching = false;
  // The target may have gone during the wait, so it is tested again. The flag is already cleared
  // by then, so the character isn't left reaching for nothing.
  if (reachable) visit->ChangeTo(reachable);
}

float Climbable::ChooseWay(const Vector3& input, const Vector3& direction) const {
  if (clip->inputMovement == ClimbClip::InputMode::AutomaticForward) return 1;
  if (clip->inputMovement == ClimbClip::InputMode::AutomaticBackward) return -1;
  const float alignment = Dot(input, direction);
  // With an input of length 1, the path has to lie less than 60 degrees from it, either way, for
  // the character to move.
  return std::abs(alignment) > kLeastMoveAlignment ? Sign(alignment) : 0;
}

void Climbable::Climb(TraversalCharacter& traverser, const Vector3& input) {
  const Segment line = path.InWorld(transform());
  const Vector3 direction = Normalized(line.pointB - line.pointA);
  const float way = ChooseWay(input, direction);

  // Progress is measured along the path, so a character that is off it (its entry was refused while it was busy)
  // moves beside it and stays between its ends.
  Vector3 point = PathPoint(traverser, this);
  const float along = Dot(point - line.pointA, direction);
  const float reached = std::clamp(along, 0.f, line.Length());
  // Shifts the point along the path only, keeping any sideways distance: on a path of 4 metres, a
  // point at 4.3 goes back by 0.3.
  point += direction * (reached - along);
  const float step = (way > 0 ? clip->moveForwardSpeed : clip->moveBackwardSpeed) * Time::Delta();
  const float remaining = way > 0 ? line.Length() - reached : way < 0 ? reached : 0;
  // The step is cut at the end of the path. At 3.97 of 4 metres with a step of 0.08, the character
  // moves 0.03; since the full step was longer than that, it then changes to commuteToB if there
  // is one, and otherwise stays at the end.
  point += direction * way * std::min(step, remaining);
  traverser.transform().SetPositionAndRotation(point + GetHandlesOffset(), path.GetRotation(point, transform()));
  // Within 5 centimetres of the end it is heading for, the character is animated as standing
  // although the input still pushes it on.
  Animate(traverser, remaining < kAtEnd ? 0 : way, input);

  const Handle<TraversableComponent> next = way > 0 ? commuteToB : commuteToA;
  // Comes last, so the character is already placed and animated when the neighbour takes over.
  if (way != 0 && step > remaining && next) traverser.ChangeTo(next);
}

void Climbable::Animate(TraversalCharacter& traverser, float way, const Vector3& input) const {
  // Only a character that stands still shows which way the input pulls it; while it moves, this is
  // zero. A horizontal path uses the forward part of the pull in place of the upward one.
  const Vector3 strain = way == 0 ? traverser.transform().InverseTransformDirection(input) : kZero;
  const bool upright = clip->orientation == ClimbClip::Orientation::Vertical;
  traverser.animationMovementTarget = way;
  traverser.animationMovementDirectionTarget = {strain.x, upright ? strain.y : strain.z};

  const Handle<Animator> animator = traverser.animator ? traverser.animator->animator : nullptr;
  if (!animator) return;
  animator->SetFloat(ANIM_MOVE, traverser.animationMovement);
  animator->SetFloat(ANIM_MOVE_X, traverser.animationMovementDirection.x);
  animator->SetFloat(ANIM_MOVE_Y, traverser.animationMovementDirection.y);
}

QUORVEL_REGISTER(ClimbClip);
QUORVEL_REGISTER(Climbable);

}  // namespace quorvel
