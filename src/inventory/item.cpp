/*
 * Ties the members of item types, items, item references and recipes to the field names their data
 * uses. Describe hands a TypeBuilder pairs of name and member pointer, so the quoted names belong
 * to the data format: renaming one parts existing data from its member, while the C++ member can
 * be renamed freely.
 */
#include "inventory/item.h"

namespace quorvel {

void ItemType::Describe(TypeBuilder<ItemType>& type) {
  type.Field("id", &ItemType::id);
  type.Field("name", &ItemType::name);
}

void Item::Describe(TypeBuilder<Item>& type) {
  type.Field("uuid", &Item::uuid);
  type.Field("itemName", &Item::itemName);
  type.Field("itemDescription", &Item::itemDescription);
  type.Field("itemColor", &Item::itemColor);
  type.Field("sprite", &Item::sprite);
  type.Field("prefab", &Item::prefab);
  type.Field("price", &Item::price);
  type.Field("maxStack", &Item::maxStack);
  type.Field("weight", &Item::weight);
  type.Field("itemTypes", &Item::itemTypes);
  type.Field("onClick", &Item::onClick);
  type.Field("consumeItem", &Item::consumeItem);
  type.Field("actionsOnClick", &Item::actionsOnClick);
  type.Field("equipable", &Item::equipable);
  type.Field("fillAllTypes", &Item::fillAllTypes);
  type.Field("conditionsEquip", &Item::conditionsEquip);
  type.Field("actionsOnEquip", &Item::actionsOnEquip);
  type.Field("actionsOnUnequip", &Item::actionsOnUnequip);
}
QUORVEL_REGISTER(Item);

void ItemHolder::Describe(TypeBuilder<ItemHolder>& type) {
  type.Field("item", &ItemHolder::item);
  type.ShortForm([](ItemHolder& holder, const Json& json, Reader& reader) {
    // Long form is an empty object or one with an "item" member. Anything else is read straight
    // into the handle: a bare string, but also an object such as {"price": 5}. The result tells
    // the caller whether the value was dealt with here.
    const bool isLongForm = json.IsObject() && (json.Members().empty() || json.Find("item"));
    if (!isLongForm) reader.Read(holder.item, json);
    return !isLongForm;
  });
}

void Recipe::Describe(TypeBuilder<Recipe>& type) {
  type.Field("itemToCombineA", &Recipe::itemToCombineA);
  type.Field("itemToCombineB", &Recipe::itemToCombineB);
  type.Field("amountA", &Recipe::amountA);
  type.Field("amountB", &Recipe::amountB);
  type.Field("removeItemsOnCraft", &Recipe::removeItemsOnCraft);
  type.Field("actionsList", &Recipe::actionsList);
}
QUORVEL_REGISTER(Recipe);

}  // namespace quorvel
