#pragma once

#include "core/variables/list_variables.h"
#include "core/variables/variables_events.h"

namespace quorvel {

/// Reads and writes variables by name. What is not found reads as no value, and writing it does nothing. A write that
/// the variable accepts raises its change event, even when the value stays the same.
struct VariablesManager {
  static VariablesEvents& Events();

  static AnyValue GetGlobal(std::string_view name);
  static void SetGlobal(std::string_view name, const AnyValue& value);
  static DataType GetGlobalType(std::string_view name);
  static bool ExistsGlobal(std::string_view name);

  /// `name` may be a path; see `LocalVariablesUtilities::Get`.
  static AnyValue GetLocal(Handle<GameObject> object, std::string_view name, bool inChildren = false);
  static void SetLocal(Handle<GameObject> object, std::string_view name, const AnyValue& value,
                       bool inChildren = false);
  static DataType GetLocalType(Handle<GameObject> object, std::string_view name, bool inChildren = false);

  /// From the last element to the first, each with its event.
  static void ListClear(Handle<ListVariables> list);

  /// Puts every store back to its definitions, without any event.
  static void Reset();
};

}  // namespace quorvel
