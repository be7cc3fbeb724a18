#include <set>

#include "core/save/global_id.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using GlobalIds = GameTest;

// Each namesake's place counts those before it: counted afresh for each, the ids here would take minutes.
TEST_F(GlobalIds, ManyNamesakesWithoutWrittenIdsGetDistinctIdsFromTheirPlaces) {
  constexpr int kCount = 100'000;
  std::string children;
  for (int i = 0; i < kCount; ++i) children += R"({"name": "Crate", "components": [{"$type": "RememberActive"}]},)";
  children += R"({"name": "Last", "components": [{"$type": "RememberActive"}]})";
  LoadScene(R"({"name": "Yard", "children": [)" + children + "]}");

  const std::span<Transform* const> crates = Find("Yard").transform().Children();
  std::set<std::string> ids;
  for (const Transform* crate : crates) ids.insert(crate->GetComponent<GlobalID>()->GetID());
  EXPECT_EQ(ids.size(), kCount + 1u);
  const GlobalID& last = *crates[kCount - 1]->GetComponent<GlobalID>();
  EXPECT_EQ(last.Place(), "/Yard[0]/Crate[99999]:RememberActive[0]");
  // Saved games know them by these: they must not change.
  EXPECT_EQ(crates[0]->GetComponent<GlobalID>()->gid, "e8bb8a15-f1ed-150a-70d3-bb379ce42524");
  EXPECT_EQ(last.gid, "cb2ad2b8-80be-e597-db81-9f1a7d1f1892");
}

}  // namespace
}  // namespace quorvel
