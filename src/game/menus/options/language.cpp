#include "core/localization/localization_manager.h"
#include "engine/storage/key_value_store.h"

namespace quorvel {

/// Keeps the language from one run to the next, whether or not a game is saved, and shows which one is chosen.
class LanguagePreference final : public Component {
public:
  /// Shown while its language is the one in use.
  struct ChosenMark {
    SystemLanguage language{};
    Handle<GameObject> mark;

    static void Describe(TypeBuilder<ChosenMark>& type) {
      type.Field("language", &ChosenMark::language).Field("mark", &ChosenMark::mark);
    }
  };

  std::vector<ChosenMark> chosenMarks;

  static void Describe(TypeBuilder<LanguagePreference>& type) {
    type.Field("chosenMarks", &LanguagePreference::chosenMarks);
  }

  void Awake() override {
    LocalizationManager& localization = *LocalizationManager::Instance();
    const std::string stored = SettingsStore().GetString(kKey);
    for (const auto& offered : DatabaseLocalization::Load()->languages) {
      if (EnumName(offered.language) == stored) localization.ChangeLanguage(offered.language);
    }
    localization.onChangeLanguage.Listen(*this, [this, &localization] {
      SettingsStore().SetString(kKey, std::string(EnumName(localization.GetCurrentLanguage())));
      ShowChoice();
    });
    ShowChoice();
  }

private:
  void ShowChoice() const {
    const SystemLanguage current = LocalizationManager::Instance()->GetCurrentLanguage();
    for (const ChosenMark& chosen : chosenMarks) {
      if (chosen.mark) chosen.mark->SetActive(chosen.language == current);
    }
  }

  static constexpr std::string_view kKey = "language";
};
QUORVEL_REGISTER(LanguagePreference);

}  // namespace quorvel
