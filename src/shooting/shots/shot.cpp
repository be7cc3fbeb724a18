/*
 * Carries a shot from the trigger to what it strikes. Fire gathers the ammunition, the shooter,
 * the deviation and the charge in a Shot, takes aim and lets it leave at once, or hands a copy to
 * a routine that waits for the delay and aims again if the shooter still aims. Leave then chooses
 * a pooled projectile, a straight cast or a trajectory cast. What a cast strikes goes to Strike,
 * which runs the actions, notifies the object, pushes it and adds the effect.
 */
#include "shooting/shots/shot.h"

#include <array>

#include "core/actions/list_copies.h"
#include "core/services/coroutines_manager.h"
#include "core/services/pool_manager.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "shooting/display/shot_lines.h"
#include "shooting/scripting/igniter_on_receive_shot.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {
namespace {

constexpr float kMinDelay = 0.01f;
constexpr int kMaxCastHits = 100;

/// A shot from the pull of the trigger until it has left.
struct Shot {
  Handle<Ammo> ammo;
  Handle<CharacterShooter> shooter;
  float deviation;
  ShotType type;
  // Read when Fire is called, so a delay adds nothing to it.
  float charge;

  std::optional<ShootData> aim = {};  ///< Nothing without a muzzle.
  Vector3 muzzlePosition = {};
  Quaternion muzzleRotation = {};

  void TakeAim() {
    aim = shooter->GetShootData();
    muzzlePosition = shooter->ShotOrigin().Position();
    muzzleRotation = shooter->ShotOrigin().Rotation();
  }

  void Leave() const {
    using enum Ammo::ShootType;
    // Comes before the test of `aim`, since this cast needs just the pose of ShotOrigin, which
    // exists without a muzzle.
    if (ammo->shootType == TrajectoryCast) return ShootTrajectoryCast();
    if (!aim) return;
    if (ammo->shootType == Projectile) return ShootProjectile();
    ShootGenericCast(ammo->shootType == SphereCast || ammo->shootType == SphereCastAll,
                     ammo->shootType == RaycastAll || ammo->shootType == SphereCastAll);
  }

  Vector3 TargetFrom(const Vector3& origin) const {
    return aim->destination + CalculateError(*ammo, shooter->gameObject(), origin, aim->destination, deviation);
  }

  void ShootProjectile() const {
    if (!ammo->prefabProjectile) return;
    const bool followsArc = ammo->aimingMode == Ammo::AimType::Trajectory;
    // On an arc the muzzle alone gives the direction, without spread; otherwise the projectile
    // heads for the strayed target.
    const Quaternion rotation =
        LookRotation(followsArc ? muzzleRotation * kForward : TargetFrom(aim->originWeapon) - aim->originWeapon);
    const float speed = followsArc ? ammo->trajectory.Speed(charge) : ammo->projectileVelocity;

    const auto projectile = PoolManager::Instance()->Pick(ammo->prefabProjectile, aim->originWeapon, rotation);
    if (const Handle<Rigidbody> body = projectile->GetComponent<Rigidbody>()) {
      // A body from the pool may still move and spin from its last flight.
      body->velocity = body->angularVelocity = kZero;
      body->AddForce(projectile->transform().Forward() * speed, ForceMode::VelocityChange);
    }
    RunCopy(ammo->actionsOnShoot, shooter->gameObject(), muzzlePosition, muzzleRotation);
  }

  void ShootGenericCast(bool isSphere, bool pierces) const {
    // Stays the end of the trail when nothing is struck.
    Vector3 end = TargetFrom(aim->originRaycast);
    const Ray ray{aim->originRaycast, Normalized(end - aim->originRaycast)};
    const QueryFilter filter{ammo->layerMask, ammo->triggersMask};
    std::array<RaycastHit, kMaxCastHits> buffer;  // Not shared: what is struck may shoot back inside the loop.
    // Even a shot that does not pierce asks for a list, because the first hit may be the shooter
    // itself, which the loop passes over.
    const auto hits = isSphere ? Physics::SphereCastAll(ray, ammo->radius, buffer, ammo->distance, filter)
                               : Physics::RaycastAll(ray, buffer, ammo->distance, filter);

    for (const RaycastHit& hit : hits) {
      if (&hit.collider->gameObject() == &shooter->gameObject()) continue;
      // A cast that begins inside a collider reports zero in place of a real point, so a spot 0.1
      // from the weapon along the ray stands in.
      const bool startedInside = hit.distance <= 0.01f && Approximately(hit.point, kZero);
      end = startedInside ? aim->originWeapon + ray.direction * 0.1f : hit.point;
      Strike(*hit.collider, end, Normalized(aim->originWeapon - end));
      if (!pierces) break;
    }
    const Vector3 trail[] = {aim->originWeapon, end};
    ShootingTrailRenderer::Create(ammo->shootTrail, trail);
  }

