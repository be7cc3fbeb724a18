#pragma once

#include "core/triggers/igniter.h"
#include "core/variables/properties.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"

namespace quorvel {

/// The base of the sources that meet another object, and can put both into variables.
class ContactIgniter : public Igniter {
public:
  VariableProperty storeSelf;
  VariableProperty storeCollider;

  static void Describe(TypeBuilder<ContactIgniter>& type);

protected:
  ContactIgniter() = default;

  virtual bool Accepts(const GameObject& other) const = 0;
  void Store(GameObject& other);
  /// Stores and fires, when it accepts the other object.
  void Meet(GameObject& other);
};

class ColliderContactIgniter : public ContactIgniter {
public:
  Handle<Collider> otherCollider;  ///< Only its object counts; without one, any does.

  static void Describe(TypeBuilder<ColliderContactIgniter>& type);

protected:
  ColliderContactIgniter() = default;

  bool Accepts(const GameObject& other) const override {
    return !otherCollider || &otherCollider->gameObject() == &other;
  }
};

}  // namespace quorvel
