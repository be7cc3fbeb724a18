#pragma once

#include "engine/scene/component.h"

namespace quorvel {

/// A component with an id that saved games know it by: the authored `gid`, or else a GUID. In a scene file that GUID
/// follows from the component's place, so renaming or moving the object parts it from its saves. In a copy made at run
/// time it is random, unless its template has an authored one.
class GlobalID : public Component {
public:
  std::string gid;

  static void Describe(TypeBuilder<GlobalID>& type);

  /// Makes the id when there is none yet.
  const std::string& GetID();

  void OnLoaded(const LoadInfo& info) override;
  void Awake() override { GetID(); }

protected:
  GlobalID() = default;
};

}  // namespace quorvel
