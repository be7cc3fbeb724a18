/*
 * Updates a tree whose nodes already exist in the template: each node names its skill by uuid, and
 * an update looks that skill up in the character and passes it to the node's Setup.
 */
#include "skills/ui/skill_tree_ui_manager.h"
#include "skills/ui/skill_ui.h"

// The window whose template has a node for each skill, placed by hand.

namespace quorvel {
namespace {

class SkillUIManual final : public SkillUI {
public:
  SkillHolderSerialized skill;

  static void Describe(TypeBuilder<SkillUIManual>& type) { type.Field("skill", &SkillUIManual::skill); }
};
QUORVEL_REGISTER(SkillUIManual);

class SkillTreeItemsUIManual final : public SkillTreeItemsUI {
public:
  void UpdateSkills(Skills& character) override {
    // Inactive nodes are included, so a hidden part of the template is up to date when it appears.
    for (const auto node : gameObject().GetComponentsInChildren<SkillUIManual>(Inactive::Include)) {
      if (const Handle<SkillAsset> skill = character.GetSkill(node->skill.Uuid())) {
        node->Setup(character, *skill);
      } else {
        // The node keeps what it showed before, and the remaining nodes are still updated.
        LogError(*node, "Could not find skill UUID in the skill list");
      }
    }
  }
};
QUORVEL_REGISTER(SkillTreeItemsUIManual);

class SkillTreeUIManagerManual final : public SkillTreeUIManager {};
QUORVEL_REGISTER(SkillTreeUIManagerManual);

}  // namespace
}  // namespace quorvel
