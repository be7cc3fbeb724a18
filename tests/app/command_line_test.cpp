/*
 * Checks what ParseCommandLine makes of good arguments, and that each bad one raises an Error that
 * names it. Both tests go through Parse, which supplies the program's name.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"

namespace quorvel {
namespace {

// The first element of argv is the program's name, so the arguments under test start at index 1.
LaunchOptions Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "quorvel");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(CommandLine, KeepsContentFoldersInOrderAndReadsNumbersAsDecimal) {
  // Mixes both spellings, with a space and with an equals sign. Read as octal, 010 would be 8.
  const LaunchOptions options = Parse({"--content", "/", "--size=800x600", "--content", ".", "--frames", "010"});
  EXPECT_THAT(options.contentFolders, testing::ElementsAre("/", "."));
  EXPECT_EQ(options.size, (Resolution{800, 600}));
  EXPECT_EQ(options.frames, 10);
  EXPECT_EQ(options.scene, "Login");
  EXPECT_EQ(Parse({}).size, std::nullopt);
}

TEST(CommandLine, EachMistakeNamesItsArgument) {
  // The bad argument comes first in each case, as the check looks for that element in the message.
  // The seed is 2 to the power of 64, one more than 64 unsigned bits hold.
  const std::vector<const char*> cases[] = {{"--size", "800"},
                                            {"--size", "0x600"},
                                            {"--size", "99999999999x1"},
                                            {"--frames", "-1"},
                                            {"--frames", "1.5"},
                                            {"--platform", "tv"},
                                            {"--seed", "18446744073709551616"},
                                            {"--content", "/dev/null"},
                                            {"--data-dir", ""},
                                            {"--script"},
                                            {"--nonsense"},
                                            {"stray"}};
  for (const std::vector<const char*>& arguments : cases) {
    EXPECT_THAT([&] { Parse(arguments); }, testing::ThrowsMessage<Error>(testing::HasSubstr(arguments[0])));
  }
}

}  // namespace
}  // namespace quorvel
