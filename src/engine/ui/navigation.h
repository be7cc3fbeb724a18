#pragma once

#include "engine/scene/game_object.h"

namespace quorvel {

/// Gives the selection to the control that was pressed, or clears it.
void SelectByPointer(GameObject* pressed);

/// Gives this frame's keys to the selected control, and moves the selection by them.
void NavigateByKeys();

/// The foremost graphic's object at that screen point, of all canvases.
GameObject* FindGraphicAt(Vector2 screenPoint);

}  // namespace quorvel
