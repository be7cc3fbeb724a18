#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/scene/object.h"

namespace quorvel {

/// What every `Handle<T>` is underneath: a slot of the world's table and the generation that it had.
class ObjectHandle {
public:
  constexpr ObjectHandle() = default;
  explicit ObjectHandle(const Object* object)
      : index_(object ? object->slot_ : 0), generation_(slots_[index_].generation) {}

  Object* GetObject() const {
    const Slot& slot = slots_[index_];
    return slot.generation == generation_ ? slot.object : nullptr;
  }
  explicit operator bool() const { return GetObject() != nullptr; }

  /// All dead handles are equal, to each other and to the empty one.
  friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) { return a.GetObject() == b.GetObject(); }
  friend bool operator==(const ObjectHandle& a, const Object* b) { return a.GetObject() == b; }

  /// For the loader: an empty handle that remembers which unresolved reference (from 1) it stands for.
  static ObjectHandle Placeholder(std::uint32_t number) {
    ObjectHandle handle;
    handle.generation_ = number;
    return handle;
  }
  std::uint32_t PlaceholderNumber() const { return index_ == 0 ? generation_ : 0; }

protected:
  [[noreturn]] void ThrowDead(const std::type_info& id) const;

private:
  friend class Object;
  friend class World;

  struct Slot {
    Object* object;
    std::uint32_t generation;
    std::uint32_t nextFree;
  };
  // Slot 0 stays empty. The table outlives runs, so a handle kept from an earlier run is merely dead.
  static Slot* slots_;
  static std::uint32_t slotCount_;
  static Slot emptySlot_;

  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

/// A weak, checked reference. It tests false once its target is destroyed; using it then raises `Error`.
/// Destruction waits for the end of the frame, so the `T&` that it gives is good for the length of a call.
template <class T>
class Handle : public ObjectHandle {
public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U* object) : ObjectHandle(object) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U& object) : ObjectHandle(&object) {}

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
      : ObjectHandle(other) {}

  /// Null when empty or dead.
  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowDead(typeid(T));
    return *object;
  }

  /// Empty when the target is not a `U`.
  template <class U>
  Handle<U> As() const {
    Object* object = GetObject();
    return object ? quorvel::As<U>(*object) : nullptr;
  }
};

template <class T>
Handle(T*) -> Handle<T>;

/// Destroys an object with its children, a component or an asset at the end of the frame, or of the first frame that
/// ends `delay` seconds of game time from now. An empty handle is ignored.
void Destroy(Handle<Object> object, float delay = 0);

/// A handle that destroys its target when it lets go of it: for copies and assets made at run time.
template <class T>
class Owned : public Handle<T> {
public:
  Owned() = default;
  Owned(Handle<T> object) : Handle<T>(object) {}
  Owned(Owned&& other) noexcept : Handle<T>(other.Disown()) {}
  Owned& operator=(Owned&& other) noexcept {
    std::swap<ObjectHandle>(*this, other);
    return *this;
  }
  ~Owned() { Destroy(this->GetObject()); }

  Handle<T> Disown() { return std::exchange<Handle<T>>(*this, Handle<T>()); }
};

}  // namespace quorvel
