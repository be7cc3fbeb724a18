/*
 * Plays through the inventory and what is built on it: containers, uses and recipes, equipment,
 * merchants, loot, saves, views, and the actions and conditions that content can use. The tests
 * share the catalogue of the fixture, and amounts asked for are often more than can be had, so the
 * returned value tells how much was really moved. Where an effect is an action or an event, it is
 * read from `infoLines` or from a listener, in order. Several expected numbers depend on what
 * earlier lines of the same test left in the bag.
 */
#include "engine/content/record.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"
#include "inventory/container.h"
#include "inventory/equipment.h"
#include "inventory/inventory_test.h"
#include "inventory/loot_table.h"
#include "inventory/merchant.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

TEST_F(InventoryTest, StackAndWeightLimitWhatIsAdded) {
  Begin();
  EXPECT_EQ(Bag().AddItemToInventory(kPotion, 5), 2);
  EXPECT_EQ(Bag().AddItemToInventory(kRelic, 3), 1);  // The first unit is not tested against the stack.
  EXPECT_EQ(Bag().AddItemToInventory(kRelic, 1), 0);
  EXPECT_EQ(Bag().AddItemToInventory(kWood, -3), 0);
  // Three are asked for but two are held, so two are taken, and the emptied entry is removed
  // instead of staying at 0.
  EXPECT_EQ(Bag().SubstractItemFromInventory(kPotion, 3), 2);
  EXPECT_FALSE(Bag().GetPlayerInventory().items.ContainsKey(kPotion));

  Settings().limitInventoryWeight = true;
  EXPECT_EQ(Bag().AddItemToInventory(kWood, 22), 22);
  // 22 woods at 4 weigh 88, which leaves 12 of 100: three more fit and two do not.
  EXPECT_EQ(Bag().AddItemToInventory(kWood, 5), 3);  // Up to exactly the limit.
  EXPECT_EQ(Bag().GetCurrentWeight(), 100);

  EXPECT_EQ(Bag().AddItemToInventory(99), 0);
  ExpectProblem("Could not find item UUID in item catalogue");
}

TEST_F(InventoryTest, TheCarriedWeightIsTheSumOfTheWeightsAsWritten) {
  Begin(R"({ "name": "Load", "id": "load", "components": [
    { "$type": "RectTransform" }, { "$type": "Text" }, { "$type": "WeightUI", "text": "#load" }] })");
  ItemOf(kNail).weight = 0.1f;
  ItemOf(kWood).weight = 2.3f;
  Bag().AddItemToInventory(kNail, 1);
  Bag().AddItemToInventory(kWood, 1);
  EXPECT_EQ(Find<Text>("Load").text, "2.4 / 100");

  // Nine tenths fit into a limit of nine tenths.
  Bag().SubstractItemFromInventory(kWood, 1);
  Settings().limitInventoryWeight = true;
  Settings().maxInventoryWeight = 0.9f;
  // One nail is still held, so eight more make nine. Nine times `0.1f` is about 0.90000001, while
  // `0.9f` is about 0.89999998, so comparing the raw values would refuse the ninth nail.
  EXPECT_EQ(Bag().AddItemToInventory(kNail, 9), 8);
  EXPECT_EQ(Find<Text>("Load").text, "0.9 / 0.9");
}

