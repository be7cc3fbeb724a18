#pragma once

#include "engine/physics/rigidbody.h"

namespace quorvel {

/// Hangs a body from its object by a weightless line. A `LineRenderer` on the object shows it, sagging when slack.
class Rope final : public Component {
public:
  Handle<Rigidbody> load;
  float restLength = 1;

  static void Describe(TypeBuilder<Rope>& type);
  void FixedUpdate() override;
  void LateUpdate() override;
};

/// The winch of the `Rope` on its object.
class RopeCursor final : public Component {
public:
  static void Describe(TypeBuilder<RopeCursor>& type);

  void ChangeLength(float length) {
    TryStep(*this, [&] { GetComponent<Rope>()->restLength = std::max(length, 0.f); });
  }
};

}  // namespace quorvel
