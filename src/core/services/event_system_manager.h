#pragma once

#include "core/services/singleton.h"
#include "engine/ui/event_system.h"

namespace quorvel {

class QuorvelStandaloneInputModule final : public StandaloneInputModule {
public:
  /// What that pointer's last event was over.
  Handle<GameObject> GameObjectUnderPointer(int pointerId = kMousePointerId) const;
};

/// Owns the interface's event system, and makes the main camera of every scene that loads ready for pointer events.
class EventSystemManager final : public Singleton<EventSystemManager> {
public:
  /// Makes sure that the service exists.
  static void Require() { Instance(); }

  Handle<GameObject> GetPointerGameObject(int pointerId = kMousePointerId) const;
  bool IsPointerOverUI(int pointerId = kMousePointerId) const;

private:
  void OnCreate() override;
  static void SetUpCamera();

  Handle<QuorvelStandaloneInputModule> inputModule_;
};

}  // namespace quorvel
