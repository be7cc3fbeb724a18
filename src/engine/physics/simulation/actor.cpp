/*
 * Keeps one Bullet body in line with its owner in the scene. Before a step `Read` rebuilds that
 * body if it is outdated and takes over pose and velocities; after it `Finish` hands the
 * velocities back and `Show` writes the transform. `shown_` is the object's pose as last read or
 * written, so a difference from it is a move by the game. `previous_` is the Bullet body's pose
 * before the step, and `bodyInObject_` leads from one space to the other.
 */
#include "engine/physics/simulation/actor.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/bullet_shapes.h"

namespace quorvel {
namespace {

constexpr float kFriction = 0.8f;  ///< Bullet multiplies those of both sides.
constexpr float kSleepSpeed = 0.1f, kSleepSpin = 0.3f;
constexpr float kMaxSpeed = 1000, kMaxSpin = 30;
constexpr float kLongestCarry = 1;  ///< Metres in a step; a kinematic body that goes farther has been teleported.
// Thin limbs between heavy ones shake for ever unless they turn reluctantly.
constexpr float kJointedInertia = 4, kJointedAngularDrag = 3;

// Two rows of the rotation are enough, since the third is their cross product. A tolerance of 0
// asks for equality.
bool Near(const btTransform& a, const btTransform& b, float tolerance) {
  const auto near = [&](const btVector3& u, const btVector3& v) { return u.distance2(v) <= tolerance * tolerance; };
  return near(a.getOrigin(), b.getOrigin()) && near(a.getBasis()[0], b.getBasis()[0]) &&
         near(a.getBasis()[1], b.getBasis()[1]);
}

const geometry::TriangleMesh* MeshOf(const ColliderEntry& entry) {
  const auto* placed = std::get_if<geometry::PlacedMesh>(&entry.shape);
  return placed ? placed->mesh : nullptr;
}

Vector3 Tamed(const Vector3& velocity, float drag, float deltaTime, float limit) {
  // Dividing cannot turn the velocity round, however great the drag. At 10 m/s with a drag of 1
  // and a step of 0.02 s, 10 / 1.02 leaves about 9.8.
  const Vector3 slowed = ClampLength(velocity / (1 + std::max(drag, 0.f) * deltaTime), limit);
  return IsFinite(slowed) ? slowed : kZero;
}

}  // namespace

Actor::Actor(btDiscreteDynamicsWorld& world, Component& owner)
    : world_(world), owner_(owner), rigidbody_(As<Rigidbody>(owner)) {}

Actor::~Actor() { LeaveWorld(); }

bool Actor::IsFree() const { return free_ && rigidbody_ && rigidbody_->IsSimulated() && !rigidbody_->isKinematic; }

int Actor::Depth() const {
  int depth = 0;
  for (auto at = owner_->transform().Parent(); at; at = at->Parent()) ++depth;
  return depth;
}

const Collider* Actor::ColliderAt(int part) const {
  // For a shape without children Bullet's index may be -1 or that of a triangle; the clamp then
  // leads to the single part.
  return parts_.empty() ? nullptr : parts_[Clamp(part, 0, static_cast<int>(parts_.size()) - 1)].collider.Get();
}

btTransform Actor::ObjectPose() const {
  // A lone collider has its pose read from the first entry, so `colliders` must be filled by now.
  if (!rigidbody_) return ToBullet(colliders[0]->center, colliders[0]->rotation);
  return ToBullet(owner_->transform().Position(), owner_->transform().Rotation());
}

btTransform Actor::PoseInObject(const ColliderEntry& entry) const {
  return rigidbody_ ? ObjectPose().inverseTimes(ToBullet(entry.center, entry.rotation)) : btTransform::getIdentity();
}

bool Actor::IsOutdated() const {
  if (!body_ || colliders.size() != parts_.size()) return true;
  if (rigidbody_ && (free_ == rigidbody_->isKinematic || joined_ != hasJoints || mass_ != rigidbody_->SafeMass())) {
    return true;
  }
  for (size_t i = 0; i < parts_.size(); ++i) {
    const ColliderEntry& entry = *colliders[i];
    const Part& part = parts_[i];
    if (part.collider != entry.collider || part.mesh != MeshOf(entry)) return true;
    if (part.revision == entry.revision) continue;
    // A new revision alone costs no rebuild: when the whole object has moved, its colliders lie in
    // it as before.
    if (Distance(part.dimensions, entry.dimensions) > 1e-3f || !Near(part.inObject, PoseInObject(entry), 2e-3f)) {
      return true;
    }
  }
  return false;
}

void Actor::Read(const Vector3& gravity, float deltaTime) {
  moved_ = false;
  if (IsOutdated()) Build();
  if (rigidbody_ || parts_[0].revision != colliders[0]->revision) ReadPose();
  for (size_t i = 0; i < parts_.size(); ++i) parts_[i].revision = colliders[i]->revision;

  if (free_) {
    Drive(*rigidbody_, gravity, deltaTime);
  } else if (rigidbody_) {
    // Bullet works out the velocity of a kinematic body that is awake from how it has moved.
    body_->forceActivationState(moved_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // A sleeping kinematic body keeps the velocity that it has, so one that has stopped would go
    // on dragging what lies on it.
    body_->setLinearVelocity({0, 0, 0});
    body_->setAngularVelocity({0, 0, 0});
  }
}

void Actor::ReadPose() {
  const btTransform pose = ObjectPose();
  if (Near(pose, shown_, free_ ? 5e-4f : 0)) return;
  const bool carries = rigidbody_ && !free_ && pose.getOrigin().distance(shown_.getOrigin()) < kLongestCarry;
  // Bullet takes a kinematic body's velocity from the way between this pose and the new one. 0.1 m
  // in a step of 0.02 s makes 5 m/s, while after a teleport the two are equal and nothing is flung
  // away. It has to come before `shown_` is overwritten.
  body_->setInterpolationWorldTransform((carries ? shown_ : pose) * bodyInObject_);
  shown_ = pose;
  // With the start moved too, a teleport is neither blended by `Show` nor taken for tunnelling.
  previous_ = pose * bodyInObject_;
  body_->setWorldTransform(previous_);
  // The tensor depends on the rotation, and `Drive` turns impulses into spin with it.
  body_->updateInertiaTensor();
  body_->activate();
  world_.updateSingleAabb(body_.get());
  moved_ = true;
}

void Actor::Drive(Rigidbody& rigidbody, const Vector3& gravity, float deltaTime) {
  const btVector3 pull = ToBullet(rigidbody.useGravity ? gravity : kZero);
  // `Finish` copied these velocities out unchanged, so a difference means that the game has set or
  // pushed the body. The test has to come before they are overwritten below.
  if (pull != body_->getGravity() || ToBullet(rigidbody.velocity) != body_->getLinearVelocity() ||
      ToBullet(rigidbody.angularVelocity) != body_->getAngularVelocity()) {
    body_->activate();
  }
  body_->setGravity(pull);

  const Vector3 lever = FromBullet(shown_.getBasis() * bodyInObject_.getOrigin());
  // Shifts the moment from the object's position to the centre of mass. An impulse through that
  // centre has the moment lever x impulse, so the difference is zero and it gives no spin. The
  // exchange makes each impulse count once.
  const Vector3 moment =
      std::exchange(rigidbody.pointMoment_, kZero) - Cross(lever, std::exchange(rigidbody.pointImpulse_, kZero));
  const Vector3 spin = rigidbody.angularVelocity + FromBullet(body_->getInvInertiaTensorWorld() * ToBullet(moment));
  const float angularDrag = rigidbody.angularDrag + (joined_ ? kJointedAngularDrag : 0);
  body_->setLinearVelocity(ToBullet(Tamed(rigidbody.velocity, rigidbody.drag, deltaTime, kMaxSpeed)));
  body_->setAngularVelocity(ToBullet(Tamed(spin, angularDrag, deltaTime, kMaxSpin)));
  previous_ = body_->getWorldTransform();
}

void Actor::Finish() {
  // Comes first, while the component still holds the velocity that the body set out with.
  StopTunnelling();
  rigidbody_->sleeping_ = !body_->isActive();
  rigidbody_->velocity = FromBullet(body_->getLinearVelocity());
  rigidbody_->angularVelocity = FromBullet(body_->getAngularVelocity());
}

/// A body that has gone farther than its own size is put back where its core first met something. It keeps its speed,
/// so the next step finds the contact and answers it.
void Actor::StopTunnelling() {
  const Vector3 from = FromBullet(previous_.getOrigin());
  const Vector3 way = FromBullet(body_->getWorldTransform().getOrigin()) - from;
  // With a thinnest side of 0.1 m the core radius is 0.04 m. At 10 m/s a step of 0.02 s covers 0.2
  // m, so the path is searched.
  if (parts_.empty() || Length(way) <= coreRadius_) return;
  std::array<RaycastHit, 16> hits;
  for (const RaycastHit& hit : Physics::SphereCastAll({from, way}, coreRadius_, hits, Length(way),
                                                      {kAllLayers, QueryTriggerInteraction::Ignore})) {
    const ColliderEntry& other = *ColliderSet::EntryOf(*hit.collider);
    // Hits come nearest first, so the first that is not skipped decides. One at distance 0 was
    // touched at the start and would hold the body in place.
    if (hit.distance == 0 || !other.IsSolid() || other.body == rigidbody_) continue;
    // What goes the same way about as fast, such as the next limb, has made room by now.
    const bool loose = other.body && !other.body->isKinematic;
    // For a body at 20 m/s, another that goes 12 the same way is passed over, while one that goes
    // 5 stops it.
    if (loose && (joined_ || Dot(other.body->velocity, way) > Dot(rigidbody_->velocity, way) / 2)) continue;
    body_->getWorldTransform().setOrigin(ToBullet(from + Normalized(way) * hit.distance));
    return;
  }
}

void Actor::Show(float fraction) {
  const btTransform now = body_->getWorldTransform() * ObjectToBody(), before = previous_ * ObjectToBody();
  if (!body_->isActive() && Near(now, ObjectPose(), 1e-4f)) return;
  if (!rigidbody_->interpolate) fraction = 1;
  owner_->transform().SetPositionAndRotation(
      Lerp(FromBullet(before.getOrigin()), FromBullet(now.getOrigin()), fraction),
      Lerp(FromBullet(before.getRotation()), FromBullet(now.getRotation()), fraction));
}

void Actor::RememberPose() { shown_ = ObjectPose(); }

void Actor::Build() {
  // A change of its mass or its colliders must not set it back to the pose that it is shown in.
  const bool continues = IsFree() && Near(ObjectPose(), shown_, 5e-4f);
  // Has to be read before `LeaveWorld` destroys the old body and `AssembleShape` changes its
  // offset.
  const btTransform pose = continues ? body_->getWorldTransform() * ObjectToBody() : ObjectPose();
  LeaveWorld();
  free_ = rigidbody_ && !rigidbody_->isKinematic;
  joined_ = hasJoints;
  mass_ = rigidbody_ ? rigidbody_->SafeMass() : 0;
  // The old body used these shapes, so it must have left the world by now.
  parts_.clear();
  for (const ColliderEntry* entry : colliders) {
    parts_.push_back({entry->collider, entry->revision, MeshOf(*entry), entry->dimensions, PoseInObject(*entry),
                      MakeBulletShape(*entry, free_)});
  }

  btCollisionShape& shape = AssembleShape();
  btVector3 inertia(0, 0, 0), low, high;
  if (free_) shape.calculateLocalInertia(mass_, inertia);
  shape.getAabb(btTransform::getIdentity(), low, high);
  coreRadius_ = 0.4f * (high - low)[(high - low).minAxis()];

  body_ = std::make_unique<btRigidBody>(free_ ? mass_ : 0, nullptr, &shape, inertia * (joined_ ? kJointedInertia : 1));
  body_->setUserPointer(this);
  body_->setFriction(kFriction);
  body_->setSleepingThresholds(kSleepSpeed, kSleepSpin);
  body_->setFlags(BT_DISABLE_WORLD_GRAVITY);
  if (rigidbody_ && !free_) {
    // Replaces the static flag that Bullet gives to a mass of 0, and has to be set before the body
    // is added to the world.
    body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    rigidbody_->velocity = rigidbody_->angularVelocity = kZero;
  }
  shown_ = ObjectPose();
  previous_ = pose * bodyInObject_;
  body_->setCenterOfMassTransform(previous_);
  // For a kinematic body the call above leaves the interpolation pose at its old value, from which
  // a false velocity would be worked out.
  body_->setInterpolationWorldTransform(previous_);

  const int group = free_ ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
  // Bullet lets two bodies meet when the mask of each holds the group of the other. Those that are
  // not free therefore meet only free ones, and one without colliders meets nothing.
  const int mask = parts_.empty() ? 0 : free_ ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
  world_.addRigidBody(body_.get(), group, mask);
  moved_ = true;
}

/// Bullet turns a body about the origin of its shape, so that is put in the middle of the parts.
btCollisionShape& Actor::AssembleShape() {
  bodyInObject_.setIdentity();
  // A body without colliders still needs a shape to get its inertia from; `Build` gives it a mask
  // of 0, so the sphere touches nothing.
  if (parts_.empty()) return *(whole_ = std::make_unique<btSphereShape>(0.25f));
  if (parts_.size() == 1 && !(free_ && parts_[0].mesh)) {
    bodyInObject_ = parts_[0].inObject;
    return *parts_[0].shape;
  }

  btVector3 low(kInfinity, kInfinity, kInfinity), high = -low;
  for (const Part& part : parts_) {
    btVector3 partLow, partHigh;
    part.shape->getAabb(part.inObject, partLow, partHigh);
    low.setMin(partLow);
    high.setMax(partHigh);
  }
  bodyInObject_.setOrigin((low + high) / 2);
  auto compound = std::make_unique<btCompoundShape>(false);
  // The compound does not own its children; `parts_` has to keep them alive.
  for (const Part& part : parts_) compound->addChildShape(ObjectToBody() * part.inObject, part.shape.get());
  return *(whole_ = std::move(compound));
}

void Actor::LeaveWorld() {
  if (!body_) return;
  // What lay on it must notice that it has gone.
  btBroadphasePairArray& pairs = world_.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    if (a == body_.get() || b == body_.get()) (a == body_.get() ? b : a)->activate();
  }
  // The loop has to run first, since the removal takes the body's pairs away.
  world_.removeRigidBody(body_.get());
  body_.reset();
}

}  // namespace quorvel
