#pragma once

#include "core/actions/actions.h"

namespace quorvel {

// A data asset keeps its action lists as templates, and each use runs a copy.

/// Copies the list's object into the scene and gives the `Actions` that runs the copy; empty without a list. Where the
/// template has no `Actions` for it (the short form), the copy gets one that destroys it after finishing.
Handle<Actions> InstantiateActions(Handle<IActionsList> list, const Vector3& position = {},
                                   const Quaternion& rotation = {});

/// Runs such a copy. The result tests true until the end of the frame in which a self-destroying copy finishes.
Handle<Actions> RunCopy(Handle<IActionsList> list, Handle<GameObject> invoker, const Vector3& position = {},
                        const Quaternion& rotation = {}, Parameters parameters = {});

}  // namespace quorvel
