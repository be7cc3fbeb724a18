#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fingerprint.h"

namespace quorvel {

class RectTransform;

/// What a canvas is made of, in two parts that are rebuilt apart.
struct CanvasFingerprints {
  Fingerprint layout;  ///< Whatever moves or resizes a rectangle.
  Fingerprint look;    ///< Whatever only changes the picture.
};

/// A component that its canvas visits at the end of every frame. Neither call rests on the lifecycle callbacks, so a
/// subclass overrides those freely.
class UIBehaviour : public Component {
public:
  /// The object's rectangle. An object that has none gets one that fills its parent.
  RectTransform& GetRectTransform() const;

  /// Brings the objects that show this component's state up to date. It must not destroy or reparent any.
  virtual void Present() {}

  /// Adds every value of its own that shows on the screen.
  virtual void AddTo(CanvasFingerprints&) const {}
};

}  // namespace quorvel
