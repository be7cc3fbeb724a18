/*
 * Actions that place, turn, scale or reparent a transform. ActionTransform and ActionLookAt do so
 * at once, through PerformOn. The others derive from PoseTweenAction, whose final Execute asks
 * GoalFor once for a world-space pose and then eases towards it frame by frame. Because the goal
 * is fixed at the start, a target that moves later is not followed. A subclass decides what
 * changes by the parts of the goal that it fills in.
 */
#include "core/actions/target_action.h"
#include "core/math/easing.h"

namespace quorvel {

/// Changes the parent, position, rotation and scale, in that order, each only when asked to.
class ActionTransform final : public TargetAction {
public:
  enum class PARENT { DontChange, ChangeParent, ClearParent };
  enum class RELATIVE { Local, Global };

  PARENT changeParent = PARENT::DontChange;
  TargetGameObject newParent;
  bool changePosition = false;
  // Chooses how the point is applied, not how it is looked up: the same numbers are set as world
  // or as local coordinates, without conversion.
  RELATIVE positionRelativity = RELATIVE::Global;
  TargetPosition position;
  bool changeRotation = false;
  RELATIVE rotationRelativity = RELATIVE::Global;
  Vector3 rotation;  ///< Euler degrees.
  bool changeScale = false;
  Vector3 scale = kOne;

  // Starts with the player as its target, where TargetAction itself would start with GameObject.
  ActionTransform() : TargetAction(GameObjectTarget::Player) {}

  static void Describe(TypeBuilder<ActionTransform>& type) {
    type.Field("changeParent", &ActionTransform::changeParent);
    type.Field("newParent", &ActionTransform::newParent);
    type.Field("changePosition", &ActionTransform::changePosition);
    type.Field("positionRelativity", &ActionTransform::positionRelativity);
    type.Field("position", &ActionTransform::position);
    type.Field("changeRotation", &ActionTransform::changeRotation);
    type.Field("rotationRelativity", &ActionTransform::rotationRelativity);
    type.Field("rotation", &ActionTransform::rotation);
    type.Field("changeScale", &ActionTransform::changeScale);
    type.Field("scale", &ActionTransform::scale);
  }

  void PerformOn(GameObject& object, Handle<GameObject> invoker) override {
    Transform& moved = object.transform();
    // The parent has to change first, because local values count from the new parent. Under an
    // unrotated, unscaled parent at (10, 0, 0), a local position of (1, 0, 0) ends at (11, 0, 0)
    // in the world.
    if (changeParent == PARENT::ClearParent) moved.SetParent({});
    if (changeParent == PARENT::ChangeParent) {
      // If the new parent can't be found, the old one stays; detaching takes ClearParent.
      if (const Handle<Transform> parent = newParent.GetTransform(invoker)) moved.SetParent(parent);
    }
    if (changePosition) {
      const Vector3 point = position.GetPosition(invoker);
      positionRelativity == RELATIVE::Global ? moved.SetPosition(point) : moved.SetLocalPosition(point);
    }
    if (changeRotation) {
      rotationRelativity == RELATIVE::Global ? moved.SetEulerAngles(rotation) : moved.SetLocalEulerAngles(rotation);
    }
    // Scale has no choice of space, unlike position and rotation: it is set relative to the
    // parent.
    if (changeScale) moved.SetLocalScale(scale);
  }
};
QUORVEL_REGISTER(ActionTransform);

class ActionLookAt final : public TargetAction {
public:
  TargetPosition lookAtPosition;
  Vector3 freezeRotation{1, 0, 1};  ///< The local Euler angles that are set to 0 afterwards.

  static void Describe(TypeBuilder<ActionLookAt>& type) {
    type.Field("lookAtPosition", &ActionLookAt::lookAtPosition);
    type.Field("freezeRotation", &ActionLookAt::freezeRotation);
  }

  void PerformOn(GameObject& object, Handle<GameObject> invoker) override {
    object.transform().LookAt(lookAtPosition.GetPosition(invoker));
    // Read back after LookAt, so the freeze works on the new angles. With the default (1, 0, 1),
    // angles of (20, 135, 0) become (0, 135, 0), and the object turns about its y axis alone.
    Vector3 angles = object.transform().LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      // A component counts as a switch: 1, 0.5 and -1 all clear the angle, and only a value close
      // to 0 keeps it.
      if (!Approximately(freezeRotation[axis], 0)) angles[axis] = 0;
    }
    object.transform().SetLocalEulerAngles(angles);
  }
};
QUORVEL_REGISTER(ActionLookAt);

/// Eases a transform to another pose. When it is stopped, the transform stays where it has got to.
class PoseTweenAction : public StoppableAction {
public:
  TargetGameObject target{GameObjectTarget::Player};
  NumberProperty duration = 1;  ///< Seconds.
  EaseType easing = EaseType::QuadInOut;

  static void Describe(TypeBuilder<PoseTweenAction>& type) {
    type.Field("target", &PoseTweenAction::target);
    type.Field("duration", &PoseTweenAction::duration);
    type.Field("easing", &PoseTweenAction::easing);
  }

