/*
 * Checks that a text is escaped alike as a value and as an object's key.
 */
#include "engine/base/json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quorvel {
namespace {

TEST(Json, WritesTextsWithTheirEscapes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"health", R"("health")"},
      {"say \"hi\"\\now", R"("say \"hi\"\\now")"},
      {"one\ntwo\tthree\x01", R"("one\ntwo\u0009three\u0001")"},
      {"caf\xc3\xa9 \xe2\x82\xac", "\"caf\xc3\xa9 \xe2\x82\xac\""},
      {"bad \xff end", "\"bad \xef\xbf\xbd end\""},
      {"", R"("")"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(Json(text).Dump(), written);
    Json object = Json::Object();
    object.Add(text, 1);
    EXPECT_EQ(object.Dump(), fmt::format("{{{}:1}}", written));
  }
}

}  // namespace
}  // namespace quorvel
