#pragma once

#include "core/variables/locators.h"
#include "engine/scene/transform.h"

// Targets are authored fields that name an object, a point or a direction, and are resolved for an invoker. Content
// writes a kind's name ("Player"), "#id", a point or a variable reference. What is missing gives nothing, or zero.

namespace quorvel {

/// The base of a target whose enumeration of kinds has a member for each scope of variables.
template <class Kinds>
struct TargetOf : VariableLocators {
  using Target = Kinds;

  Target target;

  explicit TargetOf(Target kind) : target(kind) {}

protected:
  /// Nothing unless the kind is a variable.
  std::optional<VarType> Scope() const {
    if (target == Target::GlobalVariable) return VarType::GlobalVariable;
    if (target == Target::LocalVariable) return VarType::LocalVariable;
    if (target == Target::ListVariable) return VarType::ListVariable;
    return std::nullopt;
  }

  /// No value unless the kind is a variable. Reading a list moves its iterator.
  AnyValue ReadVariable(Handle<GameObject> invoker) const { return Scope() ? GetIn(*Scope(), invoker) : AnyValue(); }

  /// The short forms that all targets share; a reference goes into `reference` and gives the kind `fixed`.
  template <class T>
  bool ReadShortForm(const Json& json, Reader& reader, Target fixed, Handle<T>& reference) {
    constexpr Target kByScope[] = {Target::GlobalVariable, Target::LocalVariable, Target::ListVariable};
    if (!json.IsObject()) {
      target = ReadKindOrReference(json, reader, fixed, reference);
      return true;
    }
    const std::optional<VarType> scope = ReadReference(json, reader);
    if (scope) target = kByScope[static_cast<int>(*scope)];
    return scope.has_value();
  }
};

enum class GameObjectTarget { Player, Camera, Invoker, GameObject, LocalVariable, ListVariable, GlobalVariable };

struct TargetGameObject : TargetOf<GameObjectTarget> {
  Handle<GameObject> gameObject;

  TargetGameObject(Target kind = Target::GameObject) : TargetOf(kind) {}
  static void Describe(TypeBuilder<TargetGameObject>& type);

  Handle<GameObject> GetGameObject(Handle<GameObject> invoker) const;
  Handle<Transform> GetTransform(Handle<GameObject> invoker) const;

  template <class T>
  Handle<T> GetComponent(Handle<GameObject> invoker) const {
    const Handle<GameObject> object = GetGameObject(invoker);
    return object ? object->GetComponent<T>() : nullptr;
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Handle<GameObject> invoker) const {
    const Handle<GameObject> object = GetGameObject(invoker);
    return object ? object->GetComponentsInChildren<T>() : std::vector<Handle<T>>();
  }

  std::string ToString() const;
};

enum class PositionTarget { Player, Camera, Invoker, Transform, Position, LocalVariable, GlobalVariable, ListVariable };

/// A variable may hold an object, a Vector3, or a Vector2 that stands for (x, y, 0).
struct TargetPosition : TargetOf<PositionTarget> {
  Vector3 offset;  ///< From the player, the camera or the transform; from the invoker always in world axes.
  Handle<Transform> targetTransform;
  Vector3 targetPosition;

  TargetPosition(Target kind = Target::Position) : TargetOf(kind) {}
  static void Describe(TypeBuilder<TargetPosition>& type);

  Vector3 GetPosition(Handle<GameObject> invoker, Space offsetSpace = Space::World) const;
  /// That of the player, the transform or the variable's object; else the invoker's, or without one the identity.
  Quaternion GetRotation(Handle<GameObject> invoker) const;

  std::string ToString() const;
};

enum class DirectionTarget {
  Player,
  Camera,
  CurrentDirection,
  Transform,
  Point,
  LocalVariable,
  GlobalVariable,
  ListVariable
};

struct TargetDirection : TargetOf<DirectionTarget> {
  Vector3 offset;  ///< From the player, the camera or the transform.
  Handle<Transform> targetTransform;
  Vector3 targetPoint;

  TargetDirection(Target kind = Target::CurrentDirection) : TargetOf(kind) {}
  static void Describe(TypeBuilder<TargetDirection>& type);

  /// From the invoker towards the target: a unit vector, or zero.
  Vector3 GetDirection(Handle<GameObject> invoker, Space offsetSpace = Space::World) const;

  std::string ToString() const;
};

}  // namespace quorvel
