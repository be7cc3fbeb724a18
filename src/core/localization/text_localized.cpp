/*
 * Keeps a label's text in step with the language: UpdateText runs on waking, on enabling and on
 * the manager's change event.
 */
#include "core/localization/localization_manager.h"
#include "engine/ui/text.h"

namespace quorvel {

/// A label that follows the current language.
class TextLocalized final : public Text {
public:
  LocString locString = "My Text...";

  static void Describe(TypeBuilder<TextLocalized>& type) {
    type.Field("locString", &TextLocalized::locString)
        .Operation("UpdateText", &TextLocalized::UpdateText)
        .Operation("ChangeKey", &TextLocalized::ChangeKey);
  }

  void Awake() override {
    Text::Awake();
    UpdateText();
    LocalizationManager::Instance()->onChangeLanguage.Listen(*this, &TextLocalized::UpdateText);
  }

  void OnEnable() override {
    Text::OnEnable();
    // A loaded profile sets the language without raising onChangeLanguage; enabling fetches the
    // text again.
    UpdateText();
  }

  void UpdateText() {
    // Empty content leaves the label's present text alone.
    if (!locString.content.empty()) text = locString.GetText();
  }

  void ChangeKey(const std::string& textKey) {
    locString.content = textKey;
    UpdateText();
  }
};
QUORVEL_REGISTER(TextLocalized);

}  // namespace quorvel
