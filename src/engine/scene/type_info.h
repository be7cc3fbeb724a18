#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/codec.h"

namespace quorvel {

struct FieldInfo {
  enum class Role {
    Stored,   ///< Authored, copied and written to records.
    Alias,    ///< Another way to the same state: authored and animated, but not copied.
    Reading,  ///< Run-time state that scripts may print.
  };
  /// Hands a temporary with the value to the callback, and stores it back when asked to.
  using Accessor = std::function<void(void* instance, bool store, FunctionRef<void(void*)>)>;

  std::string_view name;
  const Codec* codec;
  std::ptrdiff_t offset;  ///< Of the value or, with an accessor, of the class that it expects.
  Accessor accessor;      ///< Empty for a plain data member.
  Role role = Role::Stored;

  // `instance` is a record's address, or an `Object*`.
  void Inspect(const void* instance, FunctionRef<void(const void*)> look) const;
  void Edit(void* instance, FunctionRef<void(void*)> change) const;
  Json Write(const void* instance, Dialect dialect) const;
};

/// What scene events, messages and animation events can call.
struct OperationInfo {
  std::string_view name;
  const Codec* parameter;  ///< Null when it takes none.
  std::ptrdiff_t offset;   ///< Of the class that `call` expects.
  std::function<void(void* instance, const void* argument)> call;

  void Call(void* instance, const void* argument) const { call(static_cast<char*>(instance) + offset, argument); }
};

/// The fields and operations of a record or an object type.
struct Description {
  using ShortForm = std::function<bool(void* instance, const Json&, Reader&)>;

  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  ShortForm shortForm;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  std::vector<std::string_view> FieldNames() const;

  /// A field takes the place of an earlier one of its name.
  void Add(FieldInfo field);
  void AddMember(std::string_view fieldName, const Codec& codec, std::ptrdiff_t offset);
  /// Takes in the description of a base class that lies at `offset`.
  void Inherit(const Description& base, std::ptrdiff_t offset);

  // Over the stored fields.
  Json Write(const void* instance, Dialect dialect) const;
  void Copy(void* to, const void* from) const;
  void Visit(void* instance, HandleVisitor visitor) const;
};

/// A registered class of objects; see `QUORVEL_REGISTER`.
class TypeInfo {
public:
  /// The per-frame calls that a component type overrides.
  struct Phases {
    bool start = false, fixedUpdate = false, update = false, lateUpdate = false;
  };

  struct Recipe {
    Kind& kind;
    size_t size;
    Object* (*create)();             ///< Null for an abstract class.
    void (*describe)(Description&);  ///< Null when the class adds nothing to its bases.
    Phases phases;
  };

  TypeInfo(std::string_view fullName, const Recipe& recipe);
  TypeInfo(const TypeInfo&) = delete;

  /// By class name or full name. Throws `Error` when there is none, or more than one.
  static const TypeInfo& Find(std::string_view name);
  static std::span<const TypeInfo* const> All();

  /// With what its registered bases describe; offsets count from the `Object`.
  const Description& Described() const { return described_.name.empty() ? Describe() : described_; }

  bool IsAbstract() const { return recipe_.create == nullptr; }
  /// Whether its instances are of that kind. False for an abstract class.
  bool Makes(Kind& kind) const;
  Kind& GetKind() const { return recipe_.kind; }
  const Phases& GetPhases() const { return recipe_.phases; }

  const std::string_view fullName;  ///< "Quorvel.Core.Trigger".
  const std::string_view name;      ///< "Trigger".

private:
  friend class World;
  friend void* Cast(Object&, Kind&);

  /// A new instance that lies nowhere yet.
  Object& Create() const;
  const Description& Describe() const;

  Recipe recipe_;
  mutable Description described_;
  mutable std::vector<int> castOffsets_;  // By `Kind::index`.
};

/// Throws `Error` when the class is not registered.
const TypeInfo& TypeOf(const Kind& kind);

template <class T>
const TypeInfo& TypeOf() {
  return TypeOf(kindOf<T>);
}

}  // namespace quorvel
