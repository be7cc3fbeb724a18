#pragma once

#include <memory>

#include "engine/math/vector.h"

namespace quorvel {

class PairTracker;

/// Moves the bodies that are not kinematic. Before each step it brings Bullet's world in line with the components, so
/// these hold plain fields and know nothing of Bullet. While there is no such body it does nothing.
class Dynamics {
public:
  Dynamics();
  ~Dynamics();

  /// Adds the colliders that touch to `contacts`.
  void Step(float deltaTime, const Vector3& gravity, PairTracker& contacts);
  /// Puts the bodies' transforms `fraction` of the way from the step before last to the last one.
  void Show(float fraction);

private:
  class Mirror;
  std::unique_ptr<Mirror> mirror_;
};

}  // namespace quorvel