  Routine Execute(ActionContext context) final {
    // Clears a stop left over from an earlier run, which would otherwise end this one before its
    // first step.
    forceStop = false;
    if (const Handle<Transform> moved = target.GetTransform(context.target)) {
      const Vector3 startPosition = moved->Position();
      const Quaternion startRotation = moved->Rotation();
      // Asked before the first step, while the transform still has its starting pose, from which a
      // goal may be worked out.
      const Goal goal = GoalFor(*moved, context.target);
      const float seconds = duration.GetValue(context.target), startTime = Time::Now();

      // The yield is the loop's step, so the time, the stop and the handle are all tested again
      // after each frame. With a duration of 0 or less the body never runs, which also keeps the
      // division below from dividing by zero.
      for (; Time::Now() - startTime < seconds && !forceStop && moved; co_yield kNextFrame) {
        // After 0.5 of 2 seconds the curve is given 0.25. The blends below are unclamped, so a
        // curve that goes beyond 1 carries the transform past its goal and back.
        const float eased = Easing::GetEase(easing, 0, 1, (Time::Now() - startTime) / seconds);
        if (goal.position) moved->SetPosition(LerpUnclamped(startPosition, *goal.position, eased));
        if (goal.rotation) moved->SetRotation(LerpUnclamped(startRotation, *goal.rotation, eased));
      }
      // The last step in the loop falls short of the full time, so the goal is set exactly here. A
      // stopped run skips this and does not jump to the end.
      if (!forceStop && moved) {
        if (goal.position) moved->SetPosition(*goal.position);
        // A move keeps the turn that it has made on the way, unless it had no time for one.
        if (goal.rotation && (!goal.position || seconds <= 0)) moved->SetRotation(*goal.rotation);
      }
    }
    co_yield 0;
  }

protected:
  // The pose to reach, in world space. An empty part is left alone, and with both empty the action
  // just lets its time pass.
  struct Goal {
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
  };

  virtual Goal GoalFor(const Transform& moved, Handle<GameObject> invoker) const = 0;

  /// Nothing for the transform's own position, which has no direction.
  static std::optional<Quaternion> Facing(const Transform& moved, const Vector3& point) {
    if (Approximately(point, moved.Position())) return std::nullopt;
    return LookRotation(point - moved.Position());
  }
};
QUORVEL_REGISTER(PoseTweenAction);

class ActionTransformMove final : public PoseTweenAction {
public:
  TargetPosition moveTo;
  bool rotate = true;
  TargetPosition lookAt{PositionTarget::Invoker};  ///< "Invoker" stands for the destination.
  Space space = Space::World;                      ///< Of a `moveTo` that is a point.

  static void Describe(TypeBuilder<ActionTransformMove>& type) {
    type.Field("moveTo", &ActionTransformMove::moveTo);
    type.Field("rotate", &ActionTransformMove::rotate);
    type.Field("lookAt", &ActionTransformMove::lookAt);
    type.Field("space", &ActionTransformMove::space);
  }

private:
  Goal GoalFor(const Transform& moved, Handle<GameObject> invoker) const override {
    Vector3 end = moveTo.GetPosition(invoker);
    // Only a point typed into the action is converted from the transform's own space; other kinds
    // of target are used as they come. For an unscaled transform, (0, 0, 2) means two units ahead
    // of where it stands at the start.
    if (moveTo.target == PositionTarget::Position && space == Space::Self) end = moved.TransformPoint(end);
    const Vector3 lookPoint = lookAt.target == PositionTarget::Invoker ? end : lookAt.GetPosition(invoker);
    // The direction is taken from the starting position, so it does not change along the way. A
    // look point at that very position gives no turn.
    return {end, rotate ? Facing(moved, lookPoint) : std::nullopt};
  }
};
QUORVEL_REGISTER(ActionTransformMove);

class ActionTransformRotate final : public PoseTweenAction {
public:
  Space space = Space::Self;  ///< `Self` turns by `rotation`, `World` turns to it.
  Vector3 rotation{90, 0, 0};

  static void Describe(TypeBuilder<ActionTransformRotate>& type) {
    type.Field("space", &ActionTransformRotate::space);
    type.Field("rotation", &ActionTransformRotate::rotation);
  }

private:
  Goal GoalFor(const Transform& moved, Handle<GameObject>) const override {
    // From a turn of 30 degrees about x, the default rotation ends at 120 with `Self` and at 90
    // with `World`.
    return {.rotation = space == Space::Self ? moved.Rotation() * Euler(rotation) : Euler(rotation)};
  }
};
QUORVEL_REGISTER(ActionTransformRotate);

class ActionTransformRotateTowards final : public PoseTweenAction {
public:
  TargetPosition lookAt{PositionTarget::Invoker};

  static void Describe(TypeBuilder<ActionTransformRotateTowards>& type) {
    type.Field("lookAt", &ActionTransformRotateTowards::lookAt);
  }

private:
  Goal GoalFor(const Transform& moved, Handle<GameObject> invoker) const override {
    // With no position in the goal, Execute sets this rotation exactly at the end.
    return {.rotation = Facing(moved, lookAt.GetPosition(invoker))};
  }
};
QUORVEL_REGISTER(ActionTransformRotateTowards);

}  // namespace quorvel