TEST_F(InventoryTest, HugeAmountsSaturate) {
  Begin();
  Settings().limitInventoryWeight = true;
  EXPECT_EQ(Bag().AddItemToInventory(kNail, 2'000'000'000), 2'000'000'000);
  // The stack is filled up to the largest `int`, which leaves room for 147,483,647 more.
  EXPECT_EQ(Bag().AddItemToInventory(kNail, 2'000'000'000), kMost - 2'000'000'000);
  EXPECT_FALSE(Bag().SellItem(kNail, -1));
  // Ten coins for each of two billion nails is far beyond an `int`, so the purse stops at its
  // maximum.
  EXPECT_TRUE(Bag().SellItem(kNail, 2'000'000'000));
  Bag().AddCurrency(1);
  // The argument is the lowest `int`, whose negation does not fit into an `int`; taking it away
  // must neither wrap nor lower the full purse.
  Bag().SubstractCurrency(-kMost - 1);
  EXPECT_EQ(Bag().GetCurrency(), kMost);
  // 429,496,730 times 10 is 4,294,967,300, which is 2^32 + 4.
  EXPECT_FALSE(Bag().BuyItem(kNail, 429'496'730));  // The price would wrap round to 4.

  Container& chest = Find<Container>("Chest");
  chest.AddItem(kNail, kMost - 1);
  // The chest is one short of its maximum, so it takes one of the five nails.
  EXPECT_EQ(chest.TakeFromPlayer(kNail, 5), 1);
  chest.AddItem(kNail, kMost);
  EXPECT_EQ(chest.GetAmount(kNail), kMost);

  Bag().SetCurrency(30);
  Bag().SubstractCurrency(50);
  Bag().AddCurrency(-5);
  // Subtracting stops at 0, as 50 from 30 shows, but adding a negative amount does go below it.
  EXPECT_EQ(Bag().GetCurrency(), -5);
}

TEST_F(InventoryTest, AContainerTellsTheSceneWhatIsPutInAndTakenOut) {
  Begin(R"({ "name": "Box", "components": [{ "$type": "Container",
      "eventAdd": [{ "target": "#put", "call": "Actions.Execute" }],
      "eventRmv": [{ "target": "#taken", "call": "Actions.Execute" }] }] },
    { "id": "put", "components": [{ "$type": "Actions", "actionsList": [{ "$type": "ActionDebugMessage", "message": "put" }] }] },
    { "id": "taken", "components": [{ "$type": "Actions", "actionsList": [{ "$type": "ActionDebugMessage", "message": "taken" }] }] })");
  Container& box = Find<Container>("Box");
  box.AddItem(kNail, 2);
  box.RemoveItem(kNail, 5);
  // The box was emptied by the line before, so nothing is taken and no event may follow. Loading
  // contents is silent too.
  box.RemoveItem(kNail, 1);
  box.OnLoad(Find<Container>("Chest").GetSaveData());
  EXPECT_THAT(infoLines, ElementsAre("put", "taken"));
}

TEST_F(InventoryTest, UsesWaitForTheirLastRunAndNeedNoList) {
  Begin();
  for (const int uuid : {kPotion, kWood, kNail}) Bag().AddItemToInventory(uuid, 11);
  EXPECT_TRUE(Bag().ConsumeItem(kPotion));
  // The first potion's wait is still running, so the second use is refused and costs nothing.
  EXPECT_FALSE(Bag().ConsumeItem(kPotion));
  // The recipe lists wood first, but the order of the two arguments does not matter.
  EXPECT_TRUE(Bag().UseRecipe(kNail, kWood));
  EXPECT_FALSE(Bag().UseRecipe(kWood, kNail));
  StepSeconds(1.1f);
  EXPECT_TRUE(Bag().ConsumeItem(kPotion));
  EXPECT_TRUE(Bag().UseRecipe(kWood, kNail));
  EXPECT_TRUE(Bag().ConsumeItem(kWood));
  // Two potions were used. Wood went from 11 to 7 in two recipes and to 6 by one use, and nails
  // from 11 to 1. Each recipe gave a sword.
  EXPECT_THAT(std::vector({Held(kPotion), Held(kWood), Held(kNail), Held(kSword)}), ElementsAre(0, 6, 1, 2));

  EXPECT_FALSE(Bag().UseRecipe(kNail, kNail));  // It takes one and one more.
  Bag().AddItemToInventory(kNail);
  EXPECT_TRUE(Bag().UseRecipe(kNail, kNail));
  EXPECT_EQ(Held(kNail), 0);
}

TEST_F(InventoryTest, FirstOfTwoDefinitionsIsKept) {
  WriteFile("Quorvel/Databases/DatabaseInventory.json", R"({ "$type": "DatabaseInventory", "inventoryCatalogue": {
    "items": [{ "$id": "a", "uuid": 1 }, { "$id": "b", "uuid": 2 }, { "$id": "c", "uuid": 1 }],
    "recipes": [{ "itemToCombineA": "#a", "itemToCombineB": "#b", "amountA": 0, "amountB": 0 },
                { "itemToCombineA": "#b", "itemToCombineB": "#a" }] } })");
  // `Begin` would not do here, as its chest refers to items that this catalogue lacks.
  LoadScene("");
  EXPECT_EQ(ItemOf(1).name, "a");
  // Nothing is held, so this works only by the first recipe, whose amounts are 0; the second, for
  // the same pair, would need one of each.
  EXPECT_TRUE(Bag().UseRecipe(2, 1));
  EXPECT_EQ(TakeProblems().size(), 2u);
}

