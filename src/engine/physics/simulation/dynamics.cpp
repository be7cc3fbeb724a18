/*
 * Runs the Bullet world that moves the free bodies, those that are enabled and not kinematic.
 * `Dynamics` makes its `Mirror` at the first step that has one. A step lists the actors and joints
 * that the scene needs now, drops the rest, has the actors read the scene, steps Bullet and writes
 * the result to transforms and contacts; `Show` then places the free bodies between the last two
 * poses. Actors and links live on from step to step, and `round_` tells which are still in use.
 */
#include "engine/physics/simulation/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/simulation/joint_link.h"
#include "engine/physics/simulation/pair_tracker.h"
#include "engine/physics/simulation/participants.h"

namespace quorvel {
namespace {

constexpr float kContactGap = 0.01f;
/// A step much shorter than this blows joints apart, so those of slow motion are gathered.
constexpr float kShortestStep = 0.002f;

bool IsFree(const Rigidbody* body) { return body && body->IsSimulated() && !body->isKinematic; }

/// Keeps bodies joined to the same one, such as two thighs, from colliding.
class Dispatcher final : public btCollisionDispatcher {
public:
  using btCollisionDispatcher::btCollisionDispatcher;

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    // Two null pointers must not count as the same body, or things without joints would never
    // collide.
    const Actor* joinedTo = Actor::Of(*a).joinedTo;
    return !(joinedTo && joinedTo == Actor::Of(*b).joinedTo) && btCollisionDispatcher::needsCollision(a, b);
  }
};

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize = 2048;
  return sizes;
}

}  // namespace

class Dynamics::Mirror {
public:
  // The boxes of sleeping bodies are then not refreshed in each step, so `Actor::ReadPose` does it
  // for one that has been moved.
  Mirror() { world_.setForceUpdateAllAabbs(false); }

  bool IsIdle() const { return free_.empty(); }

  void Step(float deltaTime, const Vector3& gravity, PairTracker& contacts) {
    ++round_;
    ListActors();
    ListJoints();
    // Links have to go before `ReadActors`, which may replace a Bullet body that a constraint
    // still points to. `LinkJoints` makes them again afterwards.
    DropOutdated();
    pendingTime_ += deltaTime;
    // With steps of 0.0008 s, two only add up and the third simulates 0.0024 s at once.
    const float step = pendingTime_ >= kShortestStep ? std::exchange(pendingTime_, 0) : 0;
    ReadActors(gravity, step);
    LinkJoints();
    WakeNeighbours();
    if (step > 0) {
      // With 0 substeps Bullet takes the time as one step of just this length instead of cutting
      // it into fixed ones.
      world_.stepSimulation(step, 0);
      for (const auto& [depth, id, actor] : free_) actor->Finish();
      Place(1);
    }
    CollectContacts(contacts);
  }

  void Show(float fraction) {
    for (const auto& [depth, id, actor] : free_) {
      // A move that the game has made since the last step is taken over first, or placing the body
      // would undo it.
      if (actor->IsFree()) actor->ReadPose();
    }
    // When short steps are gathered, the fraction of one does not fit the way between two
    // simulated poses, so the last pose is shown.
    Place(Time::FixedDelta() >= kShortestStep ? fraction : 1);
  }

private:
  template <class T>
  struct Listed {
    std::optional<T> value;
    int round = 0;  ///< The last step that needed it.
  };

  struct Joining {
    CharacterJoint* joint;
    Actor *own, *connected;
  };

  // The first call in a round empties what the last round left, and later calls return the actor
  // as it is. The map does not move its values, so pointers to actors hold until `DropOutdated`
  // erases them.
  Actor& Need(Component& owner) {
    Listed<Actor>& listed = actors_[owner.InstanceId()];
    if (!listed.value) listed.value.emplace(world_, owner);
    Actor& actor = *listed.value;
    if (std::exchange(listed.round, round_) != round_) {
      actor.colliders.clear();
      actor.joinedTo = nullptr;
      actor.hasJoints = false;
    }
    return actor;
  }

  void ListActors() {
    for (const auto& entry : ColliderSet::Get().Entries()) {
      if (!entry->IsSolid() || !entry->hasShape) continue;
      Need(entry->body ? static_cast<Component&>(*entry->body) : *entry->collider).colliders.push_back(entry.get());
    }
    for (Rigidbody* body : participants->bodies) {
      // A free body has to fall even without colliders. A kinematic one without them matters only
      // to a joint, and `ListJoints` asks for it there.
      if (!body->isKinematic) Need(*body);
    }
  }

