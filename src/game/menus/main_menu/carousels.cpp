/*
 * Runs two menu carousels, one of characters and one of levels, each of which shows a single entry
 * and moves round its list. Once something is shown, the index already stands at the entry that
 * comes next, while a separate string remembers what is on show. Acting on the choice therefore
 * uses the string: the character's name goes into the progress store, the level's scene name to
 * the fader. The character carousel starts from the stored name, the level carousel from its
 * index.
 */
#include "engine/ui/image.h"
#include "game/menus/flow/fader.h"
#include "game/menus/main_menu/character_carousel.h"
#include "game/menus/main_menu/package_main_menu.h"
#include "game/menus/stored_keys.h"

namespace quorvel::Zeddar {
namespace {

constexpr std::string_view kCharacterKey = "CurrentSelectedCharacter";

/// The entry at `index`, which moves on to the next and round to the first.
template <class Entry>
const Entry& TakeNext(const std::vector<Entry>& entries, int& index) {
  const int count = static_cast<int>(entries.size());
  // An empty list fails this check for every index, so the remainder below never divides by zero.
  if (index < 0 || index >= count) throw Error("the carousel has no entry {}", index);
  // std::exchange stores the new index and hands back the old one. With three entries and index 2,
  // entry 2 is returned and the index becomes 0. The result refers into the vector, so the list
  // must not change while it is in use.
  return entries[std::exchange(index, (index + 1) % count)];
}

}  // namespace

void AllCharactersData::Describe(TypeBuilder<AllCharactersData>& type) {
  type.Field("CharacterName", &AllCharactersData::CharacterName);
  type.Field("CharacterMesh", &AllCharactersData::CharacterMesh);
}

void CharacterSelectMenuController::Describe(TypeBuilder<CharacterSelectMenuController>& type) {
  using Self = CharacterSelectMenuController;
  type.Field("CharacterNameText", &Self::CharacterNameText)
      .Field("SelectButtonText", &Self::SelectButtonText)
      .Field("AllCharacters", &Self::AllCharacters)
      .Field("currentSelectedCharCount", &Self::currentSelectedCharCount)
      .Reading("currentSelectedCharName", &Self::currentSelectedCharName)
      .Reading("totalCharacters", [](Self& self) { return static_cast<int>(self.AllCharacters.size()); })
      .Operation("GetCharacter", &Self::GetCharacter)
      .Operation("SelectNextCharacter", &Self::SelectNextCharacter)
      .Operation("SelectCharacter", &Self::SelectCharacter)
      .Operation("PlayClickSound", &Self::PlayClickSound);
}
QUORVEL_REGISTER_AS(CharacterSelectMenuController, "Zeddar.CharacterSelectMenuController");

// With nothing stored, the first character counts as chosen, so an empty list has to be ruled out
// before front().
std::string CharacterSelectMenuController::StoredChoice() const {
  if (AllCharacters.empty()) throw Error("the carousel has no characters");
  return ProgressStore().GetString(kCharacterKey, AllCharacters.front().CharacterName);
}

void CharacterSelectMenuController::GetCharacter() {
  currentSelectedCharName = StoredChoice();
  const auto found = std::find_if(AllCharacters.begin(), AllCharacters.end(),
                                  [this](auto& each) { return each.CharacterName == currentSelectedCharName; });
  // Aims the index at the stored character, so that the call below shows that one. In a list of
  // three, a stored name in second place gives index 1, and the call leaves it at 2. A name that
  // is not in the list leaves the index as it was.
  if (found != AllCharacters.end()) currentSelectedCharCount = static_cast<int>(found - AllCharacters.begin());
  SelectNextCharacter();
}

void CharacterSelectMenuController::SelectNextCharacter() {
  const AllCharactersData& shown = TakeNext(AllCharacters, currentSelectedCharCount);
  for (const AllCharactersData& each : AllCharacters) {
    // Entries are told apart by address, so two with the same name still count as two.
    if (&each != &shown) TryStep(*this, [&] { each.CharacterMesh->SetActive(false); });
  }
  TryStep(*this, [&] { shown.CharacterMesh->SetActive(true); });
  currentSelectedCharName = shown.CharacterName;
  TryStep(*this, [&] { CharacterNameText->text = currentSelectedCharName; });
  // Compares the name set just above, so that line has to come first.
  const std::string button = currentSelectedCharName == StoredChoice() ? "Selected" : "Select";
  TryStep(*this, [&] { SelectButtonText->text = button; });
  PlayClickSound();
}

void CharacterSelectMenuController::SelectCharacter() {
  // The name is saved, not the index, so the choice survives a new order of the list but not a
  // renamed character.
  ProgressStore().SetString(kCharacterKey, currentSelectedCharName);
  TryStep(*this, [&] { SelectButtonText->text = "Selected"; });
  PlayClickSound();
}

// Inside this namespace the name means the Zeddar menu, not quorvel::MainMenuController.
void CharacterSelectMenuController::PlayClickSound() { MainMenuController::Click(); }

struct AllLevelsData {
  std::string LevelTitle, LevelDescription, SceneToLoad;
  Handle<Sprite> LevelSprite;

