/*
 * Lets a timeline clip set off actions, conditions or a trigger. A track binds to one component
 * type and gives its new clips a matching asset; the asset makes the behaviour, with the owner it
 * is passed as the invoker. Entering the clip arms the behaviour, and the next frame with a bound
 * component fires and disarms it.
 */
#include "core/triggers/trigger.h"
#include "engine/timeline/timeline_asset.h"

namespace quorvel {
namespace {

// The three components are started in different ways; these overloads give the template one call
// for them.
void Fire(Actions& actions, Handle<GameObject> invoker) { actions.Execute(invoker); }
void Fire(Conditions& conditions, Handle<GameObject> invoker) { conditions.Interact(invoker); }
void Fire(Trigger& trigger, Handle<GameObject> invoker) { trigger.Execute(invoker); }

}  // namespace

/// Fires the track's component once each time that the play head enters the clip, or as soon after as there is one.
template <class T>
class IGenericBehavior final : public PlayableBehaviour {
public:
  explicit IGenericBehavior(GameObject& invoker) : invoker(invoker) {}

  void OnBehaviourPlay() override { execute = true; }
  void ProcessFrame(Handle<Object> binding) override {
    const Handle<T> interactable = binding.As<T>();
    // The order of the operands matters: the flag is cleared only when a component is bound. Armed
    // at frame 1 and bound at frame 3, it fires at 3 and not again at 4.
    if (interactable && std::exchange(execute, false)) Fire(*interactable, invoker);
  }

private:
  Handle<GameObject> invoker;
  bool execute = false;
};

template <class T>
class GenericAsset final : public PlayableAsset {
public:
  std::unique_ptr<PlayableBehaviour> CreatePlayable(GameObject& owner) const override {
    return std::make_unique<IGenericBehavior<T>>(owner);
  }
};

template <class T>
class GenericTrack final : public TrackAsset {
public:
  Kind& BindingKind() const override { return kindOf<T>; }

private:
  void OnCreateClip(TimelineClip& clip) override {
    clip.asset = CreateAsset<GenericAsset<T>>();
    // A name that the clip already has is kept.
    if (clip.displayName.empty()) clip.displayName = TypeOf<T>().name;
  }
};

using ActionsAsset = GenericAsset<Actions>;
using ActionsTrack = GenericTrack<Actions>;
using ConditionsAsset = GenericAsset<Conditions>;
using ConditionsTrack = GenericTrack<Conditions>;
using TriggerAsset = GenericAsset<Trigger>;
using TriggerTrack = GenericTrack<Trigger>;
QUORVEL_REGISTER(ActionsAsset);
QUORVEL_REGISTER(ActionsTrack);
QUORVEL_REGISTER(ConditionsAsset);
QUORVEL_REGISTER(ConditionsTrack);
QUORVEL_REGISTER(TriggerAsset);
QUORVEL_REGISTER(TriggerTrack);

}  // namespace quorvel
