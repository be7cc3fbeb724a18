/*
 * Registers object types, finds them by name and works out which kinds a type satisfies.
 * Constructing a `TypeInfo` adds it to one list and points its `Kind` back at it; name lookup,
 * `TypeOf` and the search for base classes depend on that. `Cast` and `Describe` both measure
 * where a base lies inside an instance, and both keep their results in the type, so the first use
 * does the work.
 */
#include "engine/scene/type_info.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/base/per_run.h"
#include "engine/base/suggest.h"
#include "engine/scene/component.h"

namespace quorvel {
namespace {

// Offset 0 is a valid answer, so "not tried yet" and "not of this kind" need values that no real
// offset takes.
constexpr int kUntested = INT_MIN;
constexpr int kNotOfKind = INT_MAX;

PerRun<int> lastInstanceId;

// The list is built on first use, so a `TypeInfo` constructed during static initialization can
// register whatever the order of the source files.
std::vector<const TypeInfo*>& Registry() {
  static std::vector<const TypeInfo*> types;
  return types;
}

int OffsetOf(const Kind& kind, Object& object) {
  const char* cast = static_cast<char*>(kind.cast(&object));
  return cast ? static_cast<int>(cast - reinterpret_cast<char*>(&object)) : kNotOfKind;
}

}  // namespace

void* Cast(Object& object, Kind& kind) {
  static constinit int kindCount = 0;
  // Kinds are numbered from 1 when first cast to, so 0 can mean "no number yet".
  if (kind.index == 0) kind.index = ++kindCount;
  std::vector<int>& offsets = object.Type().castOffsets_;
  // The extra room spares later kinds a resize: kind 70 on an empty table makes 134 entries,
  // enough up to kind 133.
  if (static_cast<size_t>(kind.index) >= offsets.size()) offsets.resize(kind.index + 64, kUntested);
  int& offset = offsets[kind.index];
  if (offset == kUntested) offset = OffsetOf(kind, object);
  return offset == kNotOfKind ? nullptr : reinterpret_cast<char*>(&object) + offset;
}

TypeInfo::TypeInfo(std::string_view fullName, const Recipe& recipe)
    : fullName(fullName), name(fullName.substr(fullName.rfind('.') + 1)), recipe_(recipe) {
  // The views are kept, not copied, so the characters of `fullName` must outlive the type. Without
  // a dot, `rfind` gives `npos`, and adding 1 wraps to 0, which leaves the whole name.
  recipe.kind.type = this;
  Registry().push_back(this);
}

std::span<const TypeInfo* const> TypeInfo::All() { return Registry(); }

const TypeInfo& TypeInfo::Find(std::string_view name) {
  const TypeInfo* found = nullptr;
  for (const TypeInfo* type : All()) {
    if (type->name != name && type->fullName != name) continue;
    // The search goes on after a match, so that a short name shared by two types is an error and
    // not a matter of registration order.
    if (found) throw Error("\"{}\" names two types: write \"{}\" or \"{}\"", name, found->fullName, type->fullName);
    found = type;
  }
  if (found) return *found;

  std::vector<std::string_view> names;
  for (const TypeInfo* type : All()) names.push_back(name.find('.') == name.npos ? type->name : type->fullName);
  throw Error("there is no type \"{}\"{}", name, DidYouMean(name, names));
}

const TypeInfo& TypeOf(const Kind& kind) {
  if (!kind.type) throw Error("the type {} is not registered", kind.Name());
  return *kind.type;
}

Object& TypeInfo::Create() const {
  if (IsAbstract()) throw Error("{} cannot be made: name one of its kinds with \"$type\"", name);
  Object* object = recipe_.create();
  // The constructor has already run by now, so it cannot rely on the type or the instance id.
  object->type_ = this;
  object->instanceId_ = ++*lastInstanceId;
  return *object;
}

bool TypeInfo::Makes(Kind& kind) const {
  if (IsAbstract()) return false;
  const std::unique_ptr<Object> sample(recipe_.create());
  return kind.cast(sample.get()) != nullptr;
}

// C++ cannot list a class's bases, so they are found by trying every registered class on a sample instance.
const Description& TypeInfo::Describe() const {
  const auto inherit = [this](const TypeInfo& type, int offset) {
    Description own;
    if (type.recipe_.describe) type.recipe_.describe(own);
    described_.Inherit(own, offset);
  };

  if (IsAbstract()) {
    // Without a sample this serves to look names up; the offsets come from the type of the actual object.
    inherit(TypeOf<Component>(), 0);
    inherit(*this, 0);
  } else {
    const std::unique_ptr<Object> sample(recipe_.create());
    std::vector<const TypeInfo*> bases;
    for (const TypeInfo* type : All()) {
      if (type != this && type->recipe_.describe && type->GetKind().cast(sample.get())) bases.push_back(type);
    }
    // A base is never larger than a class derived from it, so sorting by size takes in bases first
    // and this type last: sizes 48, 24, 32 become 24, 32, 48.
    std::stable_sort(bases.begin(), bases.end(), [](auto* a, auto* b) { return a->recipe_.size < b->recipe_.size; });
    bases.push_back(this);
    for (const TypeInfo* type : bases) inherit(*type, OffsetOf(type->GetKind(), *sample));
  }
  // `Described` takes an empty name to mean "not built yet", so this is what ends the rebuilding.
  described_.name = name;
  return described_;
}

}  // namespace quorvel
