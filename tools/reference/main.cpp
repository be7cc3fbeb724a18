// Prints the reference of every component and data asset, from their own descriptions.

#include <cstdio>
#include <map>

#include "engine/scene/asset.h"
#include "engine/scene/frame.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

// The link to #records relies on the "Records" heading that PrintReference prints last.
constexpr const char* kIntroduction = R"(# Reference

Every component and data asset, with its fields, their defaults and the operations that scene events may call. It is
generated from the code by `scripts/reference`; [authoring.md](authoring.md) tells how values are written. A record's
default shows only what differs from [that record's own](#records). A `number value` (or one of another kind) is the
constant itself or a variable reference; a `number slot` is the value of a `Variable` of that kind.
)";

/// The records that fields have been seen to use, by name.
using Records = std::multimap<std::string, const Codec*>;

void NoteRecords(const Codec& codec, Records& records) {
  if (codec.item) NoteRecords(codec.item(), records);
  // Compares addresses, not names, since different codecs may share a name; hence the multimap.
  const auto isIt = [&](const auto& entry) { return entry.second == &codec; };
  if (!codec.describe || std::any_of(records.begin(), records.end(), isIt)) return;
  // Must come before the fields are followed, so that a record that contains itself ends the
  // recursion.
  records.emplace(codec.name(), &codec);
  for (const FieldInfo& field : codec.describe().fields) NoteRecords(*field.codec, records);
}

// The codec's own destroy is the deleter, as a void pointer cannot tell how to free the value.
std::shared_ptr<void> DefaultOf(const Codec& codec) { return {codec.create(), codec.destroy}; }

/// The members of `value` that differ from those of `usual`.
Json Difference(const Json& value, const Json& usual) {
  if (!value.IsObject() || !usual.IsObject()) return value;
  Json difference = Json::Object();
  // Members found only in `usual` are not mentioned. {x: 1, y: {a: 1, b: 2}} against {x: 1, y: {a:
  // 1, b: 3}} gives {y: {b: 2}}.
  for (const Json& member : value.Members()) {
    const Json* other = usual.Find(member.Key());
    if (!other || other->Dump() != member.Dump())
      difference.Add(member.Key(), other ? Difference(member, *other) : member);
  }
  return difference;
}

std::string DefaultText(const FieldInfo& field, const void* instance) {
  if (field.role == FieldInfo::Role::Reading) return "read only";
  Json value = field.Write(instance, Dialect::Content);
  // A record equal to its own default shrinks to {}, which leaves the cell empty below. The
  // temporary default lives until this statement ends.
  if (field.codec->describe)
    value = Difference(value, field.codec->write(DefaultOf(*field.codec).get(), Dialect::Content));
  const std::string text = value.Dump();
  return text == "null" || text == "{}" || text == "[]" || text == "\"\"" ? "" : fmt::format("`{}`", text);
}

void PrintType(std::string_view title, const Description& description, const void* instance, Records& records) {
  fmt::print("\n### {}\n", title);
  // The exchange prints this with the first row only, so a type without listed fields gets no
  // empty table.
  const char* header = "\n| field | type | default |\n|---|---|---|\n";
  for (const FieldInfo& field : description.fields) {
    if (field.name == "enabled" && field.role == FieldInfo::Role::Alias) continue;  // Every component has it.
    fmt::print("{}| `{}` | {} | {} |\n", std::exchange(header, ""), field.name, field.codec->name(),
               DefaultText(field, instance));
    // Gathers the records for the last chapter while the types are printed.
    NoteRecords(*field.codec, records);
  }
  const char* lead = "\nOperations: ";
  for (const OperationInfo& operation : description.operations) {
    fmt::print("{}`{}({})`", std::exchange(lead, ", "), operation.name,
               operation.parameter ? operation.parameter->name() : "");
  }
  if (!description.operations.empty()) fmt::print("\n");
}

// Gives an instance to read the defaults from. A Transform is taken from the holder, not added to
// it like other components.
const Object* SampleOf(const TypeInfo& type) {
  if (type.Makes(kindOf<Asset>)) return &CreateAsset(type);
  GameObject& holder = GameObject::CreateTemplate("");
  if (type.Makes(kindOf<GameObject>)) return &holder;
  return type.Makes(kindOf<Transform>) ? &holder.transform() : &holder.AddComponent(type);
}

void PrintReference() {
  std::map<std::string_view, std::map<std::string_view, const TypeInfo*>> namespaces;
  for (const TypeInfo* type : TypeInfo::All()) {
    // Groups by what precedes the last dot, "a.b" for "a.b.C". The maps sort both levels, so the
    // order of All() does not show in the output.
    if (!type->IsAbstract()) namespaces[type->fullName.substr(0, type->fullName.rfind('.'))][type->name] = type;
  }

  Records records;
  fmt::print("{}", kIntroduction);
  for (const auto& [name, types] : namespaces) {
    fmt::print("\n## {}\n", name);
    for (const auto& [typeName, type] : types) PrintType(typeName, type->Described(), SampleOf(*type), records);
  }

  fmt::print("\n## Records\n");
  // Nested records were noted along with their owners, so PrintType finds no new ones during this
  // walk.
  for (const auto& [name, codec] : records) PrintType(name, codec->describe(), DefaultOf(*codec).get(), records);
}

}  // namespace
}  // namespace quorvel

int main() {
  // Needs a name to live until main ends; a temporary would be destroyed before the printing
  // starts.
  const quorvel::Run run;
  quorvel::PrintReference();
}
