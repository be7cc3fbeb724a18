#pragma once

#include "core/localization/database_localization.h"
#include "core/save/saveable_service.h"
#include "engine/scene/event.h"

namespace quorvel {

/// Holds the current language, which is saved with the profile.
class LocalizationManager final : public SaveableService<LocalizationManager, SystemLanguage> {
public:
  Event<> onChangeLanguage;  ///< Raised by `ChangeLanguage`, but not by a load.

  SystemLanguage GetCurrentLanguage() const { return currentLanguage_; }
  /// Refuses, with a warning, a language that the database does not list.
  void ChangeLanguage(SystemLanguage language);

  /// Without the text's post-process; see `LocString::GetText`.
  const std::string& Translate(const LocString& text) const { return database_->GetText(text, currentLanguage_); }

  void Awake() override;
  std::string GetUniqueName() override { return "localization"; }
  SystemLanguage GetSaveData() override { return currentLanguage_; }
  void ResetData() override { currentLanguage_ = database_->GetMainLanguage(); }
  void OnLoad(const SystemLanguage& language) override { currentLanguage_ = language; }

private:
  Handle<DatabaseLocalization> database_;
  SystemLanguage currentLanguage_ = SystemLanguage::Unknown;
};

}  // namespace quorvel