TEST_F(InventoryTest, EquipmentDisplacesAndFollowsWhatIsOwned) {
  Begin(R"({ "name": "Guard" })");
  GameObject& player = Find("Player");
  std::vector<int> events;
  Bag().eventOnEquip.Listen([&](Handle<GameObject>, int uuid) { events.push_back(uuid); });
  // Taking off is recorded as a negative id, so one list keeps the order of both events.
  Bag().eventOnUnequip.Listen([&](Handle<GameObject>, int uuid) { events.push_back(-uuid); });
  EXPECT_FALSE(Bag().Equip(player, kSword, 2));
  for (const int uuid : {kSword, kRobe, kRobe, kRing}) Bag().AddItemToInventory(uuid);

  EXPECT_FALSE(Bag().Equip(player, kSword, 3));
  EXPECT_TRUE(Bag().Equip(player, kRobe, 3));
  // The robe was put on type 3 but fills types 2 and 3, which are these two bits.
  EXPECT_TRUE(Bag().HasEquipedTypes(player, 0b1100));
  EXPECT_TRUE(Bag().Equip(player, kSword, 2));
  // The sword needs only type 2, yet the robe leaves both of its slots, and its action runs once
  // for each.
  EXPECT_THAT(infoLines, ElementsAre("robe off", "robe off", "sword on"));
  EXPECT_TRUE(Bag().Equip(player, kRing, 31));
  // The only ring is already worn on type 31, so there is none left for type 30.
  EXPECT_FALSE(Bag().Equip(player, kRing, 30));
  EXPECT_TRUE(Bag().Equip(player, kRobe, 2));
  // One of two robes remains in the bag, but the worn one still comes off both slots.
  Bag().SubstractItemFromInventory(kRobe);
  EXPECT_EQ(Bag().HasEquiped(player, kRobe), 0);
  // The displaced robe and sword raise no unequip event. Losing the robe from the bag does, once
  // for the item and not once per slot.
  EXPECT_THAT(events, ElementsAre(kRobe, kSword, kRing, kRobe, -kRobe));

  // Half taken off and put on again, it fills both slots.
  GameObject& guard = Find("Guard");
  // The guard has no equipment component; one is added on the spot and reported as a problem.
  EXPECT_TRUE(Bag().Equip(guard, kRobe, 2));
  ExpectProblem("Adding <b>CharacterEquipment</b> component");
  EXPECT_TRUE(Bag().UnequipTypes(guard, 0b100));
  EXPECT_TRUE(Bag().Equip(guard, kRobe, 2));
  EXPECT_EQ(Bag().HasEquiped(guard, kRobe), 2);
}

