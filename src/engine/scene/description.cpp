/*
 * Applies a type's description to untyped instances, finding each field by its byte offset or
 * through its accessor. `Inspect` and `Edit` hide that difference, and `Write`, `Copy` and `Visit`
 * build on them, passing over fields whose role is not `Stored`. `Add` keeps field names unique,
 * while operations may repeat and the last one wins.
 */
#include <algorithm>

#include "engine/scene/type_info.h"

namespace quorvel {
namespace {

char* Shifted(const void* instance, std::ptrdiff_t offset) {
  return static_cast<char*>(const_cast<void*>(instance)) + offset;
}

}  // namespace

void FieldInfo::Inspect(const void* instance, FunctionRef<void(const void*)> look) const {
  if (!accessor) return look(Shifted(instance, offset));
  // The callback sees a temporary made by the getter, so the pointer must not be kept after it
  // returns.
  accessor(Shifted(instance, offset), false, look);
}

void FieldInfo::Edit(void* instance, FunctionRef<void(void*)> change) const {
  if (!accessor) return change(Shifted(instance, offset));
  // With `true`, the accessor hands the changed temporary to the setter once `change` is done, if
  // the field has one.
  accessor(Shifted(instance, offset), true, change);
}

Json FieldInfo::Write(const void* instance, Dialect dialect) const {
  Json json;
  Inspect(instance, [&](const void* value) { json = codec->write(value, dialect); });
  return json;
}

const FieldInfo* Description::FindField(std::string_view fieldName) const {
  const auto found = std::find_if(fields.begin(), fields.end(), [&](auto& field) { return field.name == fieldName; });
  return found != fields.end() ? &*found : nullptr;
}

const OperationInfo* Description::FindOperation(std::string_view operationName) const {
  // Searched from the back, since a type's operations are appended after inherited ones of the
  // same name and must hide them.
  const auto found =
      std::find_if(operations.rbegin(), operations.rend(), [&](auto& each) { return each.name == operationName; });
  return found != operations.rend() ? &*found : nullptr;
}

std::vector<std::string_view> Description::FieldNames() const {
  std::vector<std::string_view> names;
  for (const FieldInfo& field : fields) names.push_back(field.name);
  return names;
}

void Description::Add(FieldInfo field) {
  // A field described again replaces the earlier one and moves to the end: adding `a` to `a, b`
  // gives `b, a`. Writing and copying follow this order.
  std::erase_if(fields, [&](const FieldInfo& earlier) { return earlier.name == field.name; });
  fields.push_back(std::move(field));
}

void Description::AddMember(std::string_view fieldName, const Codec& codec, std::ptrdiff_t offset) {
  Add({fieldName, &codec, offset});
}

void Description::Inherit(const Description& base, std::ptrdiff_t offset) {
  for (FieldInfo field : base.fields) {
    // Offsets add up over several levels: a field at 4 in a base that lies at 8 ends up at 12. An
    // accessor gets the instance shifted likewise, so its getter still sees the base.
    field.offset += offset;
    Add(std::move(field));
  }
  for (const OperationInfo& operation : base.operations) operations.emplace_back(operation).offset += offset;
  if (base.shortForm) {
    // The inherited function expects a pointer to the base, so the instance is shifted before the
    // call.
    shortForm = [inherited = base.shortForm, offset](void* instance, const Json& json, Reader& reader) {
      return inherited(Shifted(instance, offset), json, reader);
    };
  }
}

Json Description::Write(const void* instance, Dialect dialect) const {
  Json json = Json::Object();
  json.Reserve(fields.size());
  for (const FieldInfo& field : fields) {
    if (field.role == FieldInfo::Role::Stored) json.Add(field.name, field.Write(instance, dialect));
  }
  return json;
}

void Description::Copy(void* to, const void* from) const {
  for (const FieldInfo& field : fields) {
    if (field.role != FieldInfo::Role::Stored) continue;
    if (!field.accessor) {
      field.codec->copy(Shifted(to, field.offset), Shifted(from, field.offset));
      continue;
    }
    // The target's present value is fetched, copied over and then given to its setter, so parts
    // that the codec does not copy survive.
    field.Inspect(
        from, [&](const void* source) { field.Edit(to, [&](void* target) { field.codec->copy(target, source); }); });
  }
}

void Description::Visit(void* instance, HandleVisitor visitor) const {
  for (const FieldInfo& field : fields) {
    // Fields whose codec has no `visit` are skipped, which also spares their setters a needless
    // call.
    if (field.role != FieldInfo::Role::Stored || !field.codec->visit) continue;
    field.Edit(instance, [&](void* value) { field.codec->visit(value, visitor); });
  }
}

}  // namespace quorvel
