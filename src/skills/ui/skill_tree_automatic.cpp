/*
 * Builds the tree's rows, lines and nodes from the character's skills instead of from a hand-made
 * template. When the window opens, Prepare makes the rows under skillsContent, and the refresh
 * that follows has UpdateSkills put nodes into them. The two halves meet only through RowName:
 * StartLine looks a row up by the name that Prepare gave it. Rows are laid out once per window,
 * while nodes are kept by skill uuid and each update makes those still missing.
 */
#include "engine/animation/animator.h"
#include "engine/scene/instantiate.h"
#include "skills/database_skills.h"
#include "skills/ui/skill_tree_ui_manager.h"
#include "skills/ui/skill_ui.h"
#include "skills/ui/widgets.h"

// The window that lays itself out: a row for each skill type, in it a line for each skill without prerequisites, and
// in that line the skills that rely on it.

namespace quorvel {
namespace {

std::string RowName(int skillType) { return fmt::format("Type{0}", skillType); }

RectTransform& RectOf(GameObject& object) { return *object.GetOrAddComponent<RectTransform>(); }

// The constructor of SkillUI is protected, so this gives a node a class that can be created.
// AddNode looks it up by its base class.
class SkillUIAutomatical final : public SkillUI {};
QUORVEL_REGISTER(SkillUIAutomatical);

class SkillTreeItemsUIAutomatical final : public SkillTreeItemsUI {
public:
  Handle<GameObject> prefabSkill;
  Handle<GameObject> prefabSkillHolder;  ///< A line.
  Handle<GameObject> prefabSkillConnectorEnabled, prefabSkillConnectorDisabled;
  float distanceBetweenSkillsInLine = 200;

  static void Describe(TypeBuilder<SkillTreeItemsUIAutomatical>& type) {
    using Items = SkillTreeItemsUIAutomatical;
    type.Field("prefabSkill", &Items::prefabSkill);
    type.Field("prefabSkillHolder", &Items::prefabSkillHolder);
    type.Field("prefabSkillConnectorEnabled", &Items::prefabSkillConnectorEnabled);
    type.Field("prefabSkillConnectorDisabled", &Items::prefabSkillConnectorDisabled);
    type.Field("distanceBetweenSkillsInLine", &Items::distanceBetweenSkillsInLine);
  }

  // Makes a node the first time a skill is met and only sets it up again afterwards. A skill that
  // still has no node is tried again at the next update.
  void UpdateSkills(Skills& character) override {
    for (const auto& skill : character.GetSkills()) {
      if (!prefabSkill) {
        const std::string path = gameObject().Path();
        // When the path has no slash, find returns npos and substr keeps the whole path.
        LogError("No skill prefab found in {}, you can find it in the prefab {}", Name(),
                 path.substr(0, path.find('/')));
        continue;
      }
      // The reference must survive ContinueLine, which may insert another key into nodes_; a
      // std::map keeps references to its elements valid when it grows.
      Handle<SkillUI>& node = nodes_[skill->uuid];
      if (!node) node = skill->reliesOnSkills.empty() ? StartLine(*skill) : ContinueLine(*skill);
      if (node) node->Setup(character, *skill);
    }
  }

private:
  Handle<SkillUI> StartLine(const SkillAsset& skill) {
    const Handle<Transform> row = transform().Find(RowName(skill.skillType));
    if (row) return AddNode(skill, Instantiate(*prefabSkillHolder, row)->transform());
    LogError(*this, "The skill \"{}\" is of type {}, which has no row", skill.skillName.content, skill.skillType);
    return {};
  }

  /// Empty while its first prerequisite has no node.
  Handle<SkillUI> ContinueLine(const SkillAsset& skill) {
    // For a prerequisite that was not reached yet, this inserts an empty handle, which
    // UpdateSkills later treats like a missing node. Only the first prerequisite decides where the
    // skill goes.
    const Handle<SkillUI> before = nodes_[skill.reliesOnSkills.front()];
    if (!before) return {};
    const auto connect = [&](Handle<GameObject> prefab) {
      const Handle<GameObject> connector = prefab ? Instantiate(*prefab, before->transform()) : nullptr;
      // Half the distance puts the connector midway to the next place in the line: 100 with the
      // default of 200.
      if (connector) RectOf(*connector).offset = {distanceBetweenSkillsInLine / 2, 0};
      return connector;
    };
    // The node joins the line of its prerequisite, so a whole chain stays in one row, even where a
    // later skill is of another type.
    const Handle<SkillUI> node = AddNode(skill, *before->transform().Parent());
    // Both connectors hang below the earlier node but belong to this one, whose Setup shows the
    // one that fits its own skill. As they are not children of the line, they do not disturb the
    // count in AddNode.
    node->skillConnectorEnabled = connect(prefabSkillConnectorEnabled);
    node->skillConnectorDisabled = connect(prefabSkillConnectorDisabled);
    return node;
  }

