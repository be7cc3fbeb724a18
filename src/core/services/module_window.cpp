/*
 * Creates, opens and closes windows, and stops game time for those that ask for it. Showing sets
 * the state of the root first and then takes the time layer; hiding gives up the layer first. A
 * released layer only goes back to 1 in the time service, so another layer at 0 keeps the game
 * paused.
 */
#include "core/services/module_window.h"

#include "core/services/event_system_manager.h"
#include "core/services/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/scene/instantiate.h"

namespace quorvel {

void PauseHold::Take(int layer) {
  // Lets go of a layer held before, which would otherwise stay at 0.
  Release();
  layer_ = layer;
  if (const auto time = TimeManager::Instance()) time->SetTimeScale(0, layer);
}

void PauseHold::Release() {
  // The exchange empties the hold, so hiding and then destroying a window resets the layer once.
  // `Existing` keeps teardown from creating the time service.
  const std::optional<int> layer = std::exchange(layer_, std::nullopt);
  if (const auto time = TimeManager::Existing(); time && layer) time->SetTimeScale(1, *layer);
}

void ModuleWindow::Describe(TypeBuilder<ModuleWindow>& type) { type.Reading("isOpen", &ModuleWindow::IsOpen); }
QUORVEL_REGISTER(ModuleWindow);

Handle<GameObject> ModuleWindow::Create(std::initializer_list<Handle<GameObject>> templates,
                                        std::string_view defaultPath) {
  EventSystemManager::Require();
  const auto given =
      std::find_if(templates.begin(), templates.end(), [](auto each) { return static_cast<bool>(each); });
  const Handle<GameObject> original = given != templates.end() ? *given : Resources::Load<GameObject>(defaultPath);
  if (!original) throw Error("there is no window \"{}\"", defaultPath);
  return Instantiate(*original, kZero, kIdentity);
}

void ModuleWindow::Awake() {
  if (transform().ChildCount() > 0) root_ = transform().Child(0).gameObject();
}

void ModuleWindow::Show(bool pauseTime) {
  ChangeState(true);
  // A window whose root was not found stays closed, so it must not stop the game.
  if (isOpen_ && pauseTime) pause_.Take(timeLayer_);
}

void ModuleWindow::Hide() {
  pause_.Release();
  ChangeState(false);
}

void ModuleWindow::ChangeState(bool toOpen) {
  if (!root_) return LogError("Unable to find {}", rootName_);
  isOpen_ = toOpen;
  if (const auto animator = root_->GetComponent<Animator>()) {
    animator->SetBool("State", toOpen);
  } else {
    root_->SetActive(toOpen);
  }
}

}  // namespace quorvel
