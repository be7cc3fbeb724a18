#pragma once

#include <optional>
#include <string_view>

namespace quorvel {

class Json;

constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kUiLayer = 5;

std::optional<int> LayerNamed(std::string_view name);
/// From a name or a number; throws `Error`.
int ReadLayer(const Json& json);

/// A bit for each layer.
struct LayerMask {
  constexpr LayerMask(int bits = 0) : value(bits) {}
  static constexpr LayerMask Of(int layer) { return static_cast<int>(1u << layer); }

  constexpr bool Contains(int layer) const { return (value & Of(layer).value) != 0; }
  bool operator==(const LayerMask&) const = default;

  int value;
};

constexpr LayerMask kAllLayers = -1;
constexpr LayerMask kDefaultRaycastLayers = ~LayerMask::Of(kIgnoreRaycastLayer).value;

}  // namespace quorvel
