#include "engine/ui/text.h"
#include "game/menus/controls/trevask.h"
#include "game/menus/list_item.h"

namespace quorvel {

class Dravic_DebugItem final : public Component {
public:
  Handle<Text> axisName, keyName;

  static void Describe(TypeBuilder<Dravic_DebugItem>& type) {
    type.Field("axisName", &Dravic_DebugItem::axisName).Field("keyName", &Dravic_DebugItem::keyName);
  }

  void Init(const std::string& axis, const std::string& key) {
    TryStep(*this, [&] { axisName->text = axis; });
    TryStep(*this, [&] { keyName->text = key; });
  }
};
QUORVEL_REGISTER(Dravic_DebugItem);

/// Lists the bindings as they are when it starts.
class Dravic_DebugWindow final : public Component {
public:
  bool debug = false;
  Handle<Transform> DebugWindow;
  Handle<GameObject> DebugItemPrefab;

  static void Describe(TypeBuilder<Dravic_DebugWindow>& type) {
    using Self = Dravic_DebugWindow;
    type.Field("debug", &Self::debug).Field("DebugWindow", &Self::DebugWindow);
    type.Field("DebugItemPrefab", &Self::DebugItemPrefab);
  }

  void Start() override {
    if (!Trevask::Instance()) return gameObject().SetActive(false);
    if (!debug) return;
    for (const Dravic_AxisBase& axis : Trevask::Instance()->Axes) {
      AddItem("positiveAxis", axis.pKeyDescription, axis.positiveKey);
      if (!axis.nKeyDescription.empty()) AddItem("negativeAxis", axis.nKeyDescription, axis.negativeKey);
    }
  }

private:
  void AddItem(std::string name, const std::string& description, KeyCode key) {
    GameObject& item = *AddListItem(*DebugItemPrefab, *DebugWindow);
    item.name = std::move(name);
    item.GetComponent<Dravic_DebugItem>()->Init(description, ToText(key));
  }
};
QUORVEL_REGISTER(Dravic_DebugWindow);

}  // namespace quorvel
