#include <array>

#include "core/services/hooks.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace quorvel::shooter {

/// Points its object at what lies in the middle of the screen. Without it, the player's projectiles fly parallel to the
/// line of sight, and miss by as much as the camera stands beside the weapon.
class TurnToCrosshair final : public Component {
public:
  LayerMask layerMask = kDefaultRaycastLayers;
  Vector2 range{0.2f, 60};   ///< The least and the most metres to the point that it faces.
  bool keepTurning = false;  ///< For a muzzle. A projectile turns once, before it is pushed.

  static void Describe(TypeBuilder<TurnToCrosshair>& type) {
    type.Field("layerMask", &TurnToCrosshair::layerMask);
    type.Field("range", &TurnToCrosshair::range);
    type.Field("keepTurning", &TurnToCrosshair::keepTurning);
  }

  void OnEnable() override { Turn(); }
  void LateUpdate() override {
    if (keepTurning) Turn();
  }

private:
  void Turn() {
    const Handle<Transform> eye = HookCamera::Get<Transform>();
    if (!eye) return;
    // From about level with whoever holds it: what is behind them must not count, but an enemy at arm's length must.
    constexpr float kArmsLength = 0.8f;
    const Ray sight{eye->Position() + Project(transform().Position() - eye->Position(), eye->Forward()),
                    eye->Forward()};
    const Vector3 start = sight.GetPoint(-kArmsLength);
    const QueryFilter filter{layerMask, QueryTriggerInteraction::Ignore};
    // A ray misses what it starts in. An enemy closer still is faced at its middle, even where that is nearer the
    // camera than the weapon itself.
    if (const Handle<Collider> pressing = Pressing(start, filter)) {
      const Vector3 middle = pressing->GetBounds().Center();
      return transform().LookAt(sight.GetPoint(Dot(middle - sight.origin, sight.direction)));
    }
    const auto hit = Physics::Raycast({start, eye->Forward()}, range.y, filter);
    transform().LookAt(sight.GetPoint(hit ? std::max(hit->distance - kArmsLength, range.x) : range.y));
  }

  /// Another character or a loose body that `point` lies in. A wall or a floor that it lies in is behind the holder,
  /// where the camera has been pushed, and does not count.
  Handle<Collider> Pressing(const Vector3& point, QueryFilter filter) const {
    std::array<Handle<Collider>, 8> buffer;
    for (const Handle<Collider>& collider : Physics::OverlapSphere(point, 0, buffer, filter)) {
      if (transform().IsChildOf(collider->transform())) continue;  // The holder itself.
      if (dynamic_cast<const CharacterController*>(collider.Get()) || collider->AttachedRigidbody()) return collider;
    }
    return nullptr;
  }
};
QUORVEL_REGISTER(TurnToCrosshair);

}  // namespace quorvel::shooter
