#pragma once

#include <map>

#include "engine/ui/text.h"
#include "game/menus/controls/trevask.h"

namespace quorvel {

/// A row of the controls menu: one side of one axis.
class Dravic_AxisButton final : public Component {
public:
  Handle<Text> axisName_text, keyName_text;
  std::string axisName;
  bool negativeKey = false;

  static void Describe(TypeBuilder<Dravic_AxisButton>& type);

  void init(const std::string& axis, const std::string& description, KeyCode key, bool negative);
  void ChangeKeyText(KeyCode key) {
    TryStep(*this, [&] { keyName_text->text = ToText(key); });
  }
  void RebindAxis();
  void HoverClip();
};

/// The dialog that shows while a key is being captured.
class Dravic_RebindButton final : public Component {
public:
  Handle<Text> axis_text;

  static void Describe(TypeBuilder<Dravic_RebindButton>& type);

  void init(const std::string& text) {
    TryStep(*this, [&] { axis_text->text = text; });
  }
};

/// Lists the axes as buttons, and binds the next key to the one that is pressed.
class Dravic_ControlsMenu final : public AxisList {
public:
  Handle<GameObject> axisPrefab;
  Handle<Transform> controlsList;
  Handle<Dravic_RebindButton> rebBtn;
  bool rebinding = false;

  static void Describe(TypeBuilder<Dravic_ControlsMenu>& type);
  static Handle<Dravic_ControlsMenu> Instance();

  /// The keys that the axes have at the first call are their defaults.
  void Init();
  void ResetAllAxes();

  void OpenRebindButtonDialog(const std::string& axisName, bool negative);
  void CloseRebindingDialog();
  void ChangeInputKey(const std::string& axisName, KeyCode key, bool negative);

  void Awake() override;
  /// Late, so that whatever else reads the captured key can still see that it is being captured.
  void LateUpdate() override;

private:
  void SaveAllAxes();
  void CreateAxisButtons();
  void ResetAxes();
  KeyCode DefaultKey(const Dravic_AxisBase& axis, bool negative) const;
  void Bind(Dravic_AxisBase& axis, KeyCode key, bool negative);
  void ShareAxes() const;

  std::map<std::string, KeyCode> defaultAxes;
  std::vector<Owned<GameObject>> buttons_;
  std::string targetAxis;
  bool negativeKey = false;
  bool initOnce = false;
  int openedInFrame_ = 0;
};

}  // namespace quorvel
