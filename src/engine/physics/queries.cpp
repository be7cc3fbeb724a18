/*
 * Answers ray, sphere and overlap questions against the entries of `ColliderSet`. The casts end in
 * `CastAll`, which takes the candidates along the ray, has `CastAt` measure each that passes the
 * filter and keeps the nearest in the caller's buffer, sorted. The overlaps go through
 * `ForEachOverlap`, which hands each match to a callback in the order of the set. Both paths share
 * the scratch list `pieces`, so no query may start while another still reads it.
 */
#include "engine/physics/collider_set.h"
#include "engine/physics/physics.h"

namespace quorvel::Physics {
namespace {

using namespace geometry;

constexpr float kLeastRadius = 1e-3f;
constexpr float kLongestCast = 1e6f;

PerRun<std::vector<Convex>> pieces;

// `UseGlobal` and `Collide` come to the same here: only `Ignore` turns triggers away.
bool Passes(const ColliderEntry& entry, const QueryFilter& filter) {
  return filter.layers.Contains(entry.object->Layer()) &&
         !(entry.collider->isTrigger && filter.triggers == QueryTriggerInteraction::Ignore);
}

/// A radius of 0 makes it a ray.
std::optional<Contact> CastAt(const ColliderEntry& entry, const Ray& ray, float radius, float length) {
  const Capsule sphere{ray.origin, ray.origin, radius};
  // The collider ends within this distance, so a long ray gathers only the pieces near it.
  length = std::min(length, Distance(ray.origin, entry.bounds.Center()) + Length(entry.bounds.Extents()) + radius);
  pieces->clear();
  CollectPieces(entry.shape, BoundsOf(sphere), ray.direction * length, *pieces);

  std::optional<Contact> nearest;
  for (const Convex& piece : *pieces) {
    // A sphere that starts in a piece ends the search, since no hit can be nearer than 0.
    if (radius > 0 && Separate(sphere, piece).distance < 0) return Contact{0, kZero, -ray.direction};
    if (const auto hit = radius > 0 ? Sweep(sphere, ray.direction, length, piece) : Cast(ray, length, piece)) {
      nearest = hit;
      // Later pieces are tried only up to this hit, so the last one found is the nearest.
      length = hit->distance;
    }
  }
  return nearest;
}

std::span<RaycastHit> CastAll(Ray ray, float radius, std::span<RaycastHit> buffer, float length, QueryFilter filter) {
  ray.direction = Normalized(ray.direction);
  length = std::min(length, kLongestCast);
  // The cap comes first, so an infinite `maxDistance` becomes 1e6 and passes, while an infinite or
  // NaN origin or radius gives no finite end point and finds nothing.
  if (buffer.empty() || ray.direction == kZero || !IsFinite(ray.GetPoint(length + radius)) || length < 0) return {};

  size_t count = 0;
  for (const ColliderEntry* entry : ColliderSet::Get().FindAlong(ray, length, radius)) {
    const auto hit = Passes(*entry, filter) ? CastAt(*entry, ray, radius, length) : std::nullopt;
    if (!hit) continue;
    // A full buffer gives up its last hit, which is no nearer than the new one, as `length` has
    // shrunk to it. With room for two, hits at 4, 9 and 6 leave 4 and 6.
    size_t slot = count < buffer.size() ? count++ : count - 1;
    for (; slot > 0 && buffer[slot - 1].distance > hit->distance; --slot) buffer[slot] = buffer[slot - 1];
    buffer[slot] = {entry->collider, hit->point, hit->normal, hit->distance};
    if (count == buffer.size()) length = buffer.back().distance;
  }
  return buffer.first(count);
}

template <class Take>
void ForEachOverlap(const Capsule& capsule, QueryFilter filter, const Take& take) {
  if (!IsFinite(capsule.a + capsule.b) || !(capsule.radius >= 0)) return;
  const Shape shape = Capsule{capsule.a, capsule.b, std::min(capsule.radius, kLongestCast)};
  for (const ColliderEntry* entry : ColliderSet::Get().Find(BoundsOf(shape))) {
    if (Passes(*entry, filter) && Overlap(shape, entry->shape, *pieces)) take(*entry->collider);
  }
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
  RaycastHit hit;
  return RaycastAll(ray, {&hit, 1}, maxDistance, filter).empty() ? std::nullopt : std::optional(hit);
}

std::optional<RaycastHit> Linecast(const Vector3& from, const Vector3& to, QueryFilter filter) {
  return Raycast({from, to - from}, Distance(from, to), filter);
}

std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance, QueryFilter filter) {
  return CastAll(ray, 0, buffer, maxDistance, filter);
}

std::span<RaycastHit> SphereCastAll(const Ray& ray, float radius, std::span<RaycastHit> buffer, float maxDistance,
                                    QueryFilter filter) {
  // A radius of 0 would turn the cast into a ray, which does not report a collider that it starts
  // in.
  return CastAll(ray, std::max(radius, kLeastRadius), buffer, maxDistance, filter);
}

std::vector<Handle<Collider>> OverlapSphere(const Vector3& center, float radius, QueryFilter filter) {
  std::vector<Handle<Collider>> found;
  ForEachOverlap({center, center, radius}, filter, [&](Collider& collider) { found.emplace_back(collider); });
  return found;
}

std::span<Handle<Collider>> OverlapSphere(const Vector3& center, float radius, std::span<Handle<Collider>> buffer,
                                          QueryFilter filter) {
  return OverlapCapsule(center, center, radius, buffer, filter);
}

std::span<Handle<Collider>> OverlapCapsule(const Vector3& a, const Vector3& b, float radius,
                                           std::span<Handle<Collider>> buffer, QueryFilter filter) {
  size_t count = 0;
  ForEachOverlap({a, b, radius}, filter, [&](Collider& collider) {
    // Once the buffer is full the rest are dropped, even those that are nearer.
    if (count < buffer.size()) buffer[count++] = collider;
  });
  return buffer.first(count);
}

}  // namespace quorvel::Physics