  Handle<SkillUI> AddNode(const SkillAsset& skill, Transform& line) {
    // Must be read before the node is created, since the node itself becomes a child. In a line
    // that starts without children the nodes get x = 0, 200, 400 with the default distance.
    const float x = distanceBetweenSkillsInLine * static_cast<float>(line.ChildCount());
    GameObject& object = *Instantiate(*prefabSkill, line);
    object.name = std::to_string(skill.uuid);
    RectOf(object).offset = {x, 0};
    const Handle<SkillUI> node = object.GetComponent<SkillUI>();
    if (skill.IsUnlocked() && node->skillIconEnabled) {
      // Its animation is for the moment of unlocking.
      if (const auto animator = node->skillIconEnabled->GetComponent<Animator>()) animator->SetEnabled(false);
    }
    return node;
  }

  std::map<int, Handle<SkillUI>> nodes_;
};
QUORVEL_REGISTER(SkillTreeItemsUIAutomatical);

class SkillTreeUIManagerAutomatical final : public SkillTreeUIManager {
public:
  float skillDistanceFromTop = 80;
  float distanceBetweenSkillTypes = 50;  ///< Parts the rows from the second on.
  float skillTypeSize = 100;             ///< The height of a line.
  Handle<GameObject> skillTypePrefab;    ///< A row. A text on it or below it gets the type's name.

  static void Describe(TypeBuilder<SkillTreeUIManagerAutomatical>& type) {
    using Window = SkillTreeUIManagerAutomatical;
    type.Field("skillDistanceFromTop", &Window::skillDistanceFromTop);
    type.Field("distanceBetweenSkillTypes", &Window::distanceBetweenSkillTypes);
    type.Field("skillTypeSize", &Window::skillTypeSize);
    type.Field("skillTypePrefab", &Window::skillTypePrefab);
  }

private:
  // Uses Opener(), so the opener has to be set before this runs. The count in skillTypes_ also
  // marks the rows as made, which keeps a second opening from adding them again.
  void Prepare() override {
    if (skillTypes_ > 0) return;
    const auto& types = DatabaseSkills::Load()->skillList.skillTypes;
    // The count serves as the upper bound for indices into the same list, so types with an id must
    // stand before those without.
    for (const SkillType& type : types) skillTypes_ += !type.id.empty();

    float linesAbove = 0;
    for (int index = 0; index < skillTypes_; ++index) {
      const float lines = CountLines(index);
      // A type without a starting skill gets no row, and takes up no height.
      if (lines == 0) continue;
      const float gaps = linesAbove > 0 ? distanceBetweenSkillTypes * static_cast<float>(index - 1) : 0;
      GameObject& row = *Instantiate(*skillTypePrefab, skillsContent->transform());
      row.name = RowName(index);
      // The offset aims at the middle of the row's lines. With the defaults, a first row of three
      // lines lies at -80 - 100 * (0 + 1) = -180 and is 300 high.
      RectOf(row).offset = {0, -skillDistanceFromTop - gaps - skillTypeSize * (linesAbove + (lines - 1) / 2)};
      RectOf(row).size = {skillTypeSize, skillTypeSize * lines};
      SetText(row.GetComponentInChildren<Text>(Inactive::Include), types[index].name.GetText());
      linesAbove += lines;
    }
  }

  // Counts the skills that StartLine would give a line. The result is a float so that halving it
  // in Prepare keeps the fraction: two lines give (2 - 1) / 2 = 0.5.
  float CountLines(int skillType) const {
    float lines = 0;
    for (const auto& skill : Opener().GetSkills())
      lines += skill->skillType == skillType && skill->reliesOnSkills.empty();
    return lines;
  }

  int skillTypes_ = 0;
};
QUORVEL_REGISTER(SkillTreeUIManagerAutomatical);

}  // namespace
}  // namespace quorvel
