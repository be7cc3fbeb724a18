/*
 * Turns physics trigger callbacks into ExecuteTrigger, for colliders picked by a contact filter, a
 * tag or being the player. Enter and exit sources react to the callback directly. Stay sources
 * note the time of entry and compare it in each stay callback, and the key source combines a flag
 * set by physics with a key press read in Update. The templates add the volume's body or the
 * timing on top of whichever filter they are given.
 */
#include "core/services/hooks.h"
#include "core/triggers/contact_igniter.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"

namespace quorvel {

class VolumeTagIgniter : public ContactIgniter {
public:
  std::string objectWithTag;

  static void Describe(TypeBuilder<VolumeTagIgniter>& type) {
    type.Field("objectWithTag", &VolumeTagIgniter::objectWithTag);
  }

protected:
  VolumeTagIgniter() = default;

  // An exact comparison, so an empty objectWithTag accepts only objects whose own tag is empty.
  bool Accepts(const GameObject& other) const override { return other.tag == objectWithTag; }
};
QUORVEL_REGISTER(VolumeTagIgniter);

/// Gives its volume a body, so that it notices colliders that have none.
template <class Filter>
class VolumeIgniter : public Filter, public ITriggerListener {
public:
  void Start() override {
    // A body that the author has set up is kept with its settings. Only a missing one is added, as
    // kinematic, so that forces and gravity do not move the volume.
    if (this->template GetComponent<Rigidbody>()) return;
    this->gameObject().template AddComponent<Rigidbody>([](Rigidbody& body) { body.isKinematic = true; });
  }
};

/// Stores whatever enters, also when it does not fire for it.
template <class Filter>
class OnVolumeEnter final : public VolumeIgniter<Filter> {
public:
  void OnTriggerEnter(Collider& other) override {
    // Stored before the filter and before the trigger, so its items read the object that has just
    // entered.
    this->Store(other.gameObject());
    if (this->Accepts(other.gameObject())) this->ExecuteTrigger(other.gameObject());
  }
};

using IgniterTriggerEnter = OnVolumeEnter<ColliderContactIgniter>;
using IgniterTriggerEnterTag = OnVolumeEnter<VolumeTagIgniter>;
QUORVEL_REGISTER(IgniterTriggerEnter);
QUORVEL_REGISTER(IgniterTriggerEnterTag);

class IgniterTriggerExit final : public VolumeIgniter<ColliderContactIgniter> {
public:
  void OnTriggerExit(Collider& other) override { Meet(other.gameObject()); }
};
QUORVEL_REGISTER(IgniterTriggerExit);

/// Unlike the other sources with a tag, this takes an empty one for any.
class IgniterTriggerExitTag final : public VolumeIgniter<VolumeTagIgniter> {
public:
  void OnTriggerExit(Collider& other) override { Meet(other.gameObject()); }

private:
  bool Accepts(const GameObject& other) const override { return objectWithTag.empty() || other.tag == objectWithTag; }
};
QUORVEL_REGISTER(IgniterTriggerExitTag);

/// Fires once for each entry, after more than `duration` seconds inside.
template <class Base>
class StayIgniter : public Base, public ITriggerListener {
public:
  float duration = 2;

  void OnTriggerEnter(Collider& other) override {
    if (!Watches(other)) return;
    // All watched colliders share one clock. Each entry restarts it and allows one more firing,
    // even if another collider is already inside.
    startTime = Time::Now();
    hasBeenExecuted = false;
  }
  void OnTriggerExit(Collider& other) override {
    // Restarts the wait for any watched collider still inside, but does not allow another firing;
    // only a new entry does that.
    if (Watches(other)) startTime = Time::Now();
  }
  void OnTriggerStay(Collider& other) override {
    // With a duration of 2 and an entry at 10, a stay callback at exactly 12 still returns, and
    // the first one after it fires.
    if (hasBeenExecuted || !Watches(other) || startTime + duration >= Time::Now()) return;
    // Set before the call, so that nothing the trigger causes can fire the same stay twice.
    hasBeenExecuted = true;
    OnTimeout(other.gameObject());
  }

private:
  // Decides which colliders drive the clock; the others neither restart it nor fire.
  virtual bool Watches(const Collider& other) const = 0;
  virtual void OnTimeout(GameObject& other) = 0;

  float startTime = 0;
  bool hasBeenExecuted = false;
};

class IgniterTriggerStayTimeout final : public StayIgniter<ColliderContactIgniter> {
public:
  static void Describe(TypeBuilder<IgniterTriggerStayTimeout>& type) {
    type.Field("duration", &IgniterTriggerStayTimeout::duration);
  }

private:
  bool Watches(const Collider& other) const override { return Accepts(other.gameObject()); }
  void OnTimeout(GameObject& other) override { Meet(other); }
};
QUORVEL_REGISTER(IgniterTriggerStayTimeout);

class IgniterPlayerStayTimeout final : public StayIgniter<Igniter> {
public:
  // Registered here and not in the template, so each concrete stay source has to list duration
  // itself.
  static void Describe(TypeBuilder<IgniterPlayerStayTimeout>& type) {
    type.Field("duration", &IgniterPlayerStayTimeout::duration);
  }

private:
  bool Watches(const Collider& other) const override { return IsColliderPlayer(other); }
  void OnTimeout(GameObject& player) override { ExecuteTrigger(player); }
};
QUORVEL_REGISTER(IgniterPlayerStayTimeout);

class IgniterPlayerEnter final : public Igniter, public ITriggerListener {
public:
  void OnTriggerEnter(Collider& other) override {
    if (IsColliderPlayer(other)) ExecuteTrigger(other.gameObject());
  }
};
QUORVEL_REGISTER(IgniterPlayerEnter);

class IgniterPlayerExit final : public Igniter, public ITriggerListener {
public:
  void OnTriggerExit(Collider& other) override {
    if (IsColliderPlayer(other)) ExecuteTrigger(other.gameObject());
  }
};
QUORVEL_REGISTER(IgniterPlayerExit);

class IgniterPlayerEnterPressKey final : public Igniter, public ITriggerListener {
public:
  KeyCode keyCode = KeyCode::E;

  static void Describe(TypeBuilder<IgniterPlayerEnterPressKey>& type) {
    type.Field("keyCode", &IgniterPlayerEnterPressKey::keyCode);
    type.Reading("playerInside", &IgniterPlayerEnterPressKey::playerInside);
  }

  // Counts the entry as a stay, so that the key already works in the step in which the player
  // arrives.
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  // Accumulates with |=, because several colliders may report in one step and a later one that is
  // not the player must not clear the flag.
  void OnTriggerStay(Collider& other) override { playerInside |= IsColliderPlayer(other); }
  // No exit comes for a collider that is switched off, so each step has to find the player inside anew.
  void FixedUpdate() override { playerInside = false; }
  // Otherwise a source switched off with the player inside could still take a key press on being
  // enabled again, before physics has reported anything.
  void OnDisable() override { playerInside = false; }

  void Update() override {
    if (!playerInside || !Input::GetKeyDown(keyCode)) return;
    // Passes on the object known to HookPlayer, not the collider that was met; if there is none,
    // the key press does nothing.
    if (const Handle<GameObject> player = HookPlayer::GetGameObject()) ExecuteTrigger(player);
  }

private:
  bool playerInside = false;
};
QUORVEL_REGISTER(IgniterPlayerEnterPressKey);

}  // namespace quorvel
