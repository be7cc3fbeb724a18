/*
 * Drives the enabled animators once a frame, in the Animation phase. Each advances one root, its
 * graph if set and otherwise a playable built from its controller, then samples a pose from it and
 * writes that to the rig. Events gathered while advancing are raised after that, and a humanoid
 * gets its IK pass last, on top of the posed bones.
 */
#include "engine/animation/animator.h"

#include "engine/animation/controller_playable.h"
#include "engine/animation/rig.h"
#include "engine/animation/running_list.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

/// More than a frame is likely to have, so that the list need not grow in one.
constexpr size_t kUsualEvents = 8;

PerRun<RunningList<Animator>> animators;

const FrameHook evaluate(FramePhase::Animation, [] {
  animators->ForEach([](Animator& animator) {
    const bool unscaled = animator.updateMode == AnimatorUpdateMode::UnscaledTime;
    animator.Evaluate((unscaled ? Time::RealDelta() : Time::Delta()) * animator.speed);
  });
});

}  // namespace

// Defined here because the header only declares Rig and ControllerPlayable, and destroying a
// unique_ptr needs the whole type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Field("controller", &Animator::controller);
  type.Field("avatar", &Animator::avatar);
  type.Field("speed", &Animator::speed);
  type.Field("updateMode", &Animator::updateMode);
  type.Reading("state", [](Animator& animator) { return std::string(animator.CurrentState()); });
  type.Operation("Play", &Animator::Play);
  type.Operation("SetTrigger", &Animator::SetNamedTrigger);
}
QUORVEL_REGISTER(Animator);

void Animator::Awake() {
  GetRig();
  events_.reserve(kUsualEvents);
}

void Animator::OnEnable() { animators->Add(*this); }

void Animator::OnDisable() {
  animators->Remove(*this);
  // Still active means that only the component was switched off: triggers and states are kept, and
  // playing goes on from there when it is enabled again.
  if (gameObject().ActiveInHierarchy()) return;
  parameters_.ClearTriggers();
  if (own_) own_->Restart();
}

Rig& Animator::GetRig() const {
  // Built on first use, as const getters such as IsHuman may ask before Awake does.
  if (!rig_) rig_ = std::make_unique<Rig>(transform(), avatar.Get(), parameters_);
  return *rig_;
}

ControllerPlayable* Animator::OwnPlayable() {
  if (!controller) return nullptr;
  // A changed controller gets a new playable, which loses the old one's states but not the
  // parameters. Callers may use `own_` directly once this has returned non-null.
  if (controller != playing_) {
    own_ = std::make_unique<ControllerPlayable>(*controller);
    playing_ = controller;
  }
  return own_.get();
}

bool Animator::HasParameter(ParameterId id) const { return controller && controller->FindParameter(id) >= 0; }

void Animator::Play(const std::string& state) {
  // This reaches the controller's own playable even while a graph is set, though Evaluate then
  // plays the graph.
  ControllerPlayable* playable = OwnPlayable();
  if (!playable || !playable->Play(state)) LogWarning(*this, "the animator has no state \"{}\"", state);
}

std::string_view Animator::CurrentState(int layer) { return OwnPlayable() ? own_->CurrentState(layer) : ""; }

bool Animator::IsInTransition(int layer) { return OwnPlayable() && own_->IsInTransition(layer); }

void Animator::SetLayerWeight(int layer, float weight) {
  if (OwnPlayable()) own_->SetLayerWeight(layer, weight);
  if (graph_) graph_->SetLayerWeight(layer, weight);
}

bool Animator::IsHuman() const { return GetRig().GetSkeleton().IsHuman(); }

Handle<Transform> Animator::GetBoneTransform(HumanBodyBones bone) const {
  return GetRig().GetSkeleton()[bone].transform;
}

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  const std::optional<Vector3>& set = goals_.limbs[static_cast<int>(goal)].position;
  return set ? *set : LimbEndPosition(GetRig().GetSkeleton(), goal);
}

Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
  const std::optional<Quaternion>& set = goals_.limbs[static_cast<int>(goal)].rotation;
  return set ? *set : LimbEndRotation(GetRig().GetSkeleton(), goal);
}

void Animator::Evaluate(float deltaTime) {
  Playable* root = graph_ ? graph_.get() : OwnPlayable();
  if (!root) return;
  Rig& rig = GetRig();
  events_.clear();
  PlayContext context{rig, parameters_, events_};
  root->Advance(context, deltaTime, 1);
  // Comes after the whole tree has advanced, so that a trigger used in one place is not dropped
  // while others are still advancing.
  parameters_.ClearUsedTriggers();
  {
    // The block ends the pose's life before event handlers and IK listeners run.
    const ScratchPose pose;
    root->Sample(rig, *pose);
    rig.Write(*pose);
  }
  // Handlers find the bones already posed. `root` is not used after this, as a handler may replace
  // the graph.
  RaiseEvents();

  if (!rig.GetSkeleton().IsHuman()) return;
  // Goals last for one pass: what was set before it, even by an event handler, is dropped here.
  goals_ = {};
  gameObject().Notify<IAnimatorIKListener>([](IAnimatorIKListener& listener) { listener.OnAnimatorIK(0); });
  ApplyIK(rig.GetSkeleton(), goals_);
}

void Animator::RaiseEvents() {
  for (size_t i = 0; i < events_.size(); ++i) {
    eventWeight_ = events_[i].weight;
    gameObject().SendMessage(events_[i].event->call, events_[i].event->argument);
  }
  eventWeight_ = 1;
}

}  // namespace quorvel