TEST_F(InventoryTest, MerchantRoundsTheTotalAndChargesForWhatFits) {
  Begin();
  Merchant& shop = *Resources::Load<Merchant>("Shop");
  MerchantManager& stock = *MerchantManager::Instance();
  Bag().SetCurrency(1000);
  EXPECT_TRUE(stock.BuyFromMerchant(shop, ItemOf(kWood), 3));
  // 3 times 15 times 1.5 is 67.5, cut to 67. Rounding each unit first would give 3 times 22, or
  // 66.
  EXPECT_EQ(Bag().GetCurrency(), 1000 - 67);
  EXPECT_FALSE(stock.BuyFromMerchant(shop, ItemOf(kWood), 8));
  EXPECT_FALSE(stock.BuyFromMerchant(shop, ItemOf(kSword), 1));
  EXPECT_TRUE(stock.SellToMerchant(shop, ItemOf(kWood), 2));
  // Five potions are asked for but only two fit, so 2 times 10.5 = 21 coins are charged and 3 of 5
  // stay in stock.
  EXPECT_TRUE(stock.BuyFromMerchant(shop, ItemOf(kPotion), 5));
  EXPECT_EQ(Bag().GetCurrency(), 1000 - 67 + 24 - 21);
  // Wood stays at 7 although two were sold back, so a sale does not refill the stock. The sword is
  // not among the wares; its refused purchase leaves the record of -1.
  EXPECT_EQ(ToRecordText(stock.GetSaveData()),
            R"({"warehouses":[{"merchantID":"shop","itemID":"1","remainingAmount":7},)"
            R"({"merchantID":"shop","itemID":"4","remainingAmount":-1},)"
            R"({"merchantID":"shop","itemID":"3","remainingAmount":3}]})");
  shop.sellPercent = 0.7f;
  // `0.7f` lies slightly below 0.7, so ten times its exact value, simply cut off, would give 6.
  EXPECT_EQ(shop.SellPrice(ItemOf(kNail)), 7);
}

TEST_F(InventoryTest, NothingAppearsOrVanishesInRandomTransfersAndTrades) {
  Begin();
  Settings().limitInventoryWeight = true;
  const Merchant& shop = *Resources::Load<Merchant>("Shop");
  MerchantManager& stock = *MerchantManager::Instance();
  Container& chest = Find<Container>("Chest");
  // 403 woods would weigh 1612, so the weight limit of 100 often cuts transfers short.
  chest.AddItem(kWood, 400);
  Bag().SetCurrency(5000);

  std::int64_t sold[4] = {}, coinsPaid = 0, trades = 0;
  const auto total = [&](int uuid) {
    return sold[uuid] + Held(uuid) + chest.GetAmount(uuid) + stock.GetMerchantAmount(shop, ItemOf(uuid));
  };
  // Index 0 is filler, so that both arrays can be indexed by `uuid` from 1 to 3.
  const std::int64_t initial[] = {0, total(kWood), total(kNail), total(kPotion)};
  // The fixed seed repeats the same run, so a failing step can be reached again.
  RandomStream random(7);
  for (int step = 0; step < 20000; ++step) {
    const int uuid = random.Range(kWood, kPotion + 1), before = Held(uuid), price = ItemOf(uuid).price;
    // About one amount in 40 is the largest `int`; the others run from -2 to 7 and so include zero
    // and negative ones.
    const int amount = random.Range(0, 40) == 0 ? kMost : random.Range(-2, 8);
    switch (random.Range(0, 4)) {
      case 0: chest.GiveToPlayer(uuid, amount); break;
      case 1: chest.TakeFromPlayer(uuid, amount); break;
      case 2:
        trades += stock.BuyFromMerchant(shop, ItemOf(uuid), amount);
        // What was paid is worked out from what arrived, not from what was asked for. The division
        // comes last, so the total is rounded and not the single price.
        coinsPaid += (Held(uuid) - before) * price * 3 / 2;
        break;
      default:
        if (!stock.SellToMerchant(shop, ItemOf(uuid), amount)) break;
        sold[uuid] += amount;
        coinsPaid -= amount * price * 4 / 5;
    }
    ASSERT_EQ(total(uuid), initial[uuid]) << step;
    ASSERT_EQ(Bag().GetCurrency() + coinsPaid, 5000) << step;
    ASSERT_LE(Bag().GetCurrentWeight(), 100) << step;
  }
  // Without this, a run in which the merchant refused each purchase would pass the checks above.
  EXPECT_GT(trades, 100);
}

