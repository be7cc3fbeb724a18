#pragma once

#include <cstdint>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace quorvel {

class TypeInfo;
template <class T>
class TypeBuilder;

/// Where something that was just read from a content file lies.
struct LoadInfo {
  std::string_view path;  ///< The file's resource path.
  bool inScene = false;   ///< It is placed in a scene, not part of a template or an asset.
};

/// The base of all that the world owns: scene objects, components and assets. Everything else holds a `Handle`.
class Object {
public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const TypeInfo& Type() const { return *type_; }
  /// Positive, and never used twice in a run.
  int InstanceId() const { return instanceId_; }
  virtual std::string_view Name() const = 0;

  /// False only where a routine or a `Pin` keeps the memory of something destroyed.
  bool IsAlive() const { return slot_ != 0; }
  /// `Destroy` was called on it, so this is its last frame.
  bool IsDoomed() const { return doomed_; }

  /// Called once its file has been read and every reference is in place, to derive links and to check what the field
  /// types cannot; throwing `Error` refuses the file. It is called again on a copy that another file makes of a
  /// template.
  virtual void OnLoaded(const LoadInfo&) {}

protected:
  Object();

private:
  friend class Copier;
  friend class ObjectHandle;
  friend class Pin;
  friend class TypeInfo;
  friend class World;

  /// Makes every handle read as nothing, and frees the memory unless it is pinned.
  void Release();

  const TypeInfo* type_ = nullptr;
  mutable Object* copy_ = nullptr;  // Set only while a copy is being made.
  std::uint32_t slot_;
  int instanceId_ = 0;
  mutable int pins_ = 0;
  bool doomed_ = false;
};

/// Keeps an object's memory, though not its life.
class Pin {
public:
  Pin() = default;
  explicit Pin(const Object& object) : object_(&object) { ++object.pins_; }
  Pin(Pin&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  Pin& operator=(Pin&& other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Pin();

  const Object* Get() const { return object_; }

private:
  const Object* object_ = nullptr;
};

/// A class or interface that objects can be tested against.
struct Kind {
  void* (*cast)(Object*);
  const std::type_info& id;
  const TypeInfo* type = nullptr;  ///< Set when the class is registered.
  int index = 0;                   ///< Into each type's table of known casts; 0 until the first test.

  std::string Name() const;
};

template <class T>
inline constinit Kind kindOf{[](Object* object) -> void* { return dynamic_cast<T*>(object); }, typeid(T)};

/// As `dynamic_cast`, but a table look-up after the first time.
void* Cast(Object& object, Kind& kind);

/// The object as a class or an interface; null when it is not one.
template <class T>
T* As(Object& object) {
  return static_cast<T*>(Cast(object, kindOf<T>));
}

/// A class's name without its namespaces.
std::string PlainTypeName(const std::type_info& id);
/// A record's name as authors read it: "Trigger.Item" for a class inside another, without the namespaces of the code.
std::string RecordName(const std::type_info& id);

/// Writes a line that names the object it concerns.
void Log(LogLevel level, const Object& concerned, std::string_view message);

template <class... Args>
void LogWarning(const Object& concerned, fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, concerned, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(const Object& concerned, fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, concerned, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs an error that has ended a call into `called` (null when no object is known), with its name, and counts it.
void ReportEndedCall(const Object* called, const std::exception& error);
/// How many calls into objects an error has ended in this run. None should: see `TryStep`.
int EndedCallCount();

/// Calls into an object. An error that it raises is logged with its name, and false is returned.
template <class Call>
bool Guarded(const Object& called, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    ReportEndedCall(&called, error);
    return false;
  }
}

/// Logs an error line that names `concerned`, once for each object and place in the code, however often it is reached.
void LogErrorOnce(const Object& concerned, std::string_view message,
                  const std::source_location& where = std::source_location::current());

/// Runs one step of a call that needs what content may leave out, such as a reference. An `Error` that the step
/// raises costs only that step: its line, with the object's name, comes once for each object and step, and the rest
/// of the call, with its state changes and events, goes on. True when the step ran to its end.
template <class Step>
bool TryStep(const Object& owner, Step&& step, const std::source_location& where = std::source_location::current()) {
  try {
    step();
    return true;
  } catch (const Error& error) {
    LogErrorOnce(owner, error.what(), where);
    return false;
  }
}

}  // namespace quorvel
