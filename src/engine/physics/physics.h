#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace quorvel {

/// Whether a query finds trigger volumes. By the global setting it does.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct QueryFilter {
  LayerMask layers = kDefaultRaycastLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
};

struct RaycastHit {
  Handle<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

/// Questions about the enabled colliders. Those given a buffer fill its front and return that part; they never
/// allocate. A ray's direction need not be of unit length; a zero one hits nothing.
namespace Physics {

Vector3 Gravity();
void SetGravity(const Vector3& gravity);

/// The nearest hit. A ray does not hit a collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, QueryFilter filter = {});
std::optional<RaycastHit> Linecast(const Vector3& from, const Vector3& to, QueryFilter filter = {});

/// One hit for each collider, nearest first; where the buffer is too small, the farthest are left out.
std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance = kInfinity,
                                 QueryFilter filter = {});
/// The same for a sphere. A collider that it starts in is reported with distance 0 and a zero point.
std::span<RaycastHit> SphereCastAll(const Ray& ray, float radius, std::span<RaycastHit> buffer,
                                    float maxDistance = kInfinity, QueryFilter filter = {});

std::vector<Handle<Collider>> OverlapSphere(const Vector3& center, float radius, QueryFilter filter = {kAllLayers});
std::span<Handle<Collider>> OverlapSphere(const Vector3& center, float radius, std::span<Handle<Collider>> buffer,
                                          QueryFilter filter = {kAllLayers});
/// `a` and `b` are the centres of its two ends.
std::span<Handle<Collider>> OverlapCapsule(const Vector3& a, const Vector3& b, float radius,
                                           std::span<Handle<Collider>> buffer, QueryFilter filter = {kAllLayers});

}  // namespace Physics
}  // namespace quorvel
