#include "core/variables/variable_name.h"

#include <gtest/gtest.h>

#include <random>

namespace quorvel {
namespace {

// Whoever remembers a version trusts that the text is still the one it saw, so no sequence of copies, moves, new
// texts and comparisons may leave two names with one version and two texts.
TEST(VariableName, NoVersionIsSharedByTwoTexts) {
  const char* const texts[] = {"", "keys", "locks"};
  std::vector<VariableName> names(4);
  std::minstd_rand chance(7);
  const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(chance); };
  for (int step = 0; step < 2000; ++step) {
    VariableName& changed = names[pick(names.size())];
    VariableName& other = names[pick(names.size())];
    switch (pick(5)) {
      case 0: changed = texts[pick(std::size(texts))]; break;
      case 1: changed = other; break;
      case 2: changed = std::move(other); break;
      case 3: changed = VariableName(other); break;
      case 4: EXPECT_EQ(changed.SameAs(other), changed.Text() == other.Text()); break;
    }
    for (const VariableName& a : names) {
      for (const VariableName& b : names) {
        if (a.Version() == b.Version()) {
          ASSERT_EQ(a.Text(), b.Text()) << "at step " << step;
        }
      }
    }
  }
}

TEST(VariableName, IsReadAndWrittenAsText) {
  VariableName name = "keys";
  const std::uint64_t before = name.Version();
  Reader reader(Dialect::Content);
  reader.Read(name, Json("locks"));
  EXPECT_EQ(name, "locks");
  EXPECT_NE(name.Version(), before);
  EXPECT_EQ(ToJson(name, Dialect::Record).AsString(), "locks");
}

}  // namespace
}  // namespace quorvel
