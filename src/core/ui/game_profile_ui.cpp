/*
 * Fills two labels from the save data of one profile, once at the start and again after each save
 * of that profile. Both paths go through UpdateUI, which receives the number of the saved profile
 * or kAnyProfile.
 */
#include "core/save/save_load_manager.h"
#include "core/variables/properties.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"

namespace quorvel {

/// Shows a profile's number and when it was last saved. For one never saved, the date's label stays as it is.
class GameProfileUI final : public Component {
public:
  NumberProperty profile = 1;
  Handle<Text> textProfile;
  std::string formatProfile = "{0:00}";
  Handle<Text> textDate;
  std::string formatDate = "dd/MM/yyyy HH:mm";

  static void Describe(TypeBuilder<GameProfileUI>& type) {
    type.Field("profile", &GameProfileUI::profile);
    type.Field("textProfile", &GameProfileUI::textProfile);
    type.Field("formatProfile", &GameProfileUI::formatProfile);
    type.Field("textDate", &GameProfileUI::textDate);
    type.Field("formatDate", &GameProfileUI::formatDate);
  }

  void Start() override {
    // The first fill must not wait for a save, so it passes the value that gets by the filter.
    UpdateUI(kAnyProfile);
    SaveLoadManager::Instance()->onSave.Listen(*this, &GameProfileUI::UpdateUI);
  }

private:
  static constexpr int kAnyProfile = -1;

  void UpdateUI(int saved) {
    // The property yields a number that may have a fraction, while profiles are looked up by whole
    // numbers: 1.8 becomes 2.
    const int number = RoundToInt(profile.GetValue(gameObject()));
    // If this shows profile 1, a save of profile 2 changes nothing here.
    if (saved != kAnyProfile && saved != number) return;
    if (textProfile) textProfile->text = Format(formatProfile, number);
    const SavesData::Profile* entry = SaveLoadManager::Instance()->GetProfileInfo(number);
    // A missing entry and a date that cannot be parsed both end as no date, which leaves the label
    // untouched.
    const std::optional<DateTime> date = entry ? DateTime::Parse(entry->date) : std::nullopt;
    if (date && textDate) textDate->text = FormatDate(formatDate, *date);
  }
};
QUORVEL_REGISTER(GameProfileUI);

}  // namespace quorvel
