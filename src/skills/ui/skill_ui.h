#pragma once

#include "skills/skills.h"

namespace quorvel {

class Image;
class RectTransform;
class Text;

/// A node of the tree: one skill, with its tooltip and its context menu. Every element is optional.
class SkillUI : public Component {
public:
  Handle<SkillTreeUIManager> skillTreeUIManager;            ///< Left empty, the window that it lies in.
  Handle<GameObject> skillConnectorEnabled, imageUnlocked;  ///< Shown while the skill is unlocked.
  Handle<GameObject> skillConnectorDisabled, imageLocked;
  Handle<Image> skillIconEnabled, skillIconDisabled, tooltipIcon;
  Handle<Text> tooltipName, tooltipDescription;
  Handle<Text> tooltipLevelRequiredValue, tooltipSkillPointsRequiredValue, tooltipSkillStateValue;
  Color tooltipSkillStateValueColorUnlocked{0, 1, 0, 1};
  Color tooltipSkillStateValueColorLocked{1, 0, 0, 1};
  Handle<RectTransform> skillTransform;  ///< Where the context menu goes.
  Handle<GameObject> prefabContextMenu;
  SceneEvent<> eventOnHoverEnter, eventOnHoverExit;

  static void Describe(TypeBuilder<SkillUI>& type);

  Handle<SkillAsset> GetSkill() const { return skill_; }
  void Setup(Skills& character, SkillAsset& skill);

  /// Hides the window's context menu.
  void OnClick();
  /// Shows its own, with the one button that applies.
  void OnClickRight();

  void Awake() override;
  void OnDisable() override;

protected:
  SkillUI() = default;

private:
  void CreateContextMenu();
  void OnPointerEnter();
  void OnPointerExit();

  Handle<SkillAsset> skill_;
  Handle<GameObject> skillContextMenu_;
  bool isHovered_ = false;
};

}  // namespace quorvel