  static void Describe(TypeBuilder<AllLevelsData>& type) {
    type.Field("LevelTitle", &AllLevelsData::LevelTitle)
        .Field("LevelDescription", &AllLevelsData::LevelDescription)
        .Field("SceneToLoad", &AllLevelsData::SceneToLoad)
        .Field("LevelSprite", &AllLevelsData::LevelSprite);
  }
};

class LevelSelectMenuController final : public Component {
public:
  Handle<Text> LevelTitleText, LevelDescriptionText;
  Handle<Image> LevelImage;
  // The type is qualified because the member has the same name, which hides the struct inside the
  // class.
  std::vector<Zeddar::AllLevelsData> AllLevelsData;
  int currentSelectedLevelCount = 0;          ///< The one that the next press shows.
  std::string currentSelectedLevelSceneName;  ///< Of the one that is shown.

  static void Describe(TypeBuilder<LevelSelectMenuController>& type) {
    using Self = LevelSelectMenuController;
    type.Field("LevelTitleText", &Self::LevelTitleText)
        .Field("LevelDescriptionText", &Self::LevelDescriptionText)
        .Field("LevelImage", &Self::LevelImage)
        .Field("AllLevelsData", &Self::AllLevelsData)
        .Field("currentSelectedLevelCount", &Self::currentSelectedLevelCount)
        .Reading("currentSelectedLevelSceneName", &Self::currentSelectedLevelSceneName)
        .Reading("totalLevels", [](Self& self) { return static_cast<int>(self.AllLevelsData.size()); })
        .Operation("ChangeLevel", &Self::ChangeLevel)
        .Operation("PlayLevel", &Self::PlayLevel)
        .Operation("PlayClickSound", &Self::PlayClickSound);
  }

  void Start() override { ChangeLevel(); }

  void ChangeLevel() {
    const Zeddar::AllLevelsData& level = TakeNext(AllLevelsData, currentSelectedLevelCount);
    currentSelectedLevelSceneName = level.SceneToLoad;
    TryStep(*this, [&] { LevelTitleText->text = level.LevelTitle; });
    TryStep(*this, [&] { LevelDescriptionText->text = level.LevelDescription; });
    TryStep(*this, [&] { LevelImage->sprite = level.LevelSprite; });
    PlayClickSound();
  }

  // Goes to the scene of the level on show; the index would already give the following one. The
  // slot marker is written before the travel is requested.
  void PlayLevel() {
    ProgressStore().SetInt(kSlotLoadedKey, kFreshStart);
    Fader::TravelTo(*this, currentSelectedLevelSceneName);
  }

  void PlayClickSound() { MainMenuController::Click(); }
};
QUORVEL_REGISTER_AS(LevelSelectMenuController, "Zeddar.LevelSelectMenuController");

}  // namespace quorvel::Zeddar
