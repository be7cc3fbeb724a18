#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace quorvel {

/// Whether that is the object's name or the end of its path ("Menu/Play").
bool HasName(const GameObject& object, std::string_view name);

/// A script's question for a described field of a named object, which need not exist yet.
class FieldQuery {
public:
  struct Answer {
    std::optional<Json> value;
    std::string whyNot;
  };

  /// `path` is `Type.field`, and may go on into records, lists, dictionaries and vectors:
  /// `PlayerCharacter.characterLocomotion.runSpeed`, `Transform.position.y`, `Trigger.items[0]`.
  /// Throws `Error` when it names a type or a field that does not exist.
  FieldQuery(std::string objectName, std::string_view path);

  /// Of several objects with the name and the type, an active one is preferred.
  Answer Ask() const;

  /// A value as this field would write it: an enumeration's number as its name, "#ff0000" as channels.
  /// Throws `Error` when the field could never hold it.
  Json InOwnForm(const Json& value) const;

  const std::string& Name() const { return name_; }

private:
  Object* FindOwner() const;

  std::string objectName_;
  std::string name_;
  const TypeInfo* type_ = nullptr;
  std::vector<const FieldInfo*> fields_;  ///< Each inside the one before.
  std::vector<std::string> innerSteps_;   ///< Into the JSON of the last field.
};

bool IsComparison(std::string_view word);

/// Only numbers, and texts that spell numbers, are less or greater than each other.
bool Holds(const Json& actual, std::string_view comparison, const Json& wanted);

}  // namespace quorvel
