#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quorvel {

struct LevelItemsConfiguration {
  std::string levelName;
  bool hasSubLevel = false;
  std::string subLevelName;
  bool isLocked = false;
  std::string levelToLoad;
  Handle<Sprite> levelImage;

  static void Describe(TypeBuilder<LevelItemsConfiguration>& type);
};

class LevelSelectItem final : public Component {
public:
  Handle<Image> LevelImage;
  Handle<Text> levelCount, levelName, levelSubName;
  Handle<GameObject> lockIcon;
  bool isLocked = false;
  std::string levelToLoad;

  static void Describe(TypeBuilder<LevelSelectItem>& type);

  void setLevelItem(const LevelItemsConfiguration& level, int number);
  void loadThisLevel();
};

/// Builds a grid of levels from a list. It lies beside the main menu, whose new game then opens it.
class LevelSelectManager final : public Component {
public:
  bool hasLevelSelection = true;  ///< When off, it removes the menu and itself.
  Handle<GameObject> levelSelectMenu;
  Handle<Transform> levelItemsContainer;
  Handle<LevelSelectItem> LevelItemPrefab;
  std::vector<LevelItemsConfiguration> levelItemsConfiguration;
  Handle<GameObject> firstItem;

  static void Describe(TypeBuilder<LevelSelectManager>& type);

  void openLevelSelect();
  void closeLevelSelect();

  void Start() override;

private:
  void Animate(const std::string& state);
};

}  // namespace quorvel
