/*
 * Loads the database before taking its main language, and stores a new language before raising the
 * event, so listeners read the new one.
 */
#include "core/localization/localization_manager.h"

namespace quorvel {

void LocalizationManager::Awake() {
  database_ = DatabaseLocalization::Load();
  ResetData();
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
  if (!database_->HasLanguage(language)) return LogWarning("Language {0} not available", EnumName(language));
  currentLanguage_ = language;
  onChangeLanguage.Raise();
}

QUORVEL_REGISTER(LocalizationManager);

}  // namespace quorvel
