/*
 * A selectable whose pointer clicks and submits end in the one event `onClick`, which other code
 * can set off through `Press`.
 */
#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace quorvel {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
  SceneEvent<> onClick;

  static void Describe(TypeBuilder<Button>& type);

  /// Raises `onClick` when it is interactable.
  void Press();

  void OnPointerClick(const PointerEventData& event) override;
  void OnSubmit(const PointerEventData& event) override;
};

}  // namespace quorvel
