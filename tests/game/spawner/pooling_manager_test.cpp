/*
 * Checks how pools hand out, take back and outlive their objects, on two kinds of pool. The
 * "spark" pool belongs to the manager, holds two and may grow; the "puff" pool belongs to a
 * component in the scene, holds one and gets it back after a second. Each test starts one step
 * after the scene is loaded.
 */
#include "game/spawner/pooling_manager.h"

#include "support/game_test.h"

namespace quorvel {
namespace {

class PoolingManagerTest : public GameTest {
protected:
  PoolingManagerTest() {
    WriteFile("Spark.json", R"({"components": [{"$type": "PooledObject", "poolTag": "spark"}]})");
    WriteFile("Puff.json", R"({"components": [
      {"$type": "PooledObject", "poolTag": "puff", "destroyAfterDuration": true, "duration": 1}]})");
    LoadScene(R"(
      {"components": [{"$type": "PoolingManager", "pooledGroups": {"effects": {"pooledObjs": [
        {"poolTag": "spark", "pooledObject": "Spark", "amountToPool": 2, "canExpandPool": true}]}}}]},
      {"components": [{"$type": "PoolObjectsInScene", "pooledObjects": [
        {"poolTag": "puff", "pooledObject": "Puff", "amountToPool": 1}]}]})");
    Step();
  }
  static PoolingManager& Pools() { return *PoolingManager::Instance(); }
};

TEST_F(PoolingManagerTest, HandsOutOldestFirstGrowsAndTakesEachBackOnce) {
  const auto first = Pools().GetPooledObject("spark"), second = Pools().GetPooledObject("spark");
  const auto third = Pools().GetPooledObject("spark");
  ASSERT_TRUE(third && third->ActiveSelf());
  // Switching a copy off is enough to return it, so `second` is back before `first` and is the
  // next to be handed out.
  second->SetActive(false);
  Pools().ReturnObjToPool("spark", first);
  // A repeated return must not queue the object twice, or two callers would later share it.
  Pools().ReturnObjToPool("spark", first);
  EXPECT_EQ(Pools().WaitingCount("spark"), 2);
  EXPECT_EQ(Pools().GetPooledObject("spark"), second);

  EXPECT_FALSE(Pools().GetPooledObject("dust"));
  Pools().ReturnObjToPool("dust", third);
  // The delimiter `x` is needed because the text itself contains a parenthesis followed by a
  // quote.
  ExpectProblem(R"x(Tag "dust" is not in pool. Can't return "Spark(Clone)" to pool.)x");
}

TEST_F(PoolingManagerTest, ATimedCopyComesBackByItself) {
  const auto puff = Pools().GetPooledObject("puff");
  StepSeconds(0.9f);
  // The only copy is still out and this pool does not grow, so the request yields nothing.
  EXPECT_FALSE(Pools().GetPooledObject("puff"));
  StepSeconds(0.2f);
  EXPECT_EQ(Pools().GetPooledObject("puff"), puff);
}

TEST_F(PoolingManagerTest, OnlyItsOwnPoolsOutliveTheScene) {
  const Handle<PoolingManager> first = PoolingManager::Instance();
  LoadScene(R"({"name": "Second", "components": [{"$type": "PoolingManager"}]})");
  Step();
  EXPECT_EQ(PoolingManager::Instance(), first);
  // The object stays in the new scene; only its surplus manager component is gone.
  EXPECT_FALSE(Find("Second").GetComponent<PoolingManager>());
  EXPECT_EQ(Pools().WaitingCount("spark"), 2);
  EXPECT_FALSE(Pools().CheckIfTagInPool("puff"));
}

}  // namespace
}  // namespace quorvel
