#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace quorvel {

inline constexpr Color kQuickSlotTint{1, 0, 0, 0.25f};

/// A row of the load screen. The button among its children loads the slot.
class LoadSlotIdentifier final : public Component {
public:
  int slotId = 0;
  Handle<Text> saveName_text, savePercentage_text;
  bool quickSaveSlot = false;
  std::string sceneToLoad;  ///< Empty for a slot that is not in use.
  Handle<Button> button;

  static void Describe(TypeBuilder<LoadSlotIdentifier>& type);

  /// Shows what the slot holds now.
  void Init();
  void LoadSceneSaved();

  void Awake() override;
};

}  // namespace quorvel
