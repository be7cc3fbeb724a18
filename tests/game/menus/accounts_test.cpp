/*
 * Tests the accounts that are kept as files in the data folder: which names and passwords they
 * take, how earlier files with a readable password in their name are replaced, and how each
 * account comes to its own progress. Most tests call Accounts directly, while the last two go
 * through the login scene with FillSignup and FillLogin. Files looks at the disk itself, so a test
 * can tell what was really written.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/storage/data_folder.h"
#include "engine/ui/input_field.h"
#include "game/menus/login/accounts.h"
#include "low_memory.h"
#include "menus_test.h"

namespace quorvel {
namespace {

class AccountsTest : public MenusTest {
protected:
  /// Every account file, wherever below the test's folder it has landed.
  std::vector<std::filesystem::path> Files() const {
    std::vector<std::filesystem::path> files;
    // The search starts above the data folder, so that a file misplaced by a name such as "../Ada"
    // would still be counted.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
      if (entry.path().string().ends_with("OBF.json")) files.push_back(entry.path());
    }
    return files;
  }

  static void Type(std::string_view field, std::string text) { Find<InputField>(field).SetText(std::move(text)); }

  /// Opens the sign-up screen and fills it in.
  void FillSignup(std::string name, std::string password, std::string confirmation) {
    Enter("Login");
    Press("Create an account");
    Type("New name", std::move(name));
    Type("New password", std::move(password));
    Type("Confirmation", std::move(confirmation));
  }

  /// Goes back to the login screen and fills it in.
  void FillLogin(std::string name, std::string password) {
    // Expects the sign-up screen to be open, as FillSignup leaves it.
    Press("Back to login");
    Type("Login form/Body/Name", std::move(name));
    Type("Password", std::move(password));
  }

  // This text stands in each file name before the account and again at the end, where Files looks
  // for it.
  const Accounts accounts{"OBF"};
};

TEST_F(AccountsTest, NamesThatCannotBeInAFileNameAreRefused) {
  // The names are empty, hold a separator or a control character, or are too long. The count of 3
  // keeps the zero byte inside its string, which would otherwise end at "a".
  for (const std::string& name : {std::string(), std::string("../Ada"), std::string("a\\b"), std::string("a\nb"),
                                  std::string("a\0b", 3), std::string("a\u0085"), std::string(200, 'a')}) {
    EXPECT_FALSE(accounts.Create(name, "secret")) << name;
    EXPECT_FALSE(accounts.Exists(name, "secret")) << name;
  }
  EXPECT_TRUE(Files().empty());
}

TEST_F(AccountsTest, APasswordMayHoldAnythingAndIsStoredNowhere) {
  // The count of 12 takes in ten visible characters, the zero byte and the line break. The 300
  // letters after them are more than a file name can usually hold.
  const std::string password = std::string("/../secret\0\n", 12) + std::string(300, 'x');
  ASSERT_TRUE(accounts.Create("Adá", password));
  EXPECT_TRUE(accounts.Exists("Adá", password));
  // The text before the zero byte must not pass for the whole password.
  EXPECT_FALSE(accounts.Exists("Adá", "/../secret"));
  EXPECT_FALSE(Accounts("other").Exists("Adá", password));

  ASSERT_EQ(Files().size(), 1u);
  const std::filesystem::path file = Files()[0];
  EXPECT_TRUE(std::filesystem::equivalent(file.parent_path(), DataFolder::Path()));
  // Searches the path and the contents together, so the password may show in neither.
  EXPECT_EQ((file.string() + Resources::ReadBytes(file)).find("secret"), std::string::npos);
}

TEST_F(AccountsTest, EarlierFilesLogInButAHashOrAPathDoesNot) {
  // The backslash is an ordinary character of the file name here, not a separator.
  const std::string prefix = "Accounts\\OBF";
  ASSERT_TRUE(accounts.Create("Ada", "secret"));
  // Takes the three letters of the name and the 64 characters that follow them.
  const std::string visible = Files()[0].filename().string().substr(prefix.size(), 3 + 64);
  // An earlier file joins name and password with nothing between, so text read off a hashed file
  // could be tried as such a pair. A split at 3 gives "Ada" with the hash as password; the others
  // move the border.
  for (const size_t split : {1, 3, 4, 66})
    EXPECT_FALSE(accounts.Exists(visible.substr(0, split), visible.substr(split)));

  // The file stays empty, since its name alone is what lets the account in.
  std::ofstream(DataFolder::Path() + '/' + prefix + "BobplainOBF.json");
  EXPECT_TRUE(accounts.Exists("Bob", "plain"));
  // With this folder in place, the path built from Eve and the password below would lead through
  // "Evex/.." to Bob's file. The refusal must therefore come from the check of the password, not
  // from a missing folder.
  std::filesystem::create_directory(DataFolder::Path() + '/' + prefix + "Evex");
  EXPECT_FALSE(accounts.Exists("Eve", "x/../" + prefix + "Bobplain"));
}

TEST_F(AccountsTest, AnEarlierFileIsWrittenAnewHashedWhenItLogsInOrSignsUpAgain) {
  enum How { kLogsIn, kSignsUp, kLogsInBesideAHashedFile };
  for (const auto& [name, how] :
       {std::pair("Bob", kLogsIn), std::pair("Cy", kSignsUp), std::pair("Dee", kLogsInBesideAHashedFile)}) {
    // An account that signed up again in an earlier build has both files.
    if (how == kLogsInBesideAHashedFile) {
      // Creates the hashed file first, so that the earlier one is added beside it.
      ASSERT_TRUE(accounts.Create(name, "plain"));
    }
    const std::string earlier = DataFolder::Path() + "/Accounts\\OBF" + name + "plainOBF.json";
    std::ofstream(earlier) << "{}";
    // A wrong password must leave the earlier file as it is, or the account would be lost.
    EXPECT_FALSE(accounts.LogIn(name, "plainer"));
    EXPECT_TRUE(std::filesystem::exists(earlier));

    ASSERT_TRUE(how == kSignsUp ? accounts.Create(name, "plain") : accounts.LogIn(name, "plain"));
    EXPECT_FALSE(std::filesystem::exists(earlier)) << name;
    // The earlier file is gone by now, so this log-in rests on the hashed one.
    EXPECT_TRUE(accounts.LogIn(name, "plain"));
  }
  // One file for each account, even for Dee, who had two.
  ASSERT_EQ(Files().size(), 3u);
  for (const auto& file : Files()) EXPECT_EQ(file.string().find("plain"), std::string::npos);
  EXPECT_TRUE(TakeProblems().empty());
}

// Progress that the device kept for all of its accounts, before each kept its own.
TEST_F(AccountsTest, EachAccountKeepsItsOwnProgressAndTheEarlierSharedOneIsCopiedToThoseThatHadIt) {
  ASSERT_TRUE(accounts.Create("Ada", "secret"));
  ASSERT_TRUE(accounts.Create("Dee", "mine"));
  // Removes the accounts' folders but leaves their files, so that Ada and Dee stand as accounts
  // that have no progress of their own yet.
  for (const auto& folder : std::filesystem::directory_iterator(DataFolder::Path())) {
    if (folder.is_directory()) std::filesystem::remove_all(folder.path());
  }
  std::ofstream(DataFolder::Path() + "/Accounts\\OBFBobplainOBF.json") << "{}";
  const std::map<std::string, StoredValue> shared = {{"slot_2", 2},
                                                     {"slot_saveName_2", "Cave"},
                                                     {"slot_savePercentage_2", 40.f},
                                                     {"gamedata:profiles", "{}"},
                                                     {"gamedata:02:volume", "{}"},
                                                     {"CurrentSelectedCharacter", "Knight"},
                                                     {"player.position.x", 1.5f}};
  // These belong to the device and must stay in its store after the progress has been handed out.
  const std::map<std::string, StoredValue> options = {{"language", "Spanish"}, {"HorizontalpKey", 100}};
  for (const auto& values : {shared, options}) {
    for (const auto& [key, value] : values) Store().SetValue(key, value);
  }
  Store().Flush();

  const auto progress = [](const std::map<std::string, StoredValue>& expected) {
    for (const auto& [key, value] : expected) EXPECT_EQ(ProgressStore().Values().at(key), value) << key;
  };
  Restart();
  ASSERT_TRUE(accounts.LogIn("Ada", "secret"));
  progress(shared);
  // A mark of Ada's own, which Bob must not receive and Ada must find again at the end.
  ProgressStore().SetInt("slot_3", 3);
  EXPECT_TRUE(Store().HasKey("slot_2"));  // Bob has yet to take his copy.

  // Signing up again, as a player may who has forgotten the account, keeps the account as it was.
  Restart();
  // Signing up with an existing name and its password succeeds, and Dee still counts as an account
  // that had the shared progress.
  ASSERT_TRUE(accounts.Create("Dee", "mine"));
  ASSERT_TRUE(accounts.LogIn("Dee", "mine"));
  progress(shared);

  Restart();
  ASSERT_TRUE(accounts.Create("Cy", "new"));
  ASSERT_TRUE(accounts.LogIn("Cy", "new"));
  // Cy is new, so nothing is copied, although the shared progress still waits in the store for
  // Bob.
  EXPECT_FALSE(ProgressStore().HasKey("slot_2"));
  EXPECT_FALSE(ProgressStore().HasKey("CurrentSelectedCharacter"));
  ProgressStore().SetString("CurrentSelectedCharacter", "Scout");

  Restart();
  ASSERT_TRUE(accounts.LogIn("Bob", "plain"));
  progress(shared);
  EXPECT_FALSE(ProgressStore().HasKey("slot_3"));
  // Bob is the last to take a copy, after Ada and Dee, so the shared keys now leave the store.
  for (const auto& [key, value] : shared) EXPECT_FALSE(SettingsStore().HasKey(key)) << key;
  for (const auto& [key, value] : options) EXPECT_EQ(SettingsStore().Values().at(key), value) << key;

  Restart();
  ASSERT_TRUE(accounts.LogIn("Ada", "secret"));
  EXPECT_EQ(ProgressStore().GetInt("slot_3"), 3);
  // Had the accounts still shared a store, this would be the "Scout" that Cy chose.
  EXPECT_EQ(ProgressStore().GetString("CurrentSelectedCharacter"), "Knight");
  EXPECT_TRUE(TakeProblems().empty());
}

TEST_F(AccountsTest, APasswordThatCannotBeHashedIsRefusedWithAnErrorLine) {
  FillSignup("Ada", "secret", "secret");
  {
    // Memory is short only until the block ends, so the next press runs under normal conditions.
    const LowMemory low;
    Press("Sign up");
  }
  EXPECT_EQ(TextOf("IncorrectText_Signup"), "Incorrect Details!");
  ExpectProblem("The sign-up failed: the password cannot be hashed: Cannot allocate memory");
  EXPECT_TRUE(Files().empty());

  // The form still holds what was typed, so the same sign-up now goes through.
  Press("Sign up");
  FillLogin("Ada", "secret");
  {
    const LowMemory low;
    Press("Log in");
  }
  EXPECT_EQ(TextOf("IncorrectText"), "Incorrect Details!");
  ExpectProblem("The login failed: the password cannot be hashed");
  EXPECT_EQ(SceneName(), "Login");
}

TEST_F(AccountsTest, TheLoginSceneSignsUpAndLogsIn) {
  // The confirmation differs in the case of one letter, which is enough to refuse it.
  FillSignup("Ada", "secret", "Secret");
  Press("Sign up");
  EXPECT_EQ(TextOf("IncorrectText_Signup"), "Incorrect Details!");
  Type("Confirmation", "secret");
  Press("Sign up");
  EXPECT_EQ(TextOf("IncorrectText_Signup"), "Success!");

  FillLogin("Ada", "secrets");
  Press("Log in");
  EXPECT_EQ(TextOf("IncorrectText"), "Incorrect Details!");
  // A failed log-in must not have asked for the next scene.
  EXPECT_FALSE(Store().HasKey(kSceneToLoadKey));
  Type("Password", "secret");
  Press("Log in");
  EXPECT_EQ(TextOf("IncorrectText"), "Correct Details");
  EXPECT_EQ(Arrive(), "MainMenu");
  // The search also finds the mistyped "secrets", so neither attempt may leave its password in the
  // log.
  for (const std::string& line : infoLines) EXPECT_EQ(line.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
