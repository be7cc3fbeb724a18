#pragma once

#include "core/actions/actions_list.h"
#include "core/conditions/condition.h"
#include "core/localization/loc_string.h"
#include "core/services/bit_mask.h"
#include "engine/graphics/sprite.h"

namespace quorvel {

/// One bit for each item type, which is also an equipment slot.
using ItemTypeMask = BitMask<int>;
constexpr ItemTypeMask kAllItemTypes = -1;

struct ItemType {
  static constexpr int MAX = ItemTypeMask::kSize;

  std::string id;
  LocString name;

  static void Describe(TypeBuilder<ItemType>& type);
};

class Item final : public Asset {
public:
  int uuid = -1;  ///< What saves know it by. 0 stands for no item.
  LocString itemName;
  LocString itemDescription;
  Color itemColor{0.5f, 0.5f, 0.5f, 1};
  Handle<Sprite> sprite;
  Handle<GameObject> prefab;  ///< What lies in the world when it is dropped.
  int price = 0;
  int maxStack = 99;
  float weight = 0;
  ItemTypeMask itemTypes;  ///< No window lists an item without a type.

  bool onClick = true;      ///< It can be used.
  bool consumeItem = true;  ///< Using it takes a unit.
  Handle<IActionsList> actionsOnClick;

  bool equipable = false;
  bool fillAllTypes = false;  ///< It takes the slots of all its types at once.
  Handle<IConditionsList> conditionsEquip;
  Handle<IActionsList> actionsOnEquip;
  Handle<IActionsList> actionsOnUnequip;  ///< Runs once for each slot that it leaves.

  static void Describe(TypeBuilder<Item>& type);

  bool PassesEquipConditions(GameObject& character) const {
    return !conditionsEquip || conditionsEquip->Check(character);
  }
};

/// How content names an item. Its short form is the reference itself.
struct ItemHolder {
  Handle<Item> item;

  static void Describe(TypeBuilder<ItemHolder>& type);

  explicit operator bool() const { return static_cast<bool>(item); }
  Item* operator->() const { return &*item; }
  std::string ToString() const { return item ? item->itemName.content : "(none)"; }
};

/// Combines two items, in either order. Its actions give the product.
class Recipe final : public Asset {
public:
  /// The two ids in ascending order, so that both orders are one key.
  struct Key {
    int item1, item2;

    Key(int first, int second) : item1(std::min(first, second)), item2(std::max(first, second)) {}
    auto operator<=>(const Key&) const = default;
  };

  ItemHolder itemToCombineA;
  ItemHolder itemToCombineB;
  int amountA = 1;
  int amountB = 1;
  bool removeItemsOnCraft = true;
  Handle<IActionsList> actionsList;

  static void Describe(TypeBuilder<Recipe>& type);
};

/// Counts and money stop at the ends of their range.
constexpr int SaturatingAdd(int a, std::int64_t b) { return TruncateToInt(static_cast<double>(a + b)); }

}  // namespace quorvel
