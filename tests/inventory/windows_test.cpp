/*
 * Drives the inventory, container and merchant windows with simulated mouse input and reads the
 * result from the bag, the scene and the time scale. Begin sets up the scene before a window is
 * opened. Drag then feeds the input queue, and the frames stepped between its events let the
 * windows react.
 */
#include "engine/input/input_queue.h"
#include "engine/window/screen.h"
#include "inventory/inventory_test.h"
#include "inventory/ui/container_window.h"
#include "inventory/ui/inventory_window.h"
#include "inventory/ui/item_ui.h"
#include "inventory/ui/merchant_window.h"

namespace quorvel {
namespace {

class InventoryWindowsTest : public InventoryTest {
protected:
  static Vector2 Middle(std::string_view name) { return Find<RectTransform>(name).ScreenRect().Center(); }

  void Drag(std::string_view name, Vector2 to) {
    // The pointer moves before the button changes, with two frames between, so the press lands on
    // the item and the release on the target.
    for (const bool down : {true, false}) {
      InputQueue::MoveMouse(down ? Middle(name) : to);
      Step(2);
      InputQueue::SetKey(KeyCode::Mouse0, down);
      Step(2);
    }
  }
};

TEST_F(InventoryWindowsTest, AWindowDestroyedWhileOpenLetsTimeRun) {
  const std::function<void()> openers[] = {
      [] { InventoryUIManager::OpenInventory(); },
      [] { ContainerUIManager::OpenContainer(Find<Container>("Chest")); },
      [] { MerchantUIManager::OpenMerchant(*Resources::Load<Merchant>("Shop")); },
  };
  Begin();
  for (const auto& open : openers) {
    open();
    Step(3);
    EXPECT_EQ(Time::Scale(), 0);
    // Nothing closes the window; setting the scene up again while it is open has to bring the
    // scale back to 1.
    Begin();
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(InventoryWindowsTest, ContainerWindowMovesOnToASecondContainer) {
  Begin(
      R"({ "name": "Crate", "components": [{ "$type": "Container", "initItems": [{ "item": "Db#nail", "amount": 2 }] }] })");
  Bag().AddItemToInventory(kRelic);
  ContainerUIManager::OpenContainer(Find<Container>("Chest"));
  ContainerUIManager::OpenContainer(Find<Container>("Crate"));
  Step(3);
  // One row, the crate's nails: nothing of the chest may stay behind. Pressing it takes one of
  // two, and a remainder of one hides the amount.
  EXPECT_EQ(Find("Contents/Scroll/Rows").transform().ChildCount(), 1);
  Find<Button>("Contents/Scroll/Rows/Nail").Press();
  EXPECT_EQ(Held(kNail), 1);
  EXPECT_FALSE(Find("Contents/Scroll/Rows/Nail/Amount").ActiveSelf());
  EXPECT_EQ(Find("Bag/Scroll/Rows").transform().ChildCount(), 1);  // The relic has no type.
  ContainerUIManager::CloseContainer();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(InventoryWindowsTest, WhereADragEndsDecidesWhatItDoes) {
  Begin(R"(
    { "position": [0, 10, 0], "rotation": [90, 0, 0], "tag": "MainCamera", "components": [{ "$type": "Camera" }] },
    { "components": [{ "$type": "BoxCollider", "size": [40, 1, 40], "center": [0, -0.6, 0] }] },
    { "name": "Fire", "position": [-4, 0, 4], "components": [
      { "$type": "BoxCollider", "size": [3, 1, 3] },
      { "$type": "Trigger", "igniters": { "All": { "$type": "IgniterDropItem", "item": "Db#wood" } },
        "items": [{ "actions": [{ "$type": "ActionDebugMessage", "message": "burns" }] }] }] })");
  for (const int uuid : {kWood, kNail}) Bag().AddItemToInventory(uuid, 9);
  InventoryUIManager::OpenInventory();
  Step(20);
  const Vector2 ground = Screen::Size() * Vector2(0.1f, 0.5f), fire = Screen::Size() * Vector2(0.3f, 0.85f);

  // With both settings off, these two drags must cost no wood. With them on, a release over the
  // window's own text costs none either, and the fire only burns.
  Settings().dragItemsToCombine = Settings().canDropItems = false;
  Drag("Items/Wood", Middle("Items/Nail"));
  Drag("Items/Wood", ground);
  Settings().dragItemsToCombine = Settings().canDropItems = true;
  Drag("Items/Wood", Middle("Body/Help"));
  Drag("Items/Wood", fire);
  EXPECT_THAT(infoLines, testing::ElementsAre("burns"));
  EXPECT_EQ(Held(kWood), 9);

  Drag("Items/Wood", Middle("Items/Nail"));
  Drag("Items/Sword", Middle("Weapon slot"));
  EXPECT_EQ(Bag().HasEquiped(Find("Player"), kSword), 1);
  Drag("Items/Wood", ground);
  // The fire around x = -4 is hit at 0.3 of the screen's width, so 0.1 points well beyond x = -2:
  // the log lands short of the pointer.
  EXPECT_TRUE(Near(Find("Log(Clone)").transform().Position(), {-2, 0, 0}, 0.05f));
  EXPECT_EQ(Held(kWood), 6);

  Destroy(Find("Player"));
  Drag("Items/Wood", ground);
  EXPECT_EQ(Held(kWood), 6);

  // Holding the bar's middle at (1, 1) would push the window past the corner, so it has to stop at
  // the edge.
  Drag("Title bar", {1, 1});
  EXPECT_NEAR(Length(Find<RectTransform>("View/Window").ScreenRect().Min()), 0, 0.5f);
}

}  // namespace
}  // namespace quorvel
