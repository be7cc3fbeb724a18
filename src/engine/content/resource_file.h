#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/game_object.h"

namespace quorvel {

/// What one content file holds. Everything made through it lives for the run, or is destroyed if the file is refused.
class ResourceFile {
public:
  ResourceFile(std::string path, std::string fileName) : path(std::move(path)), fileName(std::move(fileName)) {}

  /// The first thing made is what the bare path means. With an id, "Path#id" means it too.
  Asset& AddAsset(const TypeInfo& type, std::string_view id = {});
  template <class T>
  T& AddAsset(std::string_view id = {}) {
    return static_cast<T&>(AddAsset(TypeOf<T>(), id));
  }
  GameObject& AddTemplate(std::string name);
  /// Takes a template, and what is or will be below it, into its care.
  GameObject& Adopt(GameObject& root);
  /// Things of different kinds may share an id.
  void SetId(Object& object, std::string id) { ids_.emplace(std::move(id), object); }
  bool HasId(std::string_view id) const { return ids_.contains(id); }

  /// What the id means to a field of that kind; throws `Error` when it means nothing. An object's id stands for its
  /// components too, and "id/Child" for what is below it. The empty id is the file's main thing, or else its first
  /// asset of the kind.
  Object& Resolve(std::string_view id, Kind& kind) const;

  Object* Main() const { return roots_.empty() ? nullptr : roots_.front().Get(); }
  /// Assets and components. `inMain` tells whether it lies in the hierarchy of the main object.
  void ForEach(FunctionRef<void(Object&, bool inMain)> visit) const;
  void DestroyAll();

  const std::string path;      ///< "Props/Gate".
  const std::string fileName;  ///< "Props/Gate.json".
  bool isScene = false;        ///< The main object is then only a holder of the scene's objects.

private:
  std::vector<Handle<Object>> roots_;
  std::multimap<std::string, Handle<Object>, std::less<>> ids_;
};

/// Teaches the loader a kind of file: `const ResourceFormat png(".png", &LoadPng, {&kindOf<Texture2D>});` at namespace
/// scope. The function throws `Error` for a malformed file; the loader adds the file's name.
struct ResourceFormat {
  using Loader = void (*)(ResourceFile& file, std::string_view bytes);
  /// `main` are the kinds of what the bare path means, `parts` those of what an id inside it may mean as well. Where
  /// files of several formats share a path, a field takes the one that gives its kind.
  ResourceFormat(std::string_view extension, Loader load, std::vector<Kind*> main, std::vector<Kind*> parts = {});

  static std::span<const ResourceFormat* const> All();

  /// Whether the file's main thing, or with `withId` one of its parts, may be of that kind.
  bool Gives(Kind& kind, bool withId) const;

  std::string_view extension;
  Loader load;
  std::vector<Kind*> main;
  std::vector<Kind*> parts;
};

}  // namespace quorvel
