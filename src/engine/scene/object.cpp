#include "engine/scene/object.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/handle.h"
#include "engine/scene/object_count.h"
#include "engine/scene/reference_changes.h"
#include "engine/scene/type_info.h"

namespace quorvel {
namespace {

constinit std::uint32_t liveCount = 0;

PerRun<int> endedCalls;
// The instance, and the file, line and column in the code, of each line that `LogErrorOnce` has written in this run.
PerRun<std::set<std::tuple<int, std::string_view, std::uint_least32_t, std::uint_least32_t>>> loggedPlaces;

}  // namespace

constinit ObjectHandle::Slot ObjectHandle::emptySlot_{};
constinit ObjectHandle::Slot* ObjectHandle::slots_ = &emptySlot_;
constinit std::uint32_t ObjectHandle::slotCount_ = 1;

void ObjectHandle::ThrowDead(const std::type_info& id) const {
  throw Error("a {} {} was used", index_ == 0 ? "missing" : "destroyed", PlainTypeName(id));
}

Object::Object() {
  using Slot = ObjectHandle::Slot;
  static auto& table = *new std::vector<Slot>(1);  // Never freed, so that static destructors may test handles.
  slot_ = table[0].nextFree;
  if (slot_ != 0) {
    table[0].nextFree = table[slot_].nextFree;
  } else {
    slot_ = ObjectHandle::slotCount_++;
    table.push_back({.generation = 1});
    ObjectHandle::slots_ = table.data();
  }
  table[slot_].object = this;
  ++liveCount;
}

Object::~Object() {
  if (!IsAlive()) return;
  ++pins_;  // Its constructor threw, or it never joined the world: only the slot is left to give back.
  Release();
}

std::uint32_t LiveObjectCount() { return liveCount; }

void Object::Release() {
  --liveCount;
  ++ReferenceChanges::count;
  ObjectHandle::Slot* slots = ObjectHandle::slots_;
  slots[slot_] = {nullptr, slots[slot_].generation + 1, slots[0].nextFree};
  slots[0].nextFree = std::exchange(slot_, 0);
  if (pins_ == 0) delete this;
}

Pin::~Pin() {
  if (object_ && --object_->pins_ == 0 && !object_->IsAlive()) delete object_;
}

std::string PlainTypeName(const std::type_info& id) {
  const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  std::string name = text ? text.get() : id.name();
  for (const std::string_view scope : {"quorvel::", "(anonymous namespace)::"}) {
    for (size_t at; (at = name.find(scope)) != name.npos;) name.erase(at, scope.size());
  }
  return name;
}

std::string RecordName(const std::type_info& id) {
  std::string name = PlainTypeName(id);
  for (size_t at; (at = name.find("::")) != name.npos;) {
    const size_t start = name.find_last_of("<, ", at) + 1;  // Where the name of this scope begins.
    // A namespace of the code is lower case; a class, or a namespace that content names, is not.
    std::islower(static_cast<unsigned char>(name[start])) ? void(name.erase(start, at + 2 - start))
                                                          : void(name.replace(at, 2, "."));
  }
  return name;
}

std::string Kind::Name() const { return type ? std::string(type->name) : PlainTypeName(id); }

void Log(LogLevel level, const Object& concerned, std::string_view message) {
  Log(level, fmt::format("{} ({} \"{}\")", message, concerned.Type().name, concerned.Name()));
}

void ReportEndedCall(const Object* called, const std::exception& error) {
  ++*endedCalls;
  called ? Log(LogLevel::Error, *called, error.what()) : Log(LogLevel::Error, error.what());
}

int EndedCallCount() { return *endedCalls; }

void LogErrorOnce(const Object& concerned, std::string_view message, const std::source_location& where) {
  if (loggedPlaces->emplace(concerned.InstanceId(), where.file_name(), where.line(), where.column()).second) {
    Log(LogLevel::Error, concerned, message);
  }
}

}  // namespace quorvel
