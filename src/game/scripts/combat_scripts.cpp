#include "engine/input/input.h"
#include "engine/physics/listeners.h"
#include "game/services/object_pooling.h"

namespace quorvel {
namespace {

/// Fires pooled projectiles, which move by their own components. Content names it `Quorvel.Game.Weapon`.
class ProjectileWeapon final : public Component {
public:
  Handle<GameObject> bullet;
  float bulletLifetime = 3;  ///< Seconds.

  static void Describe(TypeBuilder<ProjectileWeapon>& type) {
    type.Field("bullet", &ProjectileWeapon::bullet);
    type.Field("bulletLifetime", &ProjectileWeapon::bulletLifetime);
    type.Operation("applyBulletForce", &ProjectileWeapon::applyBulletForce);
  }

  void Start() override {
    if (!bullet) SetEnabled(false);
  }

  void Update() override {
    if (!Input::GetButtonDown("Fire 1")) return;
    ObjectPooling& pooling = *ObjectPooling::Instance();
    pooling.Despawn(pooling.Spawn(*bullet, transform().Position(), kIdentity), bulletLifetime);
  }

  /// Scene events may name it, but the projectile is its own engine.
  void applyBulletForce(Handle<GameObject>) {}
};
QUORVEL_REGISTER_AS(ProjectileWeapon, "Quorvel.Game.Weapon");

/// Notes that an object tagged "enemy" has touched it.
class Damage final : public Component, public ICollisionListener {
public:
  int lifePoints = 2;
  float enableDamageTime = 0;  ///< Seconds.
  bool isColliding = false;
  bool canDamage = false;

  static void Describe(TypeBuilder<Damage>& type) {
    type.Field("lifePoints", &Damage::lifePoints);
    type.Field("enableDamageTime", &Damage::enableDamageTime);
    type.Field("isColliding", &Damage::isColliding);
    type.Field("canDamage", &Damage::canDamage);
  }

  void Start() override {
    isColliding = false;
    canDamage = true;
  }

  void OnCollisionEnter(const Collision& collision) override {
    if (collision.gameObject.tag == "enemy") isColliding = true;
  }
};
QUORVEL_REGISTER(Damage);

}  // namespace
}  // namespace quorvel
