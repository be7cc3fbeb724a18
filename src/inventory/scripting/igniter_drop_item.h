#pragma once

#include "core/triggers/igniter.h"
#include "inventory/item.h"

namespace quorvel {

/// Fires when its item is dragged from the inventory onto its object.
class IgniterDropItem final : public Igniter {
public:
  ItemHolder item;

  static void Describe(TypeBuilder<IgniterDropItem>& type);

  void OnDrop(const Item& dropped) {
    if (item && item->uuid == dropped.uuid) ExecuteTrigger();
  }
};

}  // namespace quorvel
