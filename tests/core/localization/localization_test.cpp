/*
 * Checks how a LocString turns its content and translation ID into text: which language is used,
 * what is given when a translation is missing, and how the result is post-processed. The fixture
 * writes a small database that the lookups read, and the last test follows a language change
 * through a label, an action and a saved profile.
 */
#include "core/actions/actions.h"
#include "core/localization/localization_manager.h"
#include "core/save/save_load_manager.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

class Localization : public GameTest {
protected:
  // The only translation is the German one of key 1. French is listed but has no text and Thai is
  // not listed at all, which gives the tests two different ways to miss.
  Localization() {
    WriteFile("Quorvel/Databases/DatabaseLocalization.json", R"({"$type": "DatabaseLocalization",
      "languages": [{"language": "English"}, {"language": "German"}, {"language": "French"}],
      "translationList": [{"key": 1, "content": [{"language": "German", "text": "Tür"}]}]})");
  }

  static std::string Door(int translationID) {
    LocString text = "door";
    text.translationID = translationID;
    return text.GetText();
  }
};

TEST_F(Localization, FallsBackOnTheMainLanguageWithAWarning) {
  EXPECT_EQ(Door(1), "door");
  LocalizationManager::Instance()->ChangeLanguage(SystemLanguage::German);
  // An unlisted language is refused and the current one stays, so the next lookup is still German.
  LocalizationManager::Instance()->ChangeLanguage(SystemLanguage::Thai);
  ExpectProblem("Language Thai not available");
  EXPECT_EQ(Door(1), "Tür");
  // ID 0 gives the content itself, and no problem is expected for it. ID 2 gives the content too,
  // but is reported because the database lacks that key.
  EXPECT_EQ(Door(0), "door");
  EXPECT_EQ(Door(2), "door");
  ExpectProblem("Can't find localization key 2");
  LocalizationManager::Instance()->ChangeLanguage(SystemLanguage::French);
  EXPECT_EQ(Door(1), "door");
  ExpectProblem("Can't find localization language French for key 1");
}

TEST_F(Localization, PostProcesses) {
  using enum LocString::PostProcess;
  // A written \n or \" becomes the real character even with None. FirstUppercase passes over
  // leading spaces, and ß stays as it is when uppercased.
  const std::tuple<LocString::PostProcess, const char*, const char*> cases[] = {
      {None, R"(a\nb \"c\")", "a\nb \"c\""},   {FirstUppercase, "  élan vital", "  Élan vital"},
      {FirstUppercase, "123", "123"},          {TitleCase, "the king's HP-bar oF doom", "The King's HP-Bar Of Doom"},
      {AllUppercase, R"(tür\nzu)", "TÜR\nZU"}, {AllLowercase, "TÜR", "tür"},
      {AllUppercase, "straße", "STRAßE"},      {FirstUppercase, "ßa", "ßa"},
  };
  for (const auto& [postProcess, content, expected] : cases) {
    LocString text = content;
    text.postProcess = postProcess;
    EXPECT_EQ(text.GetText(), expected);
  }
}

TEST_F(Localization, LabelsFollowTheLanguageAndProfilesKeepIt) {
  LoadScene(R"({"name": "Label", "components": [
    {"$type": "TextLocalized", "locString": {"content": "door", "translationID": 1}},
    {"$type": "Actions", "actionsList": [{"$type": "ActionChangeLanguage", "language": "German"}]}]})");
  EXPECT_EQ(Find<Text>("Label").text, "door");
  Find<Actions>("Label").Execute();
  EXPECT_EQ(Find<Text>("Label").text, "Tür");
  SaveLoadManager::Instance()->Save(1);

  Restart();
  SaveLoadManager::Instance()->Load(1);
  Step(3);
  EXPECT_EQ(Door(1), "Tür");
}

}  // namespace
}  // namespace quorvel
