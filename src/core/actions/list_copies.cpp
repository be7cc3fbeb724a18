/*
 * Makes running copies of list templates. InstantiateActions copies the list's object and finds or
 * adds the Actions that runs the copy; RunCopy then executes it for an invoker.
 */
#include "core/actions/list_copies.h"

#include "engine/scene/instantiate.h"

namespace quorvel {

Handle<Actions> InstantiateActions(Handle<IActionsList> list, const Vector3& position, const Quaternion& rotation) {
  const Handle<IActionsList> copy = list ? Instantiate(*list, position, rotation) : nullptr;
  if (!copy) return {};
  GameObject& object = copy->gameObject();
  // An object may hold several Actions, so the match is on the copied list, not on the type alone.
  const auto runsCopy = [&](void* actions) { return static_cast<Actions*>(actions)->actionsList == copy; };
  if (void* authored = object.Find(kindOf<Actions>, runsCopy)) return static_cast<Actions*>(authored);
  return object.AddComponent<Actions>([&](Actions& actions) {
    actions.actionsList = copy;
    actions.destroyAfterFinishing = true;
  });
}

Handle<Actions> RunCopy(Handle<IActionsList> list, Handle<GameObject> invoker, const Vector3& position,
                        const Quaternion& rotation, Parameters parameters) {
  const Handle<Actions> actions = InstantiateActions(list, position, rotation);
  if (actions) actions->Execute(invoker, std::move(parameters));
  return actions;
}

}  // namespace quorvel
