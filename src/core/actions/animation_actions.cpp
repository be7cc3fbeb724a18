/*
 * Three instant actions: one writes a single animator parameter, one sets the weight of an
 * animator layer, and one plays, pauses or stops a timeline director. Describe lists the fields by
 * name for the registered type, and Perform reads them when the action runs. Each Perform does
 * nothing when its component is missing, so an unset reference simply has no effect.
 */
#include "core/actions/action.h"
#include "core/variables/targets.h"
#include "engine/animation/animator.h"
#include "engine/timeline/playable_director.h"

namespace quorvel {

class ActionAnimate final : public InstantAction {
public:
  using ParameterType = AnimatorControllerParameterType;

  TargetGameObject animator;
  std::string parameterName = "Parameter Name";
  ParameterType parameterType = ParameterType::Trigger;
  int parameterInteger = 1;
  float parameterFloat = 1;
  bool parameterBool = true;

  static void Describe(TypeBuilder<ActionAnimate>& type) {
    type.Field("animator", &ActionAnimate::animator);
    type.Field("parameterName", &ActionAnimate::parameterName);
    type.Field("parameterType", &ActionAnimate::parameterType);
    type.Field("parameterInteger", &ActionAnimate::parameterInteger);
    type.Field("parameterFloat", &ActionAnimate::parameterFloat);
    type.Field("parameterBool", &ActionAnimate::parameterBool);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<Animator> found = animator.GetComponent<Animator>(invoker);
    if (!found) return;
    // parameterType picks both the setter and the field it reads, and the other values are
    // ignored. With Int and a parameterInteger of 3 the call is SetInteger(parameterName, 3),
    // whatever parameterFloat holds. A trigger takes no value.
    switch (parameterType) {
      case ParameterType::Float: return found->SetFloat(parameterName, parameterFloat);
      case ParameterType::Int: return found->SetInteger(parameterName, parameterInteger);
      case ParameterType::Bool: return found->SetBool(parameterName, parameterBool);
      case ParameterType::Trigger: return found->SetTrigger(parameterName);
    }
  }
};
QUORVEL_REGISTER(ActionAnimate);

class ActionAnimatorLayer final : public InstantAction {
public:
  // A direct reference, where ActionAnimate resolves its target from the invoker, so Perform has
  // no use for the invoker here.
  Handle<Animator> animator;
  int layerIndex = 1;
  // With the defaults, a run gives layer 1 the weight 0.
  float weight = 0;

  static void Describe(TypeBuilder<ActionAnimatorLayer>& type) {
    type.Field("animator", &ActionAnimatorLayer::animator);
    type.Field("layerIndex", &ActionAnimatorLayer::layerIndex);
    type.Field("weight", &ActionAnimatorLayer::weight);
  }

  void Perform(Handle<GameObject>) override {
    if (animator) animator->SetLayerWeight(layerIndex, weight);
  }
};
QUORVEL_REGISTER(ActionAnimatorLayer);

class ActionTimeline final : public InstantAction {
public:
  enum class Operation { Play, Pause, Stop };

  Handle<PlayableDirector> director;
  Operation operation = Operation::Play;

  static void Describe(TypeBuilder<ActionTimeline>& type) {
    type.Field("director", &ActionTimeline::director);
    type.Field("operation", &ActionTimeline::operation);
  }

  void Perform(Handle<GameObject>) override {
    // Tested before the switch because all three operations dereference the handle.
    if (!director) return;
    switch (operation) {
      case Operation::Play: return director->Play();
      case Operation::Pause: return director->Pause();
      case Operation::Stop: return director->Stop();
    }
  }
};
QUORVEL_REGISTER(ActionTimeline);

}  // namespace quorvel
