/*
 * Reads described fields of live objects as JSON and compares them with a script's values. A query
 * is resolved against the type descriptions when it is built, so a mistyped type or field fails
 * then, while the object is looked up anew by each `Ask`. `Ask` writes the chain of described
 * fields to JSON and follows the rest of the path inside that JSON. `InOwnForm` brings a wanted
 * value into the form that `Ask` gives, so that `Holds` can compare the two.
 */
#include "engine/application/field_query.h"

#include "engine/base/format.h"
#include "engine/base/suggest.h"
#include "engine/scene/scene.h"

namespace quorvel {
namespace {

/// "a.b[2].c" gives a, b, 2 and c.
std::vector<std::string> SplitPath(std::string_view path) {
  // Starting with one empty step keeps the result from being empty, so the constructor finds at
  // least one field or throws.
  std::vector<std::string> steps(1);
  for (const char c : path) {
    if (c == '.' || c == '[') {
      steps.emplace_back();
    } else if (c != ']') {
      steps.back() += c;
    }
  }
  return steps;
}

/// Takes a type's name, which may have dots of its own, off the front.
const TypeInfo& TakeType(std::string_view& path) {
  std::string_view name = path.substr(0, path.find('.'));
  for (const TypeInfo* type : TypeInfo::All()) {
    if (path.starts_with(fmt::format("{}.", type->fullName))) name = type->fullName;
  }
  // Without a dot the whole text was taken as the name, and nothing is left for the field.
  if (name.size() == path.size()) throw Error("expected Type.field, not \"{}\"", path);
  path.remove_prefix(name.size() + 1);
  return TypeInfo::Find(name);
}

// Only the last field is written; those before it are opened in turn to reach the record that
// holds the next.
Json WriteNested(const void* instance, std::span<const FieldInfo* const> fields) {
  if (fields.size() == 1) return fields[0]->Write(instance, Dialect::Content);
  Json json;
  fields[0]->Inspect(instance, [&](const void* record) { json = WriteNested(record, fields.subspan(1)); });
  return json;
}

const Json* StepInto(const Json& json, std::string_view step) {
  if (!json.IsArray()) return json.Find(step);
  // Text that is no number becomes -1, which as a `size_t` is huge and fails the bounds check
  // below.
  size_t index = ParseInt(step).value_or(-1);
  for (const std::string_view channels : {"xyzw", "rgba"}) {
    // "y" gives 1 and "b" gives 2. The length test keeps out "" and "xy", which `find` would also
    // locate.
    if (step.size() == 1 && channels.find(step) != channels.npos) index = channels.find(step);
  }
  return index < json.Items().size() ? &json.Items()[index] : nullptr;
}

std::optional<double> AsNumber(const Json& json) {
  if (json.IsString()) return ParseFloat(json.AsString());
  // Through its text, so that the float 0.1 equals the 0.1 of a script.
  return json.IsNumber() ? std::optional(Json::Parse(json.Dump()).AsDouble()) : std::nullopt;
}

bool AreEqual(const Json& a, const Json& b) {
  // One number is enough to compare as numbers: 5 equals "5", but differs from a text that spells
  // none. Two texts must match exactly, so "1" and "1.0" differ.
  if (a.IsNumber() || b.IsNumber()) return AsNumber(a) == AsNumber(b);
  if (a.IsArray() && b.IsArray()) return std::ranges::equal(a.Items(), b.Items(), AreEqual);
  return a.Dump() == b.Dump();
}

}  // namespace

bool HasName(const GameObject& object, std::string_view name) {
  if (object.name == name) return true;
  // The added slash makes a match begin at a whole name: in "Canvas/Menu/Play", "Menu/Play" fits
  // and "nu/Play" does not.
  return name.ends_with(object.name) && ('/' + object.Path()).ends_with(fmt::format("/{}", name));
}

// `name_` is made before `TakeType` cuts the type off `path`, so messages show the full path.
FieldQuery::FieldQuery(std::string objectName, std::string_view path)
    : objectName_(std::move(objectName)), name_(fmt::format("{} {}", objectName_, path)) {
  type_ = &TakeType(path);
  const Description* record = &type_->Described();
  for (std::string& step : SplitPath(path)) {
    // Past a field whose codec has no description, the steps can be checked only against written
    // JSON, in `Ask`.
    if (!record) {
      innerSteps_.push_back(std::move(step));
      continue;
    }
    const FieldInfo* field = record->FindField(step);
    if (!field) throw Error("{} has no field \"{}\"{}", record->name, step, DidYouMean(step, record->FieldNames()));
    fields_.push_back(field);
    record = field->codec->describe ? &field->codec->describe() : nullptr;
  }
}

Object* FieldQuery::FindOwner() const {
  Object* owner = nullptr;
  const auto hasOwner = [&](GameObject& object) {
    // An object with the name but without the type does not end the search, so a later namesake
    // can still answer.
    if (!HasName(object, objectName_)) return false;
    if (&object.Type() == type_) owner = &object;
    for (Component* component : object.Components()) {
      if (!owner && Cast(*component, type_->GetKind())) owner = component;
    }
    return owner != nullptr;
  };
  if (!FindObject(hasOwner)) FindObject(hasOwner, Inactive::Include);
  return owner;
}

FieldQuery::Answer FieldQuery::Ask() const {
  const Object* owner = FindOwner();
  if (!owner) {
    return {.whyNot = FindObject(objectName_, Inactive::Include)
                          ? fmt::format("\"{}\" has no {}", objectName_, type_->name)
                          : fmt::format("there is no object \"{}\"", objectName_)};
  }

  // A base type's description counts its offsets from that type's own `Object`; the owner's is sure to fit.
  std::vector<const FieldInfo*> fields = fields_;
  const FieldInfo* own = owner->Type().Described().FindField(fields[0]->name);
  if (own && own->codec == fields[0]->codec) fields[0] = own;

  const Json whole = WriteNested(owner, fields);
  const Json* value = &whole;
  for (const std::string& step : innerSteps_) {
    const Json* inner = StepInto(*value, step);
    // A list may still grow, so a missing step is an answer and not an exception, and a wait can
    // go on.
    if (!inner) return {.whyNot = fmt::format("{}: there is no \"{}\" in {}", name_, step, value->Dump())};
    value = inner;
  }
  return {*value};
}

Json FieldQuery::InOwnForm(const Json& value) const {
  const Codec& codec = *fields_.back()->codec;
  // References are compared by name, and a count or a label, or any other text, may be held against any number.
  const bool takesAnyNumber = &codec == &kCodec<int> || codec.name() == Coding<std::string>::Name();
  // With inner steps, `fields_.back()` is the field around the value, so its codec does not
  // describe the value itself.
  if (!innerSteps_.empty() || codec.visit || (value.IsNumber() && takesAnyNumber)) return value;

  const std::unique_ptr<void, void (*)(void*)> sample(codec.create(), codec.destroy);
  Reader reader(Dialect::Content);
  codec.read(sample.get(), value, reader);
  return codec.write(sample.get(), Dialect::Content);
}

bool IsComparison(std::string_view word) {
  return word == "==" || word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=";
}

bool Holds(const Json& actual, std::string_view comparison, const Json& wanted) {
  if (comparison == "==" || comparison == "!=") return AreEqual(actual, wanted) == (comparison == "==");
  const std::optional<double> a = AsNumber(actual), b = AsNumber(wanted);
  // Without two numbers neither "<" nor ">=" holds, so one is not simply the opposite of the
  // other.
  if (!a || !b) return false;
  return *a == *b ? comparison.ends_with('=') : comparison.starts_with('<') ? *a < *b : *a > *b;
}

}  // namespace quorvel
