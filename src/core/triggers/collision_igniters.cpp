/*
 * Fires a trigger when a physics contact begins or ends. The collision callback passes the other
 * object to `Meet`, which asks the filter whether it counts. The filter, by collider or by tag, is
 * the base class, and the template on top adds the event, so two filters and two events give the
 * four concrete igniters.
 */
#include "core/triggers/contact_igniter.h"

namespace quorvel {

void ContactIgniter::Describe(TypeBuilder<ContactIgniter>& type) {
  type.Field("storeSelf", &ContactIgniter::storeSelf);
  type.Field("storeCollider", &ContactIgniter::storeCollider);
}
QUORVEL_REGISTER(ContactIgniter);

void ContactIgniter::Store(GameObject& other) {
  storeSelf.Set(gameObject());
  storeCollider.Set(other);
}

void ContactIgniter::Meet(GameObject& other) {
  if (!Accepts(other)) return;
  // Stored first, so that what the trigger runs can already read both variables. A refused object
  // leaves their old values in place.
  Store(other);
  ExecuteTrigger(other);
}

void ColliderContactIgniter::Describe(TypeBuilder<ColliderContactIgniter>& type) {
  type.Field("otherCollider", &ColliderContactIgniter::otherCollider);
}
QUORVEL_REGISTER(ColliderContactIgniter);

class CollisionTagIgniter : public ContactIgniter {
public:
  std::string withTag;

  static void Describe(TypeBuilder<CollisionTagIgniter>& type) { type.Field("withTag", &CollisionTagIgniter::withTag); }

protected:
  CollisionTagIgniter() = default;

  // The tag is read at the moment of the event and must match in letter case too; one changed
  // during the contact counts for the exit.
  bool Accepts(const GameObject& other) const override { return other.tag == withTag; }
};
QUORVEL_REGISTER(CollisionTagIgniter);

template <class Filter>
class OnCollisionStart final : public Filter, public ICollisionListener {
public:
  // `this->` is needed because `Meet` comes from a base that depends on the template parameter.
  void OnCollisionEnter(const Collision& collision) override { this->Meet(collision.gameObject); }
};

template <class Filter>
class OnCollisionEnd final : public Filter, public ICollisionListener {
public:
  void OnCollisionExit(const Collision& collision) override { this->Meet(collision.gameObject); }
};

using IgniterCollisionEnter = OnCollisionStart<ColliderContactIgniter>;
using IgniterCollisionExit = OnCollisionEnd<ColliderContactIgniter>;
using IgniterCollisionEnterTag = OnCollisionStart<CollisionTagIgniter>;
using IgniterCollisionExitTag = OnCollisionEnd<CollisionTagIgniter>;
QUORVEL_REGISTER(IgniterCollisionEnter);
QUORVEL_REGISTER(IgniterCollisionExit);
QUORVEL_REGISTER(IgniterCollisionEnterTag);
QUORVEL_REGISTER(IgniterCollisionExitTag);

}  // namespace quorvel
