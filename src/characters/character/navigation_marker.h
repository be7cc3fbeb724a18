#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"

namespace quorvel {

/// A spot for a character to walk to, and to end facing the way that the marker does.
class NavigationMarker final : public Component {
public:
  float stopThreshold = 0;  ///< How near counts as there.

  // For authoring tools.
  Color color{1, 1, 0, 1};
  std::string label;

  static void Describe(TypeBuilder<NavigationMarker>& type) {
    type.Field("stopThreshold", &NavigationMarker::stopThreshold)
        .Field("color", &NavigationMarker::color)
        .Field("label", &NavigationMarker::label);
  }
};

}  // namespace quorvel
