/*
 * Listeners enter a shared list when constructed. Once in each Effects phase the list is walked,
 * the present visibility is compared with what was last seen, and a listener is called only where
 * the two differ.
 */
#include "engine/render/visibility.h"

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/transform.h"

namespace quorvel {

struct VisibilityWatch {
  /// A listener that is gone leaves a gap until the next look, since it may go while the list is walked.
  static std::vector<IVisibilityListener*>& Listeners() {
    static auto& listeners = *new std::vector<IVisibilityListener*>;  // Listeners may outlast other statics.
    return listeners;
  }

  static void Look() {
    std::vector<IVisibilityListener*>& listeners = Listeners();
    std::erase(listeners, nullptr);
    // Walked by index, with the size read anew, because a callback may create a listener and so
    // make the vector reallocate.
    for (size_t i = 0; i < listeners.size(); ++i) {
      IVisibilityListener* listener = listeners[i];
      auto* component = dynamic_cast<Component*>(listener);
      if (!component || !component->IsAlive()) continue;
      const Handle<Renderer> renderer = component->gameObject().GetComponent<Renderer>();
      const bool seen = component->Enabled() && renderer && renderer->IsVisible();
      // The new state is stored before the call. It starts as false, so a listener that was never
      // seen is not told that it became invisible.
      if (seen == std::exchange(listener->seen_, seen)) continue;
      Guarded(*component, [&] { seen ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
    }
  }
};

static const FrameHook watchHook(FramePhase::Effects, VisibilityWatch::Look);

IVisibilityListener::IVisibilityListener() { VisibilityWatch::Listeners().push_back(this); }

IVisibilityListener::~IVisibilityListener() {
  std::vector<IVisibilityListener*>& listeners = VisibilityWatch::Listeners();
  *std::find(listeners.begin(), listeners.end(), this) = nullptr;
}

}  // namespace quorvel
