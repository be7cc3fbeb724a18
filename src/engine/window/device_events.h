#pragma once

#include "engine/math/vector.h"

union SDL_Event;

namespace quorvel {

/// Passes a keyboard, mouse or touch event on to `InputQueue`. `windowSize` is in the units of the event's points.
void QueueDeviceEvent(const SDL_Event& event, Vector2 windowSize);

}  // namespace quorvel
