#include "characters/character/navigation_marker.h"
#include "characters/character/target_character.h"
#include "core/actions/action.h"
#include "core/variables/properties.h"
#include "engine/input/input.h"

namespace quorvel {
namespace {

/// Moves a list's cursor past its end.
constexpr int kEndTheList = 999999;

/// Takes a character's control away, and gives it back as it was however the routine that holds this ends.
class ControlLoan {
public:
  explicit ControlLoan(Character& lender) : character_(lender), wasControllable_(lender.IsControllable()) {
    lender.characterLocomotion.SetIsControllable(false);
  }
  ControlLoan(const ControlLoan&) = delete;
  ~ControlLoan() { Return(); }

  /// Empty once it is returned, or the character is destroyed.
  Handle<Character> Lender() const { return character_; }

  void Return() {
    if (const Handle<Character> lender = std::exchange(character_, nullptr)) {
      lender->characterLocomotion.SetIsControllable(wasControllable_);
    }
  }

private:
  Handle<Character> character_;
  bool wasControllable_;
};

}  // namespace

QUORVEL_REGISTER(NavigationMarker);

/// Moves a character in the frame after it begins.
class ActionCharacterTeleport final : public IAction {
public:
  TargetCharacter character{CharacterTarget::Player};
  TargetPosition position;
  bool rotate = false;  ///< Also turns it as the target is turned, and leaves it wishing to walk that way.

  static void Describe(TypeBuilder<ActionCharacterTeleport>& type) {
    type.Field("character", &ActionCharacterTeleport::character)
        .Field("position", &ActionCharacterTeleport::position)
        .Field("rotate", &ActionCharacterTeleport::rotate);
  }

  Routine Execute(ActionContext context) override {
    const Handle<Character> found = character.GetCharacter(context.target);
    if (found) co_yield kNextFrame;
    if (found && rotate) {
      found->characterLocomotion.Teleport(position.GetPosition(context.target), position.GetRotation(context.target));
    } else if (found) {
      found->characterLocomotion.Teleport(position.GetPosition(context.target));
    }
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionCharacterTeleport);

/// Walks a character somewhere. While the list waits for it, the character is not controllable.
class ActionCharacterMoveTo final : public IAction {
public:
  enum class MOVE_TO { Position, Transform, Marker, Variable };

  TargetCharacter target;
  MOVE_TO moveTo = MOVE_TO::Position;
  bool waitUntilArrives = true;
  Vector3 position;
  Handle<Transform> transform;
  Handle<NavigationMarker> marker;
  VariableProperty variable{VarType::LocalVariable};  ///< A point, an object or a marker's object.
  bool cancelable = false;                            ///< Any key, button or touch ends the wait and the list.
  float cancelDelay = 1;                              ///< Seconds before it can be cancelled.
  float stopThreshold = 0;

  static void Describe(TypeBuilder<ActionCharacterMoveTo>& type) {
    type.Field("target", &ActionCharacterMoveTo::target)
        .Field("moveTo", &ActionCharacterMoveTo::moveTo)
        .Field("waitUntilArrives", &ActionCharacterMoveTo::waitUntilArrives)
        .Field("position", &ActionCharacterMoveTo::position)
        .Field("transform", &ActionCharacterMoveTo::transform)
        .Field("marker", &ActionCharacterMoveTo::marker)
        .Field("variable", &ActionCharacterMoveTo::variable)
        .Field("cancelable", &ActionCharacterMoveTo::cancelable)
        .Field("cancelDelay", &ActionCharacterMoveTo::cancelDelay)
        .Field("stopThreshold", &ActionCharacterMoveTo::stopThreshold);
  }

  bool InstantExecute(const ActionContext& context) override {
    if (waitUntilArrives) return false;
    const Handle<Character> character = target.GetCharacter(context.target);
    const std::optional<Goal> goal = character ? GetTarget(*character, context.target) : std::nullopt;
    if (goal) Send(*character, *goal, {});
    return true;
  }

