/*
 * Parses a glTF file's JSON once, in the constructor, and answers questions from that one tree.
 * The other methods only read it, so they can be called in any order. `RequireVersion2` throws,
 * while `UnreadExtensions` and `Mistakes` return lists, empty when there is nothing to tell.
 * `Needs` tells whether the file can do without a given extension.
 */
#include "engine/model/gltf_text_check.h"

#include <algorithm>
#include <span>

#include "engine/base/error.h"
#include "engine/base/function_ref.h"

namespace quorvel {
namespace {

/// The extensions that the importer reads; a file may use any other, but not need it.
constexpr std::string_view kReadExtensions[] = {"KHR_materials_unlit", "KHR_materials_emissive_strength"};

/// Those that hold the numbers of what they extend.
constexpr std::string_view kHoldingExtensions[] = {"KHR_draco_mesh_compression", "EXT_meshopt_compression"};

// Walks the tree depth first and passes on each key of each "extensions" object. What lies inside
// an extension is walked too, so one nested in another is found. A name comes as often as it is
// used, so `add` has to drop repeats. The recursion goes as deep as the text nests.
template <class Add>
void AddExtensionsBelow(const Json& value, const Add& add) {
  if (!value.IsObject() && !value.IsArray()) return;
  for (const Json& child : value.IsObject() ? value.Members() : value.Items()) {
    // An array's items have no names in JSON, so the key is asked for only in an object.
    if (value.IsObject() && child.Key() == "extensions" && child.IsObject()) {
      for (const Json& extension : child.Members()) add(extension.Key());
    }
    AddExtensionsBelow(child, add);
  }
}

bool IsIn(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

GltfTextCheck::GltfTextCheck(std::string_view text) {
  // Some writers pad the binary file's text with zero bytes in place of spaces.
  while (text.ends_with('\0')) text.remove_suffix(1);
  // After the trimming, as JSON does not count a zero byte as white space.
  json_ = Json::Parse(text);
}

void GltfTextCheck::RequireVersion2() const {
  const Json* asset = json_.Find("asset");
  const Json* version = asset ? asset->Find("version") : nullptr;
  const Json* least = asset ? asset->Find("minVersion") : nullptr;
  if (!version || !version->IsString()) throw Error("it gives no glTF version; only glTF 2.0 is read");
  const std::string& text = version->AsString();
  // Any 2.x passes unless `minVersion` is a string other than "2.0": version "2.1" with a minimum
  // of "2.0" is read, but with a minimum of "2.1" it throws and names the minimum. A minimum that
  // is no string is ignored.
  if (!text.starts_with("2.") || (least && least->IsString() && least->AsString() != "2.0")) {
    throw Error("it is glTF {}; only glTF 2.0 is read", least && least->IsString() ? least->AsString() : text);
  }
}

std::vector<std::string> GltfTextCheck::UnreadExtensions() const {
  std::vector<std::string> unread;
  const auto add = [&](std::string_view name) {
    if (!IsIn(kReadExtensions, name) && std::find(unread.begin(), unread.end(), name) == unread.end()) {
      unread.emplace_back(name);
    }
  };
  for (const char* list : {"extensionsRequired", "extensionsUsed"}) {
    if (const Json* names = json_.Find(list); names && names->IsArray()) {
      for (const Json& name : names->Items()) {
        if (name.IsString()) add(name.AsString());
      }
    }
  }
  // Finds extensions that are used without being listed; they come last, after the required and
  // the merely used ones.
  AddExtensionsBelow(json_, add);
  return unread;
}

bool GltfTextCheck::Needs(std::string_view extension) const {
  if (IsIn(kHoldingExtensions, extension)) return true;
  const Json* names = json_.Find("extensionsRequired");
  if (!names || !names->IsArray()) return false;
  const auto isIt = [&](const Json& name) { return name.IsString() && name.AsString() == extension; };
  return std::any_of(names->Items().begin(), names->Items().end(), isIt);
}

std::vector<std::string> GltfTextCheck::Mistakes() const {
  std::vector<std::string> mistakes;
  // Named as the importer names them: "mesh \"Mesh2\"" for the third, if it has no name.
  const auto each = [&](const char* list, std::string_view kind, std::string_view unnamed,
                        FunctionRef<void(const Json&, const std::string& owner)> check) {
    const Json* items = json_.Find(list);
    if (!items || !items->IsArray()) return;
    for (size_t i = 0; i < items->Items().size(); ++i) {
      const Json& item = items->Items()[i];
      const Json* name = item.IsObject() ? item.Find("name") : nullptr;
      const bool named = name && name->IsString() && !name->AsString().empty();
      check(item, fmt::format("{} \"{}\"", kind, named ? name->AsString() : fmt::format("{}{}", unnamed, i)));
    }
  };
  const auto expect = [&](const Json& parent, const char* member, Json::Kind kind, std::string_view kindName,
                          const std::string& owner, std::string_view loss) -> const Json* {
    // An absent member gives null without a mistake and one of the wrong kind gives null with one,
    // so callers test just for null.
    const Json* value = parent.IsObject() ? parent.Find(member) : nullptr;
    if (!value || value->GetKind() == kind) return value;
    mistakes.push_back(fmt::format("{}: {} should be {}, and {}", owner, member, kindName, loss));
    return nullptr;
  };
  each("meshes", "mesh", "Mesh", [&](const Json& mesh, const std::string& owner) {
    const Json* primitives = expect(mesh, "primitives", Json::Kind::Array, "an array", owner, "it draws nothing");
    for (const Json& primitive : primitives ? primitives->Items() : std::vector<Json>()) {
      expect(primitive, "attributes", Json::Kind::Object, "an object", owner, "a primitive draws nothing");
      for (const char* number : {"indices", "mode", "material"}) {
        expect(primitive, number, Json::Kind::Number, "a number", owner, "a primitive is read without it");
      }
    }
  });
  // Each step needs the one before it, so a material adds at most one mistake: a
  // `pbrMetallicRoughness` that is an array ends the chain there.
  each("materials", "material", "Material", [&](const Json& material, const std::string& owner) {
    const std::string_view loss = "its picture is lost";
    const Json* surface = expect(material, "pbrMetallicRoughness", Json::Kind::Object, "an object", owner, loss);
    const Json* picture =
        surface ? expect(*surface, "baseColorTexture", Json::Kind::Object, "an object", owner, loss) : nullptr;
    if (picture) expect(*picture, "index", Json::Kind::Number, "a number", owner, loss);
  });
  return mistakes;
}

}  // namespace quorvel
