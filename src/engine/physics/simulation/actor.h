#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/collider_set.h"

class btDiscreteDynamicsWorld;

namespace quorvel {

/// Bullet's mirror of a rigid body with its solid colliders, or of a solid collider that has no body.
class Actor {
public:
  /// Where it needs one, `owner` is the body; else it is the one collider.
  Actor(btDiscreteDynamicsWorld& world, Component& owner);
  ~Actor();

  static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

  /// Filled anew before each `Read`.
  std::vector<const ColliderEntry*> colliders;
  /// The actor that its joint leads to.
  const Actor* joinedTo = nullptr;
  bool hasJoints = false;

  /// Whether `Read` would have to make its Bullet body anew, which nothing may be joined to then.
  bool IsOutdated() const;
  /// Takes over what the game has changed since the last step.
  void Read(const Vector3& gravity, float deltaTime);
  /// Takes over a move of its transform that `Show` did not make.
  void ReadPose();
  /// After a step: hands the velocities back, and stops it short of what it would have passed through.
  void Finish();
  /// Puts its transform `fraction` of the way from the step before last to the last one.
  void Show(float fraction);
  /// Once everything has been shown.
  void RememberPose();

  btRigidBody& Body() const { return *body_; }
  /// Moved by the simulation. That ends at once when its body is made kinematic or is disabled.
  bool IsFree() const;
  bool HasMoved() const { return moved_; }
  int Depth() const;
  /// From the space of its object, without scale, to that of its Bullet body.
  btTransform ObjectToBody() const { return bodyInObject_.inverse(); }
  /// By the part that Bullet names in a contact.
  const Collider* ColliderAt(int part) const;

private:
  struct Part {
    Handle<Collider> collider;
    int revision = 0;
    const geometry::TriangleMesh* mesh = nullptr;
    Vector3 dimensions;
    btTransform inObject;
    std::unique_ptr<btCollisionShape> shape;
  };

  btTransform ObjectPose() const;
  btTransform PoseInObject(const ColliderEntry& entry) const;
  void Build();
  btCollisionShape& AssembleShape();
  void LeaveWorld();
  void Drive(Rigidbody& rigidbody, const Vector3& gravity, float deltaTime);
  void StopTunnelling();

  btDiscreteDynamicsWorld& world_;
  Handle<Component> owner_;
  Handle<Rigidbody> rigidbody_;
  std::vector<Part> parts_;
  std::unique_ptr<btCollisionShape> whole_;
  std::unique_ptr<btRigidBody> body_;
  bool free_ = false, joined_ = false, moved_ = false;
  float mass_ = 0;
  float coreRadius_ = 0;  // Of a sphere about its centre that lies well inside it.
  btTransform bodyInObject_, shown_, previous_;
};

}  // namespace quorvel