TEST_F(InventoryTest, LootFollowsItsWeightsHoweverLarge) {
  WriteFile("Loot.json", Expand(R"({ "$type": "LootTable", "noDropWeight": 2000000000, "loot": [
    { "item": "Db#wood", "weight": 500000000 }, { "item": "Db#potion", "weight": -7 },
    { "item": "Db#nail", "amount": 3, "weight": 1500000000 }] })"));
  Begin();
  const LootTable& table = *Resources::Load<LootTable>("Loot");
  std::map<int, int> drops;
  // The listener uses `drop.item` unchecked, so a draw without loot must not raise the event.
  LootTable::EVENT_LOOT->Listen([&](const LootTable::LootResult& drop) { drops[drop.item->uuid] += drop.amount; });
  for (int i = 0; i < 8000; ++i) table.Get();
  // The weights add up to 4,000,000,000, more than an `int` holds; the negative one counts as 0.
  // Wood gets an eighth of 8000 draws, 1000. Nails get three eighths, 3000 draws of 3 each, 9000.
  EXPECT_NEAR(drops[kWood], 1000, 120);
  EXPECT_NEAR(drops[kNail], 9000, 500);
  EXPECT_EQ(drops[kPotion], 0);
  EXPECT_EQ(CreateAsset<LootTable>()->Get().amount, 0);
}

TEST_F(InventoryTest, ASaveInTheFrameOfALoadKeepsTheEquipment) {
  Begin();
  Find<Container>("Chest").GiveToPlayer(kWood, 3);
  Bag().AddItemToInventory(kSword);
  Bag().SetCurrency(250);
  Bag().Equip(Find("Player"), kSword, 2);
  EXPECT_EQ(ToRecordText(Bag().GetSaveData()),
            R"({"playerItemsUUIDS":[1,4],"playerItemsStack":[3,1],"playerCurrencyAmount":250})");
  SaveLoadManager::Instance()->Save(0);

  Restart();
  Begin();
  // The callback saves over the same slot as soon as the load reports its end. If the equipment
  // were not yet part of the state at that moment, the new save would lack it.
  SaveLoadManager::Instance()->Load(0, [] { SaveLoadManager::Instance()->Save(0); });
  Step(5);
  infoLines.clear();
  Load();
  Step(3);
  EXPECT_EQ(Find<PlayerEquipment>("Player").GetEquip(2), kSword);
  // One line means that the second load put the sword on once.
  EXPECT_THAT(infoLines, ElementsAre("sword on"));
  EXPECT_EQ(Held(kWood), 3);
  EXPECT_EQ(ToRecordText(Find<Container>("Chest").GetSaveData()),
            R"({"items":{"keys":[3],"values":[{"uuid":3,"amount":5}]}})");
}

TEST_F(InventoryTest, ViewsShowWhatALoadBrings) {
  Begin(R"({ "name": "Purse", "id": "purse", "components": [
    { "$type": "RectTransform" }, { "$type": "Text" }, { "$type": "CurrencyUI", "text": "#purse" }] })");
  Bag().SetCurrency(30);
  SaveLoadManager::Instance()->Save(0);
  Bag().SetCurrency(0);
  // The view must show 0 first, or the 30 at the end could be left over from before the load.
  Step();
  ASSERT_EQ(Find<Text>("Purse").text, "0");
  Load();
  EXPECT_EQ(Find<Text>("Purse").text, "30");
}

