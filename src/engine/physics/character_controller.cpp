/*
 * Moves an upright capsule through the colliders near its path and writes the result to its
 * transform. `Move` brings the controller's entry in the collider set up to date, gathers
 * obstacles into a workspace that controllers share, and has the mover sweep the capsule through
 * them. The ground height that one move ends on goes into the next one's request, until enabling
 * the controller clears it.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/collider_set.h"
#include "engine/physics/geometry/capsule_mover.h"
#include "engine/physics/listeners.h"

namespace quorvel {
namespace {

constexpr float kLeastSkin = 0.002f;
constexpr size_t kMaxNotices = 8;

struct Workspace {
  CapsuleMover mover;
  std::vector<geometry::Convex> pieces;
};
PerRun<Workspace> workspace;

void GatherObstacles(const Transform& own, const Bounds& reach) {
  auto& [mover, pieces] = *workspace;
  mover.obstacles.clear();
  for (const ColliderEntry* entry : ColliderSet::Get().Find(reach)) {
    // Colliders below a controller are marked as walking, so this cheap flag spares the rest the
    // climb through their parents.
    if (!entry->IsSolid() || (entry->walks && entry->object->transform().IsChildOf(own))) continue;
    pieces.clear();
    CollectPieces(entry->shape, reach, kZero, pieces);
    for (const geometry::Convex& piece : pieces) mover.obstacles.push_back({piece, entry->collider, entry->walks});
  }
}

void NotifyHits(const GameObject& object, std::span<const CapsuleMover::Hit> all) {
  // A listener may move a controller itself, which ends the span.
  std::array<CapsuleMover::Hit, kMaxNotices> hits;
  const size_t count = std::min(all.size(), kMaxNotices);
  std::copy(all.end() - count, all.end(), hits.begin());
  for (const CapsuleMover::Hit& hit : std::span(hits).first(count)) {
    object.Notify<IControllerHitListener>([&](IControllerHitListener& listener) {
      listener.OnControllerColliderHit({*hit.collider, hit.point, hit.normal});
    });
  }
}

}  // namespace

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
  type.Field("center", &CharacterController::center)
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("skinWidth", &CharacterController::skinWidth)
      .Field("detectCollisions", &CharacterController::detectCollisions)
      .Reading("isGrounded", &CharacterController::IsGrounded)
      .Reading("velocity", &CharacterController::Velocity);
}

void CharacterController::OnEnable() {
  Collider::OnEnable();
  // Colliders on and below the object may have looked for a walker before this one was enabled,
  // and with the same parents they would not look again by themselves.
  ColliderSet::Get().Reattach(gameObject());
  velocity_ = kZero;
  groundHeight_.reset();
}

void CharacterController::Move(const Vector3& motion) {
  const ColliderEntry* entry = ColliderSet::EntryOf(*this);
  // In a paused frame it keeps its velocity and its footing.
  if (!entry || !IsFinite(motion) || (Time::Delta() == 0 && motion == kZero)) return;
  if (entry->form != Form()) Refresh();
  ColliderSet::Get().Flush();
  if (!entry->hasShape) return;

  // For a limit of 45 degrees the least upward normal is 0.7071 - 0.0001 = 0.7070, so ground of
  // exactly that slope still counts after rounding.
  CapsuleMover::Request request{std::get<geometry::Capsule>(entry->shape),
                                motion,
                                std::max(stepOffset, 0.f),
                                std::cos(Clamp(slopeLimit, 0.f, 90.f) * kDegToRad) - 1e-4f,
                                groundHeight_,
                                detectCollisions,
                                std::max(skinWidth, kLeastSkin)};
  // Sweeping a radius of 0.5 + 0.02 = 0.52 keeps the real capsule 0.02 away from what it meets.
  // `Reach` takes its bounds from this capsule, so it has to grow first.
  request.capsule.radius += request.skin;
  GatherObstacles(transform(), CapsuleMover::Reach(request));
  const CapsuleMover::Result result = workspace->mover.Move(request);

  transform().SetPosition(transform().Position() + result.escape + result.travel);
  groundHeight_ = result.groundHeight;
  NotifyHits(gameObject(), workspace->mover.Hits());
  // Being pushed out of an overlap is not counted as speed: only `travel` is, so 0.1 metres in
  // 0.02 seconds give 5 metres per second.
  if (Time::Delta() > 0) velocity_ = result.travel / Time::Delta();
}

QUORVEL_REGISTER(CharacterController);

}  // namespace quorvel
