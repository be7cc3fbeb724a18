/*
 * Switches the game's language through LocalizationManager when performed; a language the database
 * does not list is refused there, and the old one stays.
 */
#include "core/actions/action.h"
#include "core/localization/localization_manager.h"

namespace quorvel {

class ActionChangeLanguage final : public InstantAction {
public:
  SystemLanguage language{};

  static void Describe(TypeBuilder<ActionChangeLanguage>& type) {
    type.Field("language", &ActionChangeLanguage::language);
  }

  void Perform(Handle<GameObject>) override { LocalizationManager::Instance()->ChangeLanguage(language); }
};
QUORVEL_REGISTER(ActionChangeLanguage);

}  // namespace quorvel