TEST_F(InventoryTest, ActionsConditionsAndSourcesWorkFromContent) {
  Begin(R"({ "name": "Script", "components": [
    { "$type": "Trigger", "igniters": { "All": { "$type": "IgniterEquipItem", "item": "Db#ring" } },
      "items": [{ "actions": [{ "$type": "ActionDebugMessage", "message": "ring on" }] }] },
    { "$type": "Trigger", "igniters": { "All": { "$type": "IgniterUnequip" } },
      "items": [{ "actions": [{ "$type": "ActionDebugMessage", "message": "off" }] }] }] },
    { "name": "Fill", "components": [{ "$type": "Actions", "actionsList": [
      { "$type": "ActionContainerRetrieve" },
      { "$type": "ActionContainerAdd", "item": "Db#nail", "amount": 2.9 },
      { "$type": "ActionInventoryCurrency", "amount": 35 },
      { "$type": "ActionInventoryShop", "item": "Db#nail", "amount": 2 },
      { "$type": "ActionInventoryShop", "item": "Db#nail", "amount": 2 },
      { "$type": "ActionInventoryItem", "itemHolder": "Db#ring" },
      { "$type": "ActionInventoryItem", "itemHolder": "Db#robe" },
      { "$type": "ActionInventoryItem" },
      { "$type": "ActionEquip", "item": "Db#robe", "type": 2 },
      { "$type": "ActionEquip", "item": "Db#ring", "type": 31 }] }] },
    { "name": "Dump", "components": [{ "$type": "Actions", "actionsList": [{ "$type": "ActionContainerDump" }] }] },
    { "name": "True", "components": [
      { "$type": "ConditionItem", "item": "Db#nail", "minAmount": 2 },
      { "$type": "ConditionCurrency", "currencyAmount": 15 },
      { "$type": "ConditionAffordItem", "item": "Db#wood" },
      { "$type": "ConditionRecipe", "item1": "Db#nail", "item2": "Db#wood" },
      { "$type": "ConditionHasEquipped", "types": [2, 31] },
      { "$type": "ConditionContainer", "item": "Db#potion", "amount": 3 }] },
    { "name": "False", "components": [
      { "$type": "ConditionItem" },
      { "$type": "ConditionCurrency", "currencyAmount": 16 },
      { "$type": "ConditionAffordItem", "item": "Db#potion" },
      { "$type": "ConditionAffordItem", "item": "Db#nail", "amount": 429496730 },
      { "$type": "ConditionHasEquipped" },
      { "$type": "ConditionHasEquipped", "hasEquipped": "Item", "item": "Db#sword" },
      { "$type": "ConditionContainer", "item": "Db#nail", "amount": 3 }] })");
  GameObject& chest = Find("Chest");
  // The actions leave two potions, three woods and two nails in the bag, and three potions and two
  // nails in the chest, as 2.9 is cut to 2. Of the 35 coins 20 buy two nails; the second purchase
  // fails on the remaining 15.
  Find<Actions>("Fill").Execute(chest);
  for (const bool expected : {true, false}) {
    for (const auto& condition : Find(expected ? "True" : "False").GetComponents<ICondition>()) {
      // Some results are not obvious. The recipe condition holds with two nails although the
      // recipe takes five, so it does not check amounts. A potion costs 7 of the 15 coins but is
      // refused because its stack is full. The huge number of nails would cost 4 if the price
      // wrapped round.
      EXPECT_EQ(condition->Check(chest), expected) << condition->Type().name;
    }
  }
  Find<Actions>("Dump").Execute(chest);
  EXPECT_EQ(Bag().GetPlayerInventory().items.Count(), 0);
  // Two nails were in the chest already and two came from the bag.
  EXPECT_EQ(Find<Container>("Chest").GetAmount(kNail), 4);
  // The unequip trigger names no item and writes "off" once per item, first for the ring and then
  // for the robe, whose own action has run before that for each of its two slots.
  EXPECT_THAT(infoLines, ElementsAre("ring on", "off", "robe off", "robe off", "off"));
}

}  // namespace
}  // namespace quorvel
