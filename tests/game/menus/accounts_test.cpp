#include <filesystem>
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/ui/input_field.h"
#include "game/menus/login/accounts.h"
#include "menus_test.h"

namespace quorvel {
namespace {

class AccountsTest : public MenusTest {
protected:
  /// Every account file, wherever below the test's folder it has landed.
  std::vector<std::filesystem::path> Files() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
      if (entry.path().string().ends_with("OBF.json")) files.push_back(entry.path());
    }
    return files;
  }

  static void Type(std::string_view field, std::string text) { Find<InputField>(field).SetText(std::move(text)); }

  const Accounts accounts{"OBF"};
};

TEST_F(AccountsTest, NamesThatCannotBeInAFileNameAreRefused) {
  for (const std::string& name : {std::string(), std::string("../Ada"), std::string("a\\b"), std::string("a\nb"),
                                  std::string("a\0b", 3), std::string("a\u0085"), std::string(200, 'a')}) {
    EXPECT_FALSE(accounts.Create(name, "secret")) << name;
    EXPECT_FALSE(accounts.Exists(name, "secret")) << name;
  }
  EXPECT_TRUE(Files().empty());
}

TEST_F(AccountsTest, APasswordMayHoldAnythingAndIsStoredNowhere) {
  const std::string password = std::string("/../secret\0\n", 12) + std::string(300, 'x');
  ASSERT_TRUE(accounts.Create("Adá", password));
  EXPECT_TRUE(accounts.Exists("Adá", password));
  EXPECT_FALSE(accounts.Exists("Adá", "/../secret"));
  EXPECT_FALSE(Accounts("other").Exists("Adá", password));

  ASSERT_EQ(Files().size(), 1u);
  const std::filesystem::path file = Files()[0];
  EXPECT_TRUE(std::filesystem::equivalent(file.parent_path(), DataFolder::Path()));
  EXPECT_EQ((file.string() + Resources::ReadBytes(file)).find("secret"), std::string::npos);
}

TEST_F(AccountsTest, EarlierFilesLogInButAHashOrAPathDoesNot) {
  const std::string prefix = "Accounts\\OBF";
  ASSERT_TRUE(accounts.Create("Ada", "secret"));
  const std::string visible = Files()[0].filename().string().substr(prefix.size(), 3 + 64);
  for (const size_t split : {1, 3, 4, 66})
    EXPECT_FALSE(accounts.Exists(visible.substr(0, split), visible.substr(split)));

  std::ofstream(DataFolder::Path() + '/' + prefix + "BobplainOBF.json");
  EXPECT_TRUE(accounts.Exists("Bob", "plain"));
  std::filesystem::create_directory(DataFolder::Path() + '/' + prefix + "Evex");
  EXPECT_FALSE(accounts.Exists("Eve", "x/../" + prefix + "Bobplain"));
}

TEST_F(AccountsTest, TheLoginSceneSignsUpAndLogsIn) {
  Enter("Login");
  Press("Create an account");
  Type("New name", "Ada");
  Type("New password", "secret");
  Type("Confirmation", "Secret");
  Press("Sign up");
  EXPECT_EQ(TextOf("IncorrectText_Signup"), "Incorrect Details!");
  Type("Confirmation", "secret");
  Press("Sign up");
  EXPECT_EQ(TextOf("IncorrectText_Signup"), "Success!");

  Press("Back to login");
  Type("Login form/Body/Name", "Ada");
  Type("Password", "secrets");
  Press("Log in");
  EXPECT_EQ(TextOf("IncorrectText"), "Incorrect Details!");
  EXPECT_FALSE(Store().HasKey(kSceneToLoadKey));
  Type("Password", "secret");
  Press("Log in");
  EXPECT_EQ(TextOf("IncorrectText"), "Correct Details");
  EXPECT_EQ(Arrive(), "MainMenu");
  for (const std::string& line : infoLines) EXPECT_EQ(line.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
