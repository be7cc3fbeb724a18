#pragma once

#include "core/variables/targets.h"
#include "engine/input/key_code.h"
#include "skills/skills.h"

namespace quorvel {

class Image;
class Text;

/// What the slots of both bars share. A slot of the window and one of the game belong together when their keys match.
class SkillSlot : public Component {
public:
  KeyCode keyCode = KeyCode::Space;
  Handle<Image> skillIcon;
  Handle<Image> skillNotAssigned;  ///< Enabled while the slot is empty.
  bool showKeyCodeText = true;
  Handle<Text> keyCodeText;

  static void Describe(TypeBuilder<SkillSlot>& type);

  Handle<SkillAsset> GetSkill() const { return skill_; }

protected:
  SkillSlot() = default;

  void Hold(Handle<SkillAsset> skill);

private:
  Handle<SkillAsset> skill_;
};

/// A slot on the screen: its key uses its skill, and it shows when that is running or cooling down.
class SkillBarElement final : public SkillSlot {
public:
  TargetGameObject target{GameObjectTarget::Player};
  Handle<Image> skillCooldownIcon;  ///< Filled by the share of the cooldown that is left.
  bool showSkillExecutingIcon = true;
  Handle<Image> skillExecutingIcon;

  static void Describe(TypeBuilder<SkillBarElement>& type);

  Handle<Skills> Executer() const { return target.GetComponent<Skills>(gameObject()); }
  /// Ignores a locked skill.
  void SyncSkill(Handle<SkillAsset> skill);

  void Start() override;
  void Update() override;
};

class SkillBarElements final : public Component {
public:
  std::vector<Handle<SkillBarElement>> Slots() const;

  void Start() override;
};

/// A slot of the tree window. While a skill is waiting for a place, the slot's key binds it.
class SkillBarSkillTreeElement final : public SkillSlot {
public:
  int acceptSkillTypes = -1;                       ///< The one type that it takes; -1 for all.
  Handle<Sprite> iconSkillBarConfigurationModeOn;  ///< For the image on its own object, while it waits.
  Handle<Sprite> iconSkillBarConfigurationModeOff;
  SceneEvent<> eventOnHoverEnter, eventOnHoverExit;

  static void Describe(TypeBuilder<SkillBarSkillTreeElement>& type);

  /// Refuses when it is occupied, and a skill that is locked or not for the bar.
  bool BindSkill(Handle<SkillAsset> skill);
  bool UnbindSkill();

  void EnterSkillBarConfigurationMode(SkillAsset& skill);
  void LeaveSkillBarConfigurationMode() { Await({}); }

  void Awake() override;
  void Update() override;

private:
  SkillTreeUIManager& Window() const;
  void Await(Handle<SkillAsset> skill);
  void AnnounceChange();
  void OnPointerEnter();
  void OnPointerExit();

  Handle<SkillAsset> skillInConfigurationMode_;  // Set while it waits.
};

class SkillBarSkillTreeElements final : public Component {
public:
  /// A slot's place among these is what saved games know it by.
  std::vector<Handle<SkillBarSkillTreeElement>> Slots() const;
};

}  // namespace quorvel
