/*
 * Fills a level menu with one item for each configured level and travels to the level whose item
 * is pressed. The manager builds the items once in Start and remembers the first, which opening
 * the menu offers to the keyboard controller. Each item keeps its own copy of the lock and the
 * scene name, so a press needs neither the manager nor the list.
 */
#include "game/menus/main_menu/level_grid.h"

#include "engine/base/format.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/flow/fader.h"
#include "game/menus/list_item.h"
#include "game/menus/main_menu/kit_main_menu.h"

namespace quorvel {

void LevelItemsConfiguration::Describe(TypeBuilder<LevelItemsConfiguration>& type) {
  using Self = LevelItemsConfiguration;
  type.Field("levelName", &Self::levelName)
      .Field("hasSubLevel", &Self::hasSubLevel)
      .Field("subLevelName", &Self::subLevelName)
      .Field("isLocked", &Self::isLocked)
      .Field("levelToLoad", &Self::levelToLoad)
      .Field("levelImage", &Self::levelImage);
}

void LevelSelectItem::Describe(TypeBuilder<LevelSelectItem>& type) {
  using Self = LevelSelectItem;
  type.Field("LevelImage", &Self::LevelImage)
      .Field("levelCount", &Self::levelCount)
      .Field("levelName", &Self::levelName)
      .Field("levelSubName", &Self::levelSubName)
      .Field("lockIcon", &Self::lockIcon)
      .Field("isLocked", &Self::isLocked)
      .Field("levelToLoad", &Self::levelToLoad)
      .Operation("loadThisLevel", &Self::loadThisLevel);
}
QUORVEL_REGISTER(LevelSelectItem);

// The lock and the scene are copied before the visible parts are filled in, since loadThisLevel
// relies on these two alone.
void LevelSelectItem::setLevelItem(const LevelItemsConfiguration& level, int number) {
  isLocked = level.isLocked;
  levelToLoad = level.levelToLoad;
  TryStep(*this, [&] { LevelImage->sprite = level.levelImage; });
  TryStep(*this, [&] { levelCount->text = ToText(number); });
  TryStep(*this, [&] { levelName->text = level.levelName; });
  TryStep(*this, [&] {
    levelSubName->text = level.subLevelName;
    // The label's text is set even without a sublevel; the whole object is then hidden.
    levelSubName->gameObject().SetActive(level.hasSubLevel);
  });
  TryStep(*this, [&] { lockIcon->SetActive(isLocked); });
}

void LevelSelectItem::loadThisLevel() {
  // The lock is enforced here by the flag; the icon only displays it, and pressing a locked item
  // does nothing.
  if (!isLocked) Fader::TravelTo(*this, levelToLoad);
}

void LevelSelectManager::Describe(TypeBuilder<LevelSelectManager>& type) {
  using Self = LevelSelectManager;
  type.Field("hasLevelSelection", &Self::hasLevelSelection)
      .Field("levelSelectMenu", &Self::levelSelectMenu)
      .Field("levelItemsContainer", &Self::levelItemsContainer)
      .Field("LevelItemPrefab", &Self::LevelItemPrefab)
      .Field("levelItemsConfiguration", &Self::levelItemsConfiguration)
      .Reading("firstItem", &Self::firstItem)
      .Operation("openLevelSelect", &Self::openLevelSelect)
      .Operation("closeLevelSelect", &Self::closeLevelSelect);
}
QUORVEL_REGISTER(LevelSelectManager);

void LevelSelectManager::Start() {
  if (!hasLevelSelection) {
    Destroy(levelSelectMenu);
    // Removes this component, so that the main menu's newGame no longer finds a grid and travels
    // straight to its scene.
    return Destroy(this);
  }
  int number = 0;
  for (const LevelItemsConfiguration& level : levelItemsConfiguration) {
    // Counted outside the step, so each number is the place in the list, starting from 1: the
    // third level reads 3.
    ++number;
    TryStep(*this, [&] {
      LevelSelectItem& item = *AddListItem(*LevelItemPrefab, *levelItemsContainer);
      item.setLevelItem(level, number);
      if (number == 1) firstItem = item.gameObject();
    });
  }
}

void LevelSelectManager::openLevelSelect() {
  Animate("LevelSelect_on");
  // With an empty list firstItem is empty too, and the controller then keeps its present
  // selection.
  MainMenu_KeyboardController::Offer(firstItem);
  Mirrowen::Cue(kClickSound);
}

void LevelSelectManager::closeLevelSelect() { Animate("LevelSelect_off"); }

void LevelSelectManager::Animate(const std::string& state) {
  TryStep(*this, [&] { GetComponent<Animator>()->Play(state); });
}

}  // namespace quorvel
