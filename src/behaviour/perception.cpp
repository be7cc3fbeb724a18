/*
 * Decides what a `Perception` sees and tells listeners when that changes. Each physics step
 * `RefreshTrackers` takes the middle of every tracked object, tests it by distance, angle and ray
 * in `CheckCanSee`, and passes the result to `SetState`, which raises the event. `CanSee` reads
 * that stored result, or makes the same test on the spot for an object without a tracker.
 */
#include "behaviour/perception.h"

#include "characters/animation/character_animator.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace quorvel {
namespace {

Vector3 MiddleOf(const GameObject& object) {
  const Handle<CharacterController> controller = object.GetComponent<CharacterController>();
  return object.transform().Position() + (controller ? controller->center : kZero);
}

}  // namespace

Tracker::Tracker(GameObject& target) : reference(target) { UpdateMemory(); }

void Tracker::UpdateMemory() {
  if (reference) memorizedPosition_ = MiddleOf(*reference);
}

void Tracker::SetState(bool state) {
  // Only a change is raised. A new tracker starts as not seeing, so a target that is out of sight
  // from the start raises nothing.
  if (state != state_) eventSense.Raise(state, reference);
  state_ = state;
}

void PerceptronSight::FindEyes() {
  const Handle<CharacterAnimator> character = perception_.GetComponent<CharacterAnimator>();
  eyes_ = character && character->animator ? character->animator->GetBoneTransform(HumanBodyBones::Head) : nullptr;
}

Tracker* PerceptronSight::TrackerOf(const GameObject& target) const {
  for (const auto& tracker : trackers_) {
    if (tracker && tracker->reference == &target) return tracker.get();
  }
  return nullptr;
}

bool PerceptronSight::CanSee(Handle<GameObject> target) const {
  if (!target) return false;
  const Tracker* tracker = TrackerOf(*target);
  return tracker ? tracker->GetState() : CheckCanSee(*target, MiddleOf(*target));
}

bool PerceptronSight::CheckCanSee(const GameObject& target, const Vector3& point) const {
  const Vector3 origin = (eyes_ ? *eyes_ : perception_.transform()).Position();
  const Vector3 direction = point - origin;
  if (Length(direction) > perception_.visionDistance) return false;
  // The angle is measured from the axis to one side, hence the half: 114 degrees allow 57 either
  // way.
  if (Angle(perception_.transform().Forward(), direction) > perception_.fieldOfView / 2) return false;
  const auto hit = Physics::Raycast({origin, direction}, perception_.visionDistance,
                                    {perception_.sightLayerMask, QueryTriggerInteraction::Ignore});
  return hit && &hit->collider->gameObject() == &target;
}

Tracker& PerceptronSight::StartListenPerceptron(GameObject& target) {
  Tracker* tracker = TrackerOf(target);
  // Trackers live on the heap, so the reference stays good when the vector grows.
  return tracker ? *tracker : *trackers_.emplace_back(std::make_shared<Tracker>(target));
}

void PerceptronSight::StopListenPerceptron(const GameObject& target, const Object& listener) {
  if (Tracker* tracker = TrackerOf(target)) tracker->eventSense.Forget(listener);
}

void PerceptronSight::StopTracking(const GameObject& target) {
  for (auto& tracker : trackers_) {
    if (tracker && tracker->reference == &target && !tracker->eventSense.HasListeners()) tracker.reset();
  }
}

void PerceptronSight::RefreshTrackers() {
  if (!eyes_) FindEyes();  // A character's model may have been changed.
  // Callbacks may add or remove trackers during this walk. The index and the fixed count survive a
  // growing vector, with new trackers left for the next step, and the copied pointer keeps the
  // current one alive if its slot is reset.
  for (size_t i = 0, count = trackers_.size(); i < count; ++i) {
    const std::shared_ptr<Tracker> tracker = trackers_[i];
    if (!tracker || !tracker->reference) continue;
    tracker->UpdateMemory();
    tracker->SetState(CheckCanSee(*tracker->reference, tracker->GetPosition()));
  }
  // Targets that were destroyed: the slot is emptied before the last event goes out, so a callback
  // no longer finds that tracker. The gaps are closed only once no callback can run.
  for (size_t i = trackers_.size(); i-- > 0;) {
    if (trackers_[i] && !trackers_[i]->reference) std::exchange(trackers_[i], nullptr)->SetState(false);
  }
  std::erase(trackers_, nullptr);
}

void Perception::Describe(TypeBuilder<Perception>& type) {
  type.Field("fieldOfView", &Perception::fieldOfView);
  type.Field("visionDistance", &Perception::visionDistance);
  type.Field("sightLayerMask", &Perception::sightLayerMask);
}
QUORVEL_REGISTER(Perception);

}  // namespace quorvel
