#pragma once

#include "core/services/module_window.h"
#include "skills/skills.h"

namespace quorvel {

class SkillBarSkillTreeElements;
class Text;

/// Holds the nodes of a window.
class SkillTreeItemsUI : public Component {
public:
  /// Makes every node show how its skill stands.
  virtual void UpdateSkills(Skills& character) = 0;
};

/// A character's window of skills, of the kind that the database selects. It is made on first use and named after the
/// character.
class SkillTreeUIManager : public ModuleWindow {
public:
  static constexpr int TIME_LAYER = 200;

  Handle<SkillBarSkillTreeElements> skillBarElements;
  Handle<Text> skillPointsLeft;
  Handle<SkillTreeItemsUI> skillsContent;

  static void Describe(TypeBuilder<SkillTreeUIManager>& type);

  static bool IsSkillTreeOpen(const Skills& character);
  static void OpenSkillTree(Skills& character);
  static void CloseSkillTree(const Skills& character);

  void Open(Skills& character);
  void Close();
  /// Whom it was last opened for.
  Skills& Opener() const { return *skillTreeOpener_; }

  /// The points and all nodes.
  void Refresh();

  /// Hides the one that was shown before.
  void ShowSkillContextMenu(GameObject& menu);
  void HideSkillContextMenu();

  std::vector<Handle<SkillBarSkillTreeElement>> Slots() const;
  void EnterSkillBarConfigurationMode(SkillAsset& skill);
  void LeaveSkillBarConfigurationMode();
  void SkillRemoveFromSkillBar(const SkillAsset& skill);
  void ResetSkillBar();
  /// Shows the skill's new icon in both bars.
  void UpdateSkillBar(SkillAsset& skill);

  void ResetAllSkills();
  void ResetSkill(SkillAsset& skill);

  void OnDestroy() override;

protected:
  SkillTreeUIManager() : ModuleWindow(TIME_LAYER, "skillTreeRoot") {}

  /// Before the nodes are updated, each time it opens.
  virtual void Prepare() {}

private:
  Handle<Skills> skillTreeOpener_;
  Handle<GameObject> skillContextMenu_;
};

}  // namespace quorvel
