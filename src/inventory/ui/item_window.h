#pragma once

#include "core/services/module_window.h"
#include "inventory/database_inventory.h"
#include "inventory/inventory_manager.h"

namespace quorvel {

/// The base of the inventory, container and merchant windows: one of each kind, made when it is first needed.
template <class Window>
class ItemWindow : public ModuleWindow {
public:
  static Handle<Window> Instance() { return *instance_; }

  void Awake() override {
    ModuleWindow::Awake();
    *instance_ = static_cast<Window*>(this);
  }

protected:
  explicit ItemWindow(const char* rootName) : ModuleWindow(Window::TIME_LAYER, rootName) {}

  /// The window there is, or a new one from the owner's template, the settings' or the default.
  static Handle<Window> RequireInstance(Handle<GameObject> ownersTemplate,
                                        Handle<GameObject> DatabaseInventory::InventorySettings::*setting) {
    if (Instance()) return Instance();
    if (const auto& settings = DatabaseInventory::Load().inventorySettings) {
      Create({ownersTemplate, (*settings).*setting}, Window::DEFAULT_UI_PATH);
    } else {
      LogError("No inventory database found");
    }
    return Instance();
  }

  void Show() { ModuleWindow::Show(DatabaseInventory::Settings().pauseTimeOnUI); }

  /// Calls `refresh` whenever the player's items or money change, until `StopFollowingPlayer`.
  void FollowPlayer(void (Window::*refresh)()) {
    for (Event<>* event : PlayerEvents()) event->Listen(static_cast<Window&>(*this), refresh);
  }
  void StopFollowingPlayer() {
    for (Event<>* event : PlayerEvents()) event->Forget(*this);
  }

private:
  static std::array<Event<>*, 2> PlayerEvents() {
    InventoryManager& inventory = *InventoryManager::Instance();
    return {&inventory.eventChangePlayerInventory, &inventory.eventChangePlayerCurrency};
  }

  static inline PerRun<Handle<Window>> instance_;
};

}  // namespace quorvel
