/*
 * Turns parsed JSON into objects, components and assets in the care of one ResourceFile. ReadFile
 * picks the shape of the file, and the object, component and asset readers then call each other
 * down the tree. In ReadReference a string becomes a placeholder through the batch, while a value
 * written in place is built on the spot. Each new root is handed to the file before its fields are
 * read, so that a failure further down leaves it where DestroyAll finds it.
 */
#include "engine/content/content_reader.h"

#include "engine/base/suggest.h"
#include "engine/scene/instantiate.h"

namespace quorvel {
namespace {

/// Templates that each hold several of the next multiply without bound.
constexpr int kMaxCopiedObjects = 200'000;

int CountObjects(const Transform& transform) {
  int count = 1;
  for (const Transform* child : transform.Children()) count += CountObjects(*child);
  return count;
}

/// Gives a variable another value for as long as it lives.
template <class T>
class Scoped {
public:
  // T is deduced from the variable alone, so nullptr can be passed for a pointer. The destructor
  // runs on a throw as well, so the old value comes back however the scope is left.
  Scoped(T& variable, std::type_identity_t<T> value) : variable_(variable), before_(std::exchange(variable, value)) {}
  ~Scoped() { variable_ = before_; }

private:
  T& variable_;
  T before_;
};

}  // namespace

void ContentReader::ReadFile(const Json& json) {
  // "Props/Gate" gives "Gate"; without a slash, npos plus one wraps to 0 and keeps the whole path.
  const std::string stem = file_.path.substr(file_.path.rfind('/') + 1);
  if (json.Find("$type")) {
    ReadAsset(ReadType(json, kindOf<Asset>), json);
  } else if (const Json* objects = json.Find("objects")) {
    RequireOnly(json, "a scene", {"objects"});
    file_.isScene = true;
    // The holder is the first root, which makes it the file's main object and the parent of all
    // that are listed.
    GameObject& holder = file_.AddTemplate(stem);
    At("objects", [&] { ReadChildren(holder, *objects); });
  } else {
    ReadObject(json, nullptr, stem);
  }
}

GameObject& ContentReader::ReadObject(const Json& json, GameObject* parent, std::string_view defaultName) {
  RequireOnly(json, "an object",
              {"name", "id", "tag", "layer", "active", "position", "rotation", "scale", "template", "overrides",
               "components", "children"});
  GameObject* object = nullptr;
  if (const Json* path = json.Find("template")) {
    At("template", [&] { object = &CopyTemplate(*path); });
  } else {
    object = &GameObject::CreateTemplate(std::string(defaultName));
  }
  if (parent) {
    object->transform().SetParent(parent->transform(), KeepPose::Local);
  } else {
    // A copied template brings its own name, which only the file's main object gives up for the
    // default. A "name" field, read afterwards, still wins.
    if (!file_.Main()) object->name = defaultName;
    file_.Adopt(*object);
  }
  ReadObjectFields(*object, json);
  return *object;
}

GameObject& ContentReader::CopyTemplate(const Json& path) {
  const GameObject& original = batch_.RequireTemplate(path.AsString());
  // The tally runs over the whole file and is checked before copying: two copies of a template
  // with 111,111 objects come to 222,222, so the second is refused before it is made. The original
  // already holds its nested copies, so they count too.
  copiedObjects_ += CountObjects(original.transform());
  if (copiedObjects_ > kMaxCopiedObjects) throw Error("its templates come to more than {} objects", kMaxCopiedObjects);
  return CopyAsTemplate(original);
}

void ContentReader::ReadObjectFields(GameObject& object, const Json& json) {
  const auto with = [&](std::string_view key, FunctionRef<void(const Json&)> read) {
    if (const Json* member = json.Find(key)) At(key, [&] { read(*member); });
  };
  const auto finiteVector = [&](const Json& value) {
    Vector3 vector;
    Read(vector, value);
    // One sum tests all three parts: NaN and infinity carry through, and infinity minus infinity
    // is NaN.
    if (!std::isfinite(vector.x + vector.y + vector.z)) throw Error("expected finite numbers");
    return vector;
  };

  Transform& transform = object.transform();
  if (std::string id = ReadNewId(json, "id"); !id.empty()) file_.SetId(object, std::move(id));
  ReadMember(object.name, json, "name");
  ReadMember(object.tag, json, "tag");
  with("layer", [&](const Json& value) { object.SetLayer(ReadLayer(value)); });
  with("active", [&](const Json& value) { object.SetActive(value.AsBool()); });
  with("position", [&](const Json& value) { transform.SetLocalPosition(finiteVector(value)); });
  with("rotation", [&](const Json& value) { transform.SetLocalEulerAngles(finiteVector(value)); });
  with("scale", [&](const Json& value) {
    transform.SetLocalScale(value.IsNumber() ? Vector3(value.AsFloat()) : finiteVector(value));
  });
  with("components", [&](const Json& value) { ReadComponents(object, value); });
  // Overrides look up their targets before this entry's own children are made, so they reach what
  // the template brought and not what is added here.
  with("overrides", [&](const Json& value) { ReadOverrides(object, value); });
  with("children", [&](const Json& value) { ReadChildren(object, value); });
}

void ContentReader::ReadChildren(GameObject& parent, const Json& json) {
  const std::vector<Json>& items = json.Items();
  for (size_t i = 0; i < items.size(); ++i) At(i, [&] { ReadObject(items[i], &parent, "Object"); });
}

void ContentReader::ReadOverrides(GameObject& object, const Json& json) {
  for (const Json& member : json.Members()) {
    Handle<Transform> target = object.transform().Find(member.Key());
    // The wider search runs only when the direct lookup finds nothing, so a direct match wins.
    if (!target) target = object.transform().FindDescendant(member.Key());
    if (!target) {
      std::vector<std::string_view> names;
      for (const auto each : object.GetComponentsInChildren<Transform>(Inactive::Include))
        names.push_back(each->Name());
      throw Error("there is no \"{}\" below \"{}\"{}", member.Key(), object.name, DidYouMean(member.Key(), names));
    }
    At(member.Key(), [&] {
      RequireOnly(member, "an override",
                  {"name", "id", "tag", "layer", "active", "position", "rotation", "scale", "overrides", "components",
                   "children"});
      // Nested overrides are looked up from this target in turn. "template" is not among the
      // accepted keys, since the target already exists.
      ReadObjectFields(target->gameObject(), member);
    });
  }
}

void ContentReader::ReadComponents(GameObject& object, const Json& json) {
  // Each component that came with the template is set by the first entry of its type.
  std::vector<Component*> inherited(object.Components().begin(), object.Components().end());
  const std::vector<Json>& items = json.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    At(i, [&] {
      const TypeInfo& type = ReadType(items[i], kindOf<Component>);
      const auto found =
          std::find_if(inherited.begin(), inherited.end(), [&](auto* each) { return each && &each->Type() == &type; });
      // Taking a component clears its slot. On a template with two of one type, the first two
      // entries of that type set those, and a third adds a new one.
      ReadComponent(found != inherited.end() ? *std::exchange(*found, nullptr) : object.AddComponent(type), items[i]);
    });
  }
}

