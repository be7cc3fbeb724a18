#pragma once

#include "core/services/singleton.h"

namespace quorvel {

/// The host of routines that must outlive the scene that started them.
class CoroutinesManager final : public Singleton<CoroutinesManager> {
public:
  /// Starts nothing once the host has gone while the application quits.
  static RoutineHandle Host(Routine routine);
};

}  // namespace quorvel
