#pragma once

#include <bit>

#include "engine/scene/codings.h"

namespace quorvel {

class Component;

/// What a type's `static void Describe(TypeBuilder<T>& type)` is given. One line for each field gives loading, copying,
/// records, printing and animation. An object type gets what its registered bases describe without asking.
template <class T>
class TypeBuilder {
public:
  explicit TypeBuilder(Description& description) : description_(description) {}

  /// An authored data member.
  template <class Value, class Class>
  TypeBuilder& Field(std::string_view name, Value Class::*member) {
    // In the ABI of all our platforms a pointer to a data member is that member's offset.
    description_.AddMember(name, kCodec<Value>, std::bit_cast<std::ptrdiff_t>(static_cast<Value T::*>(member)));
    return *this;
  }

  /// An authored value behind a getter and a setter, which is also called before the component wakes and on templates.
  template <class Get, class Set>
  TypeBuilder& Property(std::string_view name, Get get, Set set) {
    return Accessed(name, get, set, FieldInfo::Role::Stored);
  }

  /// A property that is another view of state already described, and so is not copied.
  template <class Get, class Set>
  TypeBuilder& Alias(std::string_view name, Get get, Set set) {
    return Accessed(name, get, set, FieldInfo::Role::Alias);
  }

  /// Run-time state, a data member or a getter, that a script may `print` or wait for.
  template <class Get>
  TypeBuilder& Reading(std::string_view name, Get get) {
    return Accessed(name, get, nullptr, FieldInfo::Role::Reading);
  }

  /// A member function with at most one parameter that scene events and messages may call.
  template <class Result, class Class, class... Parameter>
  TypeBuilder& Operation(std::string_view name, Result (Class::*method)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1);
    const Codec* parameter = nullptr;
    ((parameter = &kCodec<std::decay_t<Parameter>>), ...);
    description_.operations.push_back(
        {name, parameter, 0, [method](void* instance, [[maybe_unused]] const void* argument) {
           (static_cast<T*>(instance)->*method)(*static_cast<const std::decay_t<Parameter>*>(argument)...);
         }});
    return *this;
  }

  /// Sees a content file's JSON before the long form is tried, and tells whether it has read it.
  TypeBuilder& ShortForm(bool (*read)(T& value, const Json& json, Reader& reader)) {
    description_.shortForm = [read](void* instance, const Json& json, Reader& reader) {
      return read(*static_cast<T*>(instance), json, reader);
    };
    return *this;
  }

  /// For a record: takes in what its base record describes.
  template <class Record>
  TypeBuilder& Base() {
    T sample;
    description_.Inherit(Coding<Record>::Described(),
                         reinterpret_cast<char*>(static_cast<Record*>(&sample)) - reinterpret_cast<char*>(&sample));
    return *this;
  }

private:
  template <class Get, class Set>
  TypeBuilder& Accessed(std::string_view name, Get get, Set set, FieldInfo::Role role) {
    using Value = std::decay_t<std::invoke_result_t<Get, T&>>;
    const auto access = [=](void* instance, [[maybe_unused]] bool store, FunctionRef<void(void*)> use) {
      Value value = std::invoke(get, *static_cast<T*>(instance));
      use(&value);
      if constexpr (!std::is_null_pointer_v<Set>) {
        if (store) std::invoke(set, *static_cast<T*>(instance), std::move(value));
      }
    };
    description_.Add({name, &kCodec<Value>, 0, access, role});
    return *this;
  }

  Description& description_;
};

template <class T>
TypeInfo::Recipe RecipeFor() {
  TypeInfo::Recipe recipe{kindOf<T>, sizeof(T)};
  if constexpr (std::is_default_constructible_v<T>) recipe.create = []() -> Object* { return new T(); };
  if constexpr (DescribesItself<T>) {
    recipe.describe = [](Description& description) {
      TypeBuilder<T> builder(description);
      T::Describe(builder);
    };
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    // A call that T does not override is still a member of Component.
    using Inherited = void (Component::*)();
    recipe.phases.start = !requires(Inherited call) { call = &T::Start; };
    recipe.phases.fixedUpdate = !requires(Inherited call) { call = &T::FixedUpdate; };
    recipe.phases.update = !requires(Inherited call) { call = &T::Update; };
    recipe.phases.lateUpdate = !requires(Inherited call) { call = &T::LateUpdate; };
  }
  return recipe;
}

}  // namespace quorvel

#define QUORVEL_JOIN_NOW(a, b) a##b
#define QUORVEL_JOIN(a, b) QUORVEL_JOIN_NOW(a, b)

/// Makes a component or asset class known by name; write it once, in a `.cpp` file. Base classes that describe fields
/// or that fields refer to are registered too: a protected constructor marks one as abstract.
#define QUORVEL_REGISTER(Type) QUORVEL_REGISTER_AS(Type, QUORVEL_TYPE_NAMESPACE "." #Type)

/// The same, for a class whose full name is not its module's namespace and its own name.
#define QUORVEL_REGISTER_AS(Type, fullName) \
  static const ::quorvel::TypeInfo QUORVEL_JOIN(registeredType, __COUNTER__)(fullName, ::quorvel::RecipeFor<Type>())