  void ListJoints() {
    joinings_.clear();
    for (CharacterJoint* joint : participants->joints) {
      Rigidbody *own = joint->GetComponent<Rigidbody>().Get(), *connected = joint->connectedBody.Get();
      if (!IsFree(own) && !IsFree(connected)) continue;
      if (!own || !own->IsSimulated() || own == connected || joint->HasLostItsBody()) continue;
      const Joining& joining = joinings_.emplace_back(joint, &Need(*own), connected ? &Need(*connected) : nullptr);
      joining.own->joinedTo = joining.connected;
      joining.own->hasJoints = true;
      if (joining.connected) joining.connected->hasJoints = true;
    }
  }

  void DropOutdated() {
    for (const auto& [joint, own, connected] : joinings_) {
      Listed<JointLink>& link = links_[joint->InstanceId()];
      link.round = round_;
      if (!link.value) continue;
      if (!link.value->Matches(*joint) || own->IsOutdated() || (connected && connected->IsOutdated())) {
        link.value.reset();
      }
    }
    const auto unneeded = [this](const auto& item) { return item.second.round != round_; };
    // Links go before actors, since a constraint points to the bodies of both.
    std::erase_if(links_, unneeded);
    std::erase_if(actors_, unneeded);
  }

  void ReadActors(const Vector3& gravity, float deltaTime) {
    free_.clear();
    for (auto& [id, listed] : actors_) {
      Actor& actor = *listed.value;
      actor.Read(gravity, deltaTime);
      if (actor.IsFree()) free_.emplace_back(actor.Depth(), id, &actor);
    }
    // Parents come before their children; the id settles ties, so that the order does not hang on
    // the hash map.
    std::sort(free_.begin(), free_.end());
  }

  void LinkJoints() {
    for (const auto& [joint, own, connected] : joinings_) {
      std::optional<JointLink>& link = links_[joint->InstanceId()].value;
      if (!link) link.emplace(world_, *joint, *own, connected);
      // Jointed bodies need not be a pair in the broadphase, so `WakeNeighbours` may not reach
      // this one.
      if (connected && connected->HasMoved()) own->Body().activate();
    }
  }

  void WakeNeighbours() {
    const btBroadphasePairArray& pairs = world_.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      const auto& a = *static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
      const auto& b = *static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
      if (Actor::Of(a).HasMoved()) b.activate();
      if (Actor::Of(b).HasMoved()) a.activate();
    }
  }

  void Place(float fraction) {
    for (const auto& [depth, id, actor] : free_) {
      if (actor->IsFree()) actor->Show(fraction);
    }
    for (const auto& [depth, id, actor] : free_) {
      if (actor->IsFree()) actor->RememberPose();
    }
  }

  void CollectContacts(PairTracker& contacts) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        // Bullet also keeps points that are still apart. One at 0.02 m without an impulse is no
        // touch, but one that has pushed counts at any distance.
        if (point.getDistance() > kContactGap && point.getAppliedImpulse() == 0) continue;
        const Collider* a = Actor::Of(*manifold.getBody0()).ColliderAt(point.m_index0);
        const Collider* b = Actor::Of(*manifold.getBody1()).ColliderAt(point.m_index1);
        if (a && b) contacts.Add(*a, *b, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
      }
    }
  }

  btDefaultCollisionConfiguration configuration_{PoolSizes()};
  Dispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  // By instance id.
  std::unordered_map<int, Listed<Actor>> actors_;
  // Declared after the world and the actors, so that it is destroyed before them, while the bodies
  // of its constraints still exist.
  std::unordered_map<int, Listed<JointLink>> links_;
  std::vector<Joining> joinings_;
  std::vector<std::tuple<int, int, Actor*>> free_;  // By depth and id: placing a parent moves its children.
  int round_ = 0;
  float pendingTime_ = 0;
};

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::Step(float deltaTime, const Vector3& gravity, PairTracker& contacts) {
  const bool anyFree = std::any_of(participants->bodies.begin(), participants->bodies.end(), IsFree);
  // When the last free body has gone, the mirror is not idle yet and gets one more step, which
  // empties its list.
  if (!anyFree && (!mirror_ || mirror_->IsIdle())) return;
  if (!mirror_) mirror_ = std::make_unique<Mirror>();
  mirror_->Step(deltaTime, gravity, contacts);
}

void Dynamics::Show(float fraction) {
  if (mirror_) mirror_->Show(fraction);
}

}  // namespace quorvel
