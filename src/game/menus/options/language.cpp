#include "core/localization/localization_manager.h"
#include "engine/storage/key_value_store.h"

namespace quorvel {

/// Keeps the language from one run to the next, whether or not a game is saved.
class LanguagePreference final : public Component {
public:
  void Awake() override {
    LocalizationManager& localization = *LocalizationManager::Instance();
    const std::string stored = SettingsStore().GetString(kKey);
    for (const auto& offered : DatabaseLocalization::Load()->languages) {
      if (EnumName(offered.language) == stored) localization.ChangeLanguage(offered.language);
    }
    localization.onChangeLanguage.Listen(*this, [&localization] {
      SettingsStore().SetString(kKey, std::string(EnumName(localization.GetCurrentLanguage())));
    });
  }

private:
  static constexpr std::string_view kKey = "language";
};
QUORVEL_REGISTER(LanguagePreference);

}  // namespace quorvel
