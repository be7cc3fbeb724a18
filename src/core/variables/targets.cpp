/*
 * Turns authored targets into an object, a point, a rotation or a direction, as seen from an
 * invoker. The player, the camera and a given transform are anchors, found by `AnchorOf` and
 * shifted by `OffsetFrom`. Variables are read through the base class instead, and `PointOf` makes
 * a point of what they hold. An empty anchor is not an error but the sign to go on to the next
 * source, so the order of the checks in each getter matters.
 */
#include "core/variables/targets.h"

#include "core/services/hooks.h"
#include "engine/math/text_forms.h"

namespace quorvel {
namespace {

constexpr std::string_view NAME_LOCAL = "local[{0}]";
constexpr std::string_view NAME_GLOBAL = "global[{0}]";

Handle<Transform> TransformOf(Handle<GameObject> object) { return object ? &object->transform() : nullptr; }

/// What the offset of a position or a direction counts from; empty for the other kinds.
template <class Field>
Handle<Transform> AnchorOf(const Field& field) {
  if (field.target == Field::Target::Player) return TransformOf(HookPlayer::GetGameObject());
  if (field.target == Field::Target::Camera) return TransformOf(HookCamera::GetGameObject());
  return field.target == Field::Target::Transform ? field.targetTransform : nullptr;
}

// In `Space::Self` the offset turns with the anchor. For an anchor at (1, 0, 0) whose own z axis
// points along the world's x, an offset of (0, 0, 2) gives (3, 0, 0); in world space it gives (1,
// 0, 2).
Vector3 OffsetFrom(const Transform& anchor, const Vector3& offset, Space space) {
  return anchor.Position() + (space == Space::Self ? anchor.TransformDirection(offset) : offset);
}

// An object stands for its position, and a Vector2 such as (3, 4) becomes (3, 4, 0). Everything
// else is converted to a Vector3, which is zero when there is no value.
Vector3 PointOf(const AnyValue& value) {
  if (const Handle<GameObject> object = value.AsObject()) return object->transform().Position();
  return value.If<Vector2>() ? Vector3(value.As<Vector2>(), 0) : value.As<Vector3>();
}

std::string NameOf(Handle<Transform> transform) { return std::string(transform ? transform->Name() : "(none)"); }

}  // namespace

void TargetGameObject::Describe(TypeBuilder<TargetGameObject>& type) {
  type.Field("target", &TargetGameObject::target).Field("gameObject", &TargetGameObject::gameObject);
  type.Base<VariableLocators>().ShortForm([](TargetGameObject& self, const Json& json, Reader& reader) {
    return self.ReadShortForm(json, reader, Target::GameObject, self.gameObject);
  });
}

Handle<GameObject> TargetGameObject::GetGameObject(Handle<GameObject> invoker) const {
  switch (target) {
    case Target::Player: return HookPlayer::GetGameObject();
    case Target::Camera: return HookCamera::GetGameObject();
    case Target::Invoker: return invoker;
    case Target::GameObject: return gameObject;
    // The variable kinds end up here. A variable that holds something other than an object gives
    // an empty handle.
    default: return ReadVariable(invoker).AsObject();
  }
}

Handle<Transform> TargetGameObject::GetTransform(Handle<GameObject> invoker) const {
  return TransformOf(GetGameObject(invoker));
}

std::string TargetGameObject::ToString() const {
  switch (target) {
    case Target::GameObject: return gameObject ? gameObject->name : "(null)";
    case Target::LocalVariable: return fmt::format(NAME_LOCAL, local.name);
    case Target::GlobalVariable: return fmt::format(NAME_GLOBAL, global.name);
    case Target::ListVariable: return list.ToString();
    default: return std::string(EnumName(target));
  }
}

void TargetPosition::Describe(TypeBuilder<TargetPosition>& type) {
  type.Field("target", &TargetPosition::target)
      .Field("offset", &TargetPosition::offset)
      .Field("targetTransform", &TargetPosition::targetTransform)
      .Field("targetPosition", &TargetPosition::targetPosition);
  type.Base<VariableLocators>().ShortForm([](TargetPosition& self, const Json& json, Reader& reader) {
    // Arrays have to be caught first, since `ReadShortForm` takes whatever is not an object for a
    // kind or a reference.
    if (!json.IsArray()) return self.ReadShortForm(json, reader, Target::Transform, self.targetTransform);
    self.target = Target::Position;
    reader.Read(self.targetPosition, json);
    return true;
  });
}

Vector3 TargetPosition::GetPosition(Handle<GameObject> invoker, Space offsetSpace) const {
  // A fixed point uses neither the invoker nor `offset`.
  if (target == Target::Position) return targetPosition;
  if (target == Target::Invoker) return invoker ? invoker->transform().Position() + offset : kZero;
  const Handle<Transform> anchor = AnchorOf(*this);
  // Without an anchor this is either a variable or a player, camera or transform that is missing.
  // In the second case `ReadVariable` gives no value, and the point is zero, without the offset.
  return anchor ? OffsetFrom(*anchor, offset, offsetSpace) : PointOf(ReadVariable(invoker));
}

Quaternion TargetPosition::GetRotation(Handle<GameObject> invoker) const {
  // `AnchorOf` would give the camera's transform. It is passed over on purpose, so that this kind
  // falls through to the invoker's rotation.
  Handle<Transform> source = target == Target::Camera ? nullptr : AnchorOf(*this);
  // The type is checked before the value is read, so a list of another type does not have its
  // iterator moved for nothing.
  if (Scope() && GetDataTypeIn(*Scope(), invoker) == DataType::GameObject) {
    source = TransformOf(ReadVariable(invoker).AsObject());
  }
  // Also covers a variable whose object is missing.
  if (!source) source = TransformOf(invoker);
  return source ? source->Rotation() : kIdentity;
}

std::string TargetPosition::ToString() const {
  if (Scope()) return ToStringIn(*Scope());
  if (target == Target::Transform) return NameOf(targetTransform);
  return target == Target::Position ? ToText(targetPosition) : std::string(EnumName(target));
}

void TargetDirection::Describe(TypeBuilder<TargetDirection>& type) {
  type.Field("target", &TargetDirection::target)
      .Field("offset", &TargetDirection::offset)
      .Field("targetTransform", &TargetDirection::targetTransform)
      .Field("targetPoint", &TargetDirection::targetPoint);
  type.Base<VariableLocators>().ShortForm([](TargetDirection& self, const Json& json, Reader& reader) {
    if (!json.IsArray()) return self.ReadShortForm(json, reader, Target::Transform, self.targetTransform);
    self.target = Target::Point;
    reader.Read(self.targetPoint, json);
    return true;
  });
}

Vector3 TargetDirection::GetDirection(Handle<GameObject> invoker, Space offsetSpace) const {
  // The invoker's position is where each direction starts, so without an invoker even a fixed
  // point gives zero.
  if (!invoker) return kZero;
  const Transform& from = invoker->transform();
  if (target == Target::CurrentDirection) return Normalized(from.Forward());
  // The invoker's position is subtracted from the point, so the result leads towards it: from the
  // origin, (3, 0, 4) gives (0.6, 0, 0.8).
  if (target == Target::Point) return Normalized(targetPoint - from.Position());
  // Variables are dealt with before the anchors, and `offset` is not added to them.
  if (Scope()) return Normalized(PointOf(ReadVariable(invoker)) - from.Position());
  const Handle<Transform> anchor = AnchorOf(*this);
  return anchor ? Normalized(OffsetFrom(*anchor, offset, offsetSpace) - from.Position()) : kZero;
}

std::string TargetDirection::ToString() const {
  // Variable kinds show their locator's text, so a list appears as "list[First]", without its
  // holder.
  if (Scope()) return ToStringIn(*Scope());
  if (target == Target::Transform) return NameOf(targetTransform);
  if (target == Target::Point) return ToText(targetPoint);
  return target == Target::CurrentDirection ? "Current Direction" : std::string(EnumName(target));
}

}  // namespace quorvel
