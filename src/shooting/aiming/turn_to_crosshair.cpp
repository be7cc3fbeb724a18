#include "core/services/hooks.h"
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
    const auto hit = Physics::Raycast({sight.GetPoint(-kArmsLength), eye->Forward()}, range.y,
                                      {layerMask, QueryTriggerInteraction::Ignore});
    transform().LookAt(sight.GetPoint(hit ? std::max(hit->distance - kArmsLength, range.x) : range.y));
  }
};
QUORVEL_REGISTER(TurnToCrosshair);

}  // namespace quorvel::shooter