void ContentReader::ReadComponent(Component& component, const Json& json) {
  // While the fields are read, a component written in place in one of them is added to this same
  // object.
  const Scoped host(host_, &component.gameObject());
  if (std::string id = ReadNewId(json, "$id"); !id.empty()) file_.SetId(component, std::move(id));
  if (bool enabled = true; ReadMember(enabled, json, "enabled")) component.SetEnabled(enabled);
  ReadDescribed(component.Type().Described(), static_cast<Object*>(&component), json, {"$type", "$id", "enabled"});
}

Asset& ContentReader::ReadAsset(const TypeInfo& type, const Json& json) {
  // With no host, a component written inside the asset gets a template of its own in the file.
  const Scoped host(host_, nullptr);
  Asset& asset = file_.AddAsset(type, ReadNewId(json, "$id"));
  ReadDescribed(type.Described(), static_cast<Object*>(&asset), json, {"$type", "$id"});
  return asset;
}

ObjectHandle ContentReader::ReadReference(const Json& json, Kind& kind) {
  if (json.IsNull()) return {};
  if (json.IsString()) return batch_.Refer(file_, Place(), json.AsString(), kind);

  const bool hasShortForm = kind.type && kind.type->Described().shortForm;
  if (!json.IsObject() && !hasShortForm) json.Refuse(fmt::format("a reference to {}", kind.Name()));
  // What is made here is named after the last part of the place: one that ends in ".door" gives
  // "door".
  const std::string fieldName = Place().substr(Place().rfind('.') + 1);
  if (&kind == &kindOf<GameObject>) return ObjectHandle(&ReadObject(json, nullptr, fieldName));

  const TypeInfo& type = ReadType(json, kind);
  if (!type.IsAbstract() && !type.Makes(kind)) throw Error("expected {}, found {}", kind.Name(), type.name);
  if (type.Makes(kindOf<Asset>)) return ObjectHandle(&ReadAsset(type, json));

  Component& component = (host_ ? *host_ : file_.AddTemplate(fieldName)).AddComponent(type);
  ReadComponent(component, json);
  return ObjectHandle(&component);
}

const TypeInfo& ContentReader::ReadType(const Json& json, const Kind& expected) {
  if (std::string name; ReadMember(name, json, "$type")) return TypeInfo::Find(name);
  // A field of a concrete type needs no "$type"; one of an abstract type, or of a kind without a
  // type, must have it.
  if (expected.type && !expected.type->IsAbstract()) return *expected.type;
  if (!json.IsObject()) json.Refuse("an object with \"$type\"");
  throw Error("\"$type\" is missing: it tells which {} this is", expected.Name());
}

std::string ContentReader::ReadNewId(const Json& json, std::string_view key) {
  std::string id;
  // This only checks; the caller registers the id, so of two equal ids in one file the second is
  // refused.
  if (ReadMember(id, json, key) && file_.HasId(id)) throw Error("the id \"{}\" is used twice", id);
  return id;
}

}  // namespace quorvel
