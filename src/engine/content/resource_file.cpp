/*
 * Keeps what one content file made, as a list of roots and a table of ids, and looks things up by
 * id and wanted kind. The first root is the main thing, so the order of adding decides what the
 * bare path means. Resolve tries the ids first and then a path below one, and AsKind lets an
 * object stand for its components and a component for its object. File formats enter themselves in
 * a shared list when they are constructed.
 */
#include "engine/content/resource_file.h"

#include "engine/base/suggest.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace quorvel {
namespace {

std::vector<const ResourceFormat*>& Formats() {
  // Local to the function, so that it exists when formats at namespace scope register during
  // start-up, in whatever order that happens.
  static std::vector<const ResourceFormat*> formats;
  return formats;
}

/// The thing itself, or what it stands for to a field of that kind.
Object* AsKind(Object& object, Kind& kind) {
  if (Cast(object, kind)) return &object;
  const Component* component = As<Component>(object);
  GameObject* holder = component ? &component->gameObject() : As<GameObject>(object);
  if (!holder || Cast(*holder, kind)) return holder;
  // An object gives its first component of the kind. A component stands for its object but not for
  // the components beside it, hence the empty span.
  for (Component* each : component ? std::span<Component* const>() : holder->Components()) {
    if (Cast(*each, kind)) return each;
  }
  return nullptr;
}

[[noreturn]] void RefuseKind(Object& found, const Kind& wanted) {
  if (As<GameObject>(found)) throw Error("the object \"{}\" has no {}", found.Name(), wanted.Name());
  throw Error("expected {}, found {} \"{}\"", wanted.Name(), found.Type().name, found.Name());
}

void ForEachComponent(GameObject& object, FunctionRef<void(Object&)> visit) {
  // Starts at 1, so the first component is passed over. The size is asked again at each step, so
  // components that visit appends are reached too.
  for (size_t i = 1; i < object.Components().size(); ++i) visit(*object.Components()[i]);
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.ChildCount(); ++i) ForEachComponent(transform.Child(i).gameObject(), visit);
}

}  // namespace

ResourceFormat::ResourceFormat(std::string_view extension, Loader load, std::vector<Kind*> main,
                               std::vector<Kind*> parts)
    : extension(extension), load(load), main(std::move(main)), parts(std::move(parts)) {
  // The list keeps this address, so a format must stay where it is for as long as files are
  // loaded.
  Formats().push_back(this);
}

bool ResourceFormat::Gives(Kind& kind, bool withId) const {
  const auto makes = [&](const Kind* made) { return made == &kind || (made->type && made->type->Makes(kind)); };
  return std::any_of(main.begin(), main.end(), makes) || (withId && std::any_of(parts.begin(), parts.end(), makes));
}

std::span<const ResourceFormat* const> ResourceFormat::All() { return Formats(); }

Asset& ResourceFile::AddAsset(const TypeInfo& type, std::string_view id) {
  Asset& asset = CreateAsset(type);
  asset.name = id.empty() ? path.substr(path.rfind('/') + 1) : std::string(id);
  const auto sameType = [&](const Handle<Object>& root) { return root && &root->Type() == &type; };
  if (!id.empty()) SetId(asset, std::string(id));
  // For the path "Props/Gate", the first root gets that path, and a later one with the id "Rust"
  // gets "Props/Gate#Rust". A later one without an id gets the bare path only if no root has its
  // type yet, so this must run before the asset joins the roots.
  if (!id.empty() && !roots_.empty()) {
    asset.resourcePath = fmt::format("{}#{}", path, id);
  } else if (std::none_of(roots_.begin(), roots_.end(), sameType)) {
    asset.resourcePath = path;
  }
  roots_.emplace_back(asset);
  return asset;
}

GameObject& ResourceFile::AddTemplate(std::string name) { return Adopt(GameObject::CreateTemplate(std::move(name))); }

GameObject& ResourceFile::Adopt(GameObject& root) {
  roots_.emplace_back(root);
  return root;
}

Object& ResourceFile::Resolve(std::string_view id, Kind& kind) const {
  if (id.empty()) {
    if (!Main()) throw Error("\"{}\" holds nothing", path);
    if (Object* found = AsKind(*Main(), kind)) return *found;
    for (const Handle<Object>& root : roots_) {
      if (root.As<Asset>() && Cast(*root, kind)) return *root;
    }
    RefuseKind(*Main(), kind);
  }

  if (const auto [first, last] = ids_.equal_range(id); first != last) {
    for (auto entry = first; entry != last; ++entry) {
      if (Object* found = AsKind(*entry->second, kind)) return *found;
    }
    RefuseKind(*first->second, kind);
  }

  if (const size_t slash = id.find('/'); slash != id.npos) {
    // "Gate/Left/Hinge" resolves "Gate", then finds "Left/Hinge" below it. With nothing before the
    // slash, the search starts from the main object.
    const auto& top = static_cast<Transform&>(Resolve(id.substr(0, slash), kindOf<Transform>));
    const Handle<Transform> below = top.Find(id.substr(slash + 1));
    if (!below) throw Error("\"{}\" has nothing at \"{}\"", top.Name(), id.substr(slash + 1));
    if (Object* found = AsKind(below->gameObject(), kind)) return *found;
    RefuseKind(below->gameObject(), kind);
  }

  std::vector<std::string_view> known;
  for (const auto& entry : ids_) known.push_back(entry.first);
  throw Error("nothing in {} has the id \"{}\"{}", fileName, id, DidYouMean(id, known));
}

// The visitor must not add roots to this file, since that could move the list being walked.
void ResourceFile::ForEach(FunctionRef<void(Object&, bool)> visit) const {
  for (const Handle<Object>& root : roots_) {
    if (const Handle<GameObject> object = root.As<GameObject>()) {
      // One that was adopted and then put under another is reached from there.
      if (object->transform().Parent()) continue;
      ForEachComponent(*object, [&](Object& component) { visit(component, root == Main()); });
    } else if (root) {
      visit(*root, false);
    }
  }
}

void ResourceFile::DestroyAll() {
  for (const Handle<Object>& root : roots_) {
    // A root that was put under another may already be gone with it.
    if (root) World::DestroyNow(*root);
  }
}

}  // namespace quorvel
