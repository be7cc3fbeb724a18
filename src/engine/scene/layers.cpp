/*
 * Turns layer names into numbers and reads a layer from JSON given in either form.
 */
#include "engine/scene/layers.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/suggest.h"

namespace quorvel {
namespace {

// The place in the list is the layer's number, so "Player" is 8. Layers from 12 up are unlisted
// and have empty names.
constexpr std::string_view kNames[kLayerCount] = {
    "Default", "Effects", "Ignore Raycast", "Ground", "Water", "UI", "", "", "Player", "Enemy", "Projectile", "Props",
};

}  // namespace

std::optional<int> LayerNamed(std::string_view name) {
  // An empty name finds nothing, though it would equal that of an unlisted layer.
  for (int layer = 0; layer < kLayerCount && !name.empty(); ++layer) {
    if (kNames[layer] == name) return layer;
  }
  return std::nullopt;
}

int ReadLayer(const Json& json) {
  if (!json.IsString()) return static_cast<int>(json.AsInteger(0, kLayerCount - 1));
  if (const auto layer = LayerNamed(json.AsString())) return *layer;
  throw Error("there is no layer \"{}\"{}", json.AsString(), DidYouMean(json.AsString(), kNames));
}

}  // namespace quorvel
