#include "engine/input/input_queue.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using AuthoringGuideTest = GameTest;

TEST_F(AuthoringGuideTest, ItsLevelCanBePlayedToTheEndOfItsQuest) {
  // Each example is a file's name in backticks, and on the next line a block of JSON.
  constexpr std::string_view kOpening = ".json`\n```json\n";
  const std::string guide = Resources::ReadBytes(Resources::GameFolders()[0] + "/../docs/authoring.md");
  for (size_t at = 0; (at = guide.find(kOpening, at)) != guide.npos;) {
    const size_t name = guide.rfind('`', at) + 1, body = at + kOpening.size();
    WriteFile(guide.substr(name, at - name) + ".json", guide.substr(body, guide.find("```", body) - body));
    at = body;
  }

  ASSERT_TRUE(OpenScene("Lesson"));
  InputQueue::SetKey(KeyCode::W, true);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindObject("Message")); }));
  EXPECT_EQ(Find<Text>("Message").text, "Well done.");
  EXPECT_GT(Find("Player").transform().Position().z, 7);
}

}  // namespace
}  // namespace quorvel