  void ShootTrajectoryCast() const {
    std::vector<Vector3> points;
    if (const auto hit = GetTrajectory(muzzlePosition, muzzleRotation, TrajectoryOf(*ammo), charge, points)) {
      const Vector3 back = points.size() >= 3 ? Normalized(points[points.size() - 2] - points.back()) : kZero;
      Strike(*hit->collider, hit->point, back);
    }
    ShootingTrailRenderer::Create(ammo->shootTrail, points);
  }

  /// `back` points to where the shot came from; effects face that way.
  void Strike(Collider& collider, const Vector3& point, const Vector3& back) const {
    const Quaternion rotation = FromToRotation(kForward, back);
    RunCopy(ammo->actionsOnShoot, collider.gameObject(), point, rotation);
    NotifyShot(collider.gameObject(), *shooter, type);
    if (const Handle<Rigidbody> body = collider.AttachedRigidbody(); body && ammo->pushForce != 0) {
      body->AddForceAtPosition(-back * ammo->pushForce, point, ForceMode::Impulse);
    }
    if (ammo->prefabImpactEffect) PoolManager::Instance()->Pick(ammo->prefabImpactEffect, point, rotation);
  }
};

Routine ShootSelectionDelayed(Shot shot) {
  co_yield Seconds(shot.ammo->delay);
  // Either may have been destroyed during the delay; the shot is then dropped.
  if (!shot.shooter || !shot.ammo) co_return;
  if (shot.shooter->isAiming) shot.TakeAim();
  shot.Leave();
}

}  // namespace

void Fire(Ammo& ammo, CharacterShooter& shooter, float deviation, ShotType shotType) {
  Shot shot{ammo, shooter, deviation, shotType, shooter.GetCharge()};
  shot.TakeAim();
  if (ammo.delay < kMinDelay) {
    shot.Leave();
  } else {
    CoroutinesManager::Host(ShootSelectionDelayed(shot));
  }
}

Trajectory TrajectoryOf(const Ammo& ammo) {
  // A copy, so the ammunition's own settings stay as they are.
  Trajectory trajectory = ammo.trajectory;
  trajectory.maxDistance = ammo.distance;
  trajectory.layerMask = ammo.layerMask;
  return trajectory;
}

Vector3 CalculateError(const Ammo& ammo, Handle<GameObject> invoker, const Vector3& origin, const Vector3& destination,
                       float deviation) {
  // With spreads of 0.01 and 0.05, a deviation of 0.5 gives 0.03; at a distance of 20 the error on
  // each axis then has a standard deviation of 0.6.
  const float spread = Lerp(ammo.minSpread.GetValue(invoker), ammo.maxSpread.GetValue(invoker), deviation);
  Vector3 error;
  for (int axis = 0; axis < 3; ++axis) {
    const float u1 = Random().Value();
    error[axis] = NormalDistribution(u1, Random().Value());
  }
  return error * (Distance(origin, destination) * spread);
}

float NormalDistribution(float u1, float u2) {
  // At u1 = 1 the logarithm of 0 would be infinite. The floor, 2^-24, is the smallest gap below 1
  // that a float can hold, and limits the result to about 5.77 either way.
  const float aboveZero = std::max(1 - u1, std::numeric_limits<float>::epsilon() / 2);
  return std::sqrt(-2 * std::log(aboveZero)) * std::sin(2 * kPi * (1 - u2));
}

}  // namespace quorvel::shooter