  Routine Execute(ActionContext context) override {
    const Handle<Character> character = target.GetCharacter(context.target);
    const std::optional<Goal> goal = character ? GetTarget(*character, context.target) : std::nullopt;
    bool canceled = false;
    if (goal) {
      const auto loan = std::make_shared<ControlLoan>(*character);
      runningLoan = loan;
      // The locomotion lets go of its callback on arrival, and also when something else takes the character over.
      auto token = std::make_shared<bool>();
      const std::weak_ptr<bool> walk = token;
      Send(*character, *goal, [held = std::move(token)] {});

      const double cancelableFrom = Time::PreciseNow() + cancelDelay;
      while (loan->Lender() && !walk.expired() && !canceled) {
        canceled = cancelable && Time::PreciseNow() >= cancelableFrom && Input::AnyKey();
        co_yield kNextFrame;
      }
    }
    const int step = canceled ? kEndTheList : 0;
    co_yield step;
  }

  void Stop() override {
    const std::shared_ptr<ControlLoan> loan = runningLoan.lock();
    const Handle<Character> character = loan ? loan->Lender() : nullptr;
    if (!character) return;
    loan->Return();
    character->characterLocomotion.Stop();
  }

private:
  struct Goal {
    Vector3 point;
    TargetRotation rotation = {};
    float stopDistance = 0;
  };

  static Goal GoalAt(const NavigationMarker& spot) {
    return {spot.transform().Position(), LookRotation(spot.transform().Forward()), spot.stopThreshold};
  }

  std::optional<Goal> GetTarget(const Character& character, Handle<GameObject> invoker) const {
    if (moveTo == MOVE_TO::Position) return Goal{position};
    if (moveTo == MOVE_TO::Transform) return transform ? std::optional(Goal{transform->Position()}) : std::nullopt;
    if (moveTo == MOVE_TO::Marker) return marker ? std::optional(GoalAt(*marker)) : std::nullopt;

    const AnyValue value = variable.Get(invoker);
    if (const Handle<GameObject> object = value.AsObject()) {
      const Handle<NavigationMarker> spot = object->GetComponent<NavigationMarker>();
      return spot ? GoalAt(*spot) : Goal{object->transform().Position()};
    }
    if (variable.GetVariableDataType(invoker) == DataType::GameObject) return Goal{character.transform().Position()};
    return Goal{value.As<Vector3>()};
  }

  void Send(Character& character, const Goal& goal, ArrivalCallback callback) const {
    const float threshold = std::max(goal.stopDistance, stopThreshold);
    character.characterLocomotion.SetTarget(goal.point, goal.rotation, threshold, std::move(callback));
  }

  std::weak_ptr<ControlLoan> runningLoan;
};
QUORVEL_REGISTER(ActionCharacterMoveTo);

/// Turns a character in place, and holds the list and the character's control for as long as that takes.
class ActionCharacterRotateTowards final : public IAction {
public:
  TargetCharacter character;
  TargetPosition target;

  static void Describe(TypeBuilder<ActionCharacterRotateTowards>& type) {
    type.Field("character", &ActionCharacterRotateTowards::character)
        .Field("target", &ActionCharacterRotateTowards::target);
  }

  bool InstantExecute(const ActionContext& context) override {
    cacheCharacter = character.GetCharacter(context.target);
    return !cacheCharacter;
  }

  Routine Execute(ActionContext context) override {
    if (const Handle<Character> turning = cacheCharacter) {
      const ControlLoan loan(*turning);
      CharacterLocomotion& locomotion = turning->characterLocomotion;
      const Vector3 way = Normalized(Flat(target.GetPosition(context.target) - turning->transform().Position()));
      const float angle = Angle(turning->transform().Forward(), way);
      const double end = Time::PreciseNow() + (locomotion.angularSpeed > 0 ? angle / locomotion.angularSpeed : 0);
      locomotion.SetRotation(way);
      co_yield Until([&] { return !turning || Time::PreciseNow() >= end; });
    }
    co_yield 0;
  }

private:
  Handle<Character> cacheCharacter;
};
QUORVEL_REGISTER(ActionCharacterRotateTowards);

}  // namespace quorvel
