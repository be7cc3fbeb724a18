/*
 * Turns each enabled constraint's object toward its sources once per `Constraints` phase. Enabling
 * and disabling put the component into and out of a per-run list, and the frame hook calls `Apply`
 * on what the list holds. `Apply` starts from the rotation kept in `Awake`, not from last frame's
 * result.
 */
#include "engine/animation/look_at_constraint.h"

#include "engine/animation/running_list.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

PerRun<RunningList<LookAtConstraint>> constraints;

const FrameHook apply(FramePhase::Constraints,
                      [] { constraints->ForEach([](LookAtConstraint& constraint) { constraint.Apply(); }); });

}  // namespace

void ConstraintSource::Describe(TypeBuilder<ConstraintSource>& type) {
  type.Field("sourceTransform", &ConstraintSource::sourceTransform);
  type.Field("weight", &ConstraintSource::weight);
}

void LookAtConstraint::Describe(TypeBuilder<LookAtConstraint>& type) {
  type.Field("sources", &LookAtConstraint::sources);
  type.Field("weight", &LookAtConstraint::weight);
  type.Field("constraintActive", &LookAtConstraint::constraintActive);
  type.Field("rotationOffset", &LookAtConstraint::rotationOffset);
}
QUORVEL_REGISTER(LookAtConstraint);

void LookAtConstraint::OnEnable() { constraints->Add(*this); }
void LookAtConstraint::OnDisable() { constraints->Remove(*this); }

void LookAtConstraint::Apply() {
  if (!constraintActive) return;
  Transform& own = transform();
  Vector3 direction;
  for (const ConstraintSource& source : sources) {
    // The sum is not divided by the weights, as only its direction counts: offsets (2, 0, 0) and
    // (0, 0, 2) give (2, 0, 2), halfway between.
    if (source.sourceTransform) direction += (source.sourceTransform->Position() - own.Position()) * source.weight;
  }
  if (Approximately(direction, kZero)) return;
  // Taken from `rest_` each frame, so that a partial weight does not creep toward the target.
  const Quaternion rest = own.Parent() ? own.Parent()->Rotation() * rest_ : rest_;
  own.SetRotation(Slerp(rest, LookRotation(direction) * rotationOffset, weight));
}

}  // namespace quorvel
