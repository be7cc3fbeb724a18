#pragma once

#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/item.h"

namespace quorvel {

/// What the rows of all three windows share. Each of its fields may be empty.
class ItemRow : public Component {
public:
  Handle<Image> image;
  Handle<Text> textName;
  Handle<Text> textDescription;

  static void Describe(TypeBuilder<ItemRow>& type);

  Handle<Item> GetItem() const { return item; }

protected:
  ItemRow() = default;

  void ShowItem() const;
  /// The wrapper hides for a single unit.
  static void ShowAmount(int amount, Handle<Text> text, Handle<GameObject> wrapper);
  /// Finds the row's first button and gives it `click`, unless its template has given it calls of its own.
  Handle<Button> BindButton(std::function<void()> click);

  Handle<Item> item;
};

/// The player's items that have one of those types.
std::vector<Handle<Item>> HeldItems(ItemTypeMask types);

/// The rows of one list, by item.
template <class Row>
class ItemRows {
public:
  /// Makes the rows that are missing, calls `show(row, item, isNew)` for each item, and destroys the rest.
  template <class Show>
  void Update(const std::vector<Handle<Item>>& items, Handle<GameObject> prefab, Transform& parent, const Show& show) {
    for (const Handle<Item>& item : items) {
      Handle<Row>& row = rows_[item->uuid];
      const bool isNew = !row;
      if (isNew) row = Create(*prefab, parent, *item);
      show(*row, *item, isNew);
    }
    std::erase_if(rows_, [&](const auto& entry) {
      const auto isListed = [&](const Handle<Item>& item) { return item->uuid == entry.first; };
      if (std::any_of(items.begin(), items.end(), isListed)) return false;
      if (entry.second) Destroy(entry.second->gameObject());
      return true;
    });
  }

  /// Destroys all that lies in the list, rows or not.
  void Clear(Transform& parent) {
    for (Transform* child : parent.Children()) Destroy(child->gameObject());
    rows_.clear();
  }

private:
  /// The row is named after its item, for scripts to find.
  static Handle<Row> Create(const GameObject& prefab, Transform& parent, const Item& item) {
    if (!prefab.GetComponent<Row>()) throw Error("the row \"{}\" has no {}", prefab.name, kindOf<Row>.Name());
    const Handle<GameObject> copy = Instantiate(prefab, parent);
    copy->name = item.itemName.content;
    return copy->GetComponent<Row>();
  }

  std::map<int, Handle<Row>> rows_;
};

}  // namespace quorvel
