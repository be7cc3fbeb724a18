/*
 * Runs an enemy spawner in small loaded scenes and checks which mobs are active, which wait in a
 * pool and how many the spawner counts. `Open` writes the mob prefab, loads the scene and connects
 * four listeners that append to `events`, so one string shows both which events came and in what
 * order. `KillAll`, or direct calls to `EnemyKilled` and `SetActive`, then stand in for the fight.
 * Reporting a kill and switching the mob off are separate steps, and several tests turn on what
 * happens between them.
 */
#include "game/spawner/enemy_spawner.h"

#include "game/spawner/pooling_manager.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

/// Takes the other mobs down with it when it is switched off.
class Blast final : public Component {
public:
  static void Describe(TypeBuilder<Blast>&) {}

  // Reports also reach mobs that were reported before, so a spawner that counted reports rather
  // than mobs would end up with too low a count.
  void OnDisable() override {
    for (const Handle<GameObject> other : FindAllWithTag("Mob")) {
      if (other != &gameObject()) other->GetComponent<SpawnerCommunicator>()->EnemyKilled();
    }
  }
};
QUORVEL_REGISTER(Blast);

class EnemySpawnerTest : public GameTest {
protected:
  /// The spawner stands on the origin, and so does the player. `mob` are more components of the mob.
  void Open(std::string_view fields, std::string_view mob = "") {
    // Doubled braces are literal ones to `fmt`. The comma before `mob` is added here, so callers
    // pass bare components without one.
    WriteFile("Mob.json", fmt::format(R"({{"tag": "Mob", "components": [{{"$type": "SpawnerCommunicator"}}{}{}]}})",
                                      mob.empty() ? "" : ", ", mob));
    // `fields` follows a fixed comma, so it has to hold at least one field for the text to stay
    // valid.
    LoadScene(fmt::format(R"(
      {{"components": [{{"$type": "PoolingManager"}}]}},
      {{"name": "Player", "tag": "Player", "layer": "Player", "components": [{{"$type": "SphereCollider"}}]}},
      {{"name": "Spawner", "components": [{{"$type": "EnemySpawner", "spawnType": "Point", "playerTag": "Player",
        "playerDistance": 50, "mobs": [{{"prefab": "Mob", "spawnRange": [3, 3]}}], {}}}]}})",
                          fields));
    spawner = Find<EnemySpawner>("Spawner");
    spawner->spawnOnLoad = true;
    // Some tests call `Open` several times, so the record of the previous scene is dropped. The
    // listeners are connected before the caller takes its first step, or `<1` could be missed.
    events.clear();
    spawner->waveStartEvent.Listen([this](int wave) { events += fmt::format("<{} ", wave); });
    spawner->waveEndEvent.Listen([this](int wave) { events += fmt::format("{}> ", wave); });
    spawner->allWavesCompleted.Listen([this] { events += "done "; });
    spawner->allEnemiesDefeated.Listen([this] { events += "won"; });
  }

  static std::vector<Handle<GameObject>> Living() { return FindAllWithTag("Mob"); }
  static void MovePlayer(float x) { Find("Player").transform().SetPosition({x, 0, 0}); }
  static int Pooled() {
    return PoolingManager::Instance()->WaitingCount(
        EnemySpawner::MakeSpawnerPoolTag(*Resources::Load<GameObject>("Mob")));
  }

  /// One mob every half second; returns how many there were.
  int KillAll(int mostAtOnce = 100) {
    int kills = 0;
    // Thirty rounds of half a second make 15 seconds. A round without mobs is skipped instead of
    // ending the loop, because the next wave may still be due.
    for (int round = 0; round < 30; ++round) {
      StepSeconds(0.5f);
      const auto living = Living();
      EXPECT_LE(std::ssize(living), mostAtOnce);
      if (living.empty()) continue;
      living[0]->GetComponent<SpawnerCommunicator>()->EnemyKilled();
      // The second report for the same mob must change nothing; if it counted, a wave would end
      // while some of its mobs still lived.
      living[0]->GetComponent<SpawnerCommunicator>()->EnemyKilled();
      living[0]->SetActive(false);
      ++kills;
    }
    return kills;
  }

  Handle<EnemySpawner> spawner;
  std::string events;
};

TEST_F(EnemySpawnerTest, EveryModeRaisesEachEventOnce) {
  // A wave has three mobs unless a case gives its own, so two waves make 6 kills. `<1 <2 1> 2>`
  // means that wave 2 began while wave 1 still had mobs. With seven at once, 3 + 3 + 1 mobs start
  // the third wave before the first kill. In the last case the key "1" is reported as wave 2: keys
  // count from zero, events from one, and waves without an entry raise nothing.
  const struct {
    const char *fields, *events;
    int kills, mostAtOnce;
  } cases[] = {
      {R"("numberOfWaves": 2, "spawnTimer": 1)", "<1 1> <2 2> done won", 6, 6},
      {R"("numberOfWaves": 2, "spawnNextWave": "After_Wave_Killed")", "<1 1> <2 2> done won", 6, 3},
      {R"("numberOfWaves": 2, "spawnNextWave": "Continuous_Kills", "continuousAmountOutAtOnce": 2,
          "continuousDelayWaves": 1)",
       "<1 <2 1> 2> done won", 6, 2},
      {R"("numberOfWaves": 3, "spawnNextWave": "Continuous_Kills", "continuousAmountOutAtOnce": 7)",
       "<1 <2 <3 1> 2> 3> done won", 9, 7},
      {R"("numberOfWaves": 0)", "", 0, 0},
      {R"("numberOfWaves": 0, "spawnNextWave": "Continuous_Kills")", "won", 0, 0},
      {R"("numberOfWaves": 3, "sameMobsEveryWave": false, "sameTimerEveryWave": false,
          "Waves": {"1": {"mobs": [{"prefab": "Mob", "spawnRange": [2, 2]}]}})",
       "<2 2> done won", 2, 2},
  };
  for (const char* method : {"Pooling", "Instantiate"}) {
    for (const auto& test : cases) {
      SCOPED_TRACE(test.fields);
      Open(fmt::format(R"("spawnMethod": "{}", {})", method, test.fields));
      EXPECT_EQ(KillAll(test.mostAtOnce), test.kills);
      EXPECT_EQ(events, test.events);
      EXPECT_EQ(spawner->currentSpawnedCount, 0);
    }
  }
}

TEST_F(EnemySpawnerTest, MobsThatWereNotPlacedHoldNoWaveBack) {
  Open(R"("spawnNextWave": "After_Wave_Killed")");
  // The scene names no area, so no mob finds a place, yet the wave must still start, end and count
  // as won.
  spawner->spawnType = SpawnerMask::SpawnType::Area;
  Step(10);
  EXPECT_EQ(events, "<1 1> done won");

  Open(R"("spawnNextWave": "After_Wave_Killed")");
  spawner->mobs[0].prefab = {};
  Step(10);
  EXPECT_EQ(events, "<1 1> done won");
}

TEST_F(EnemySpawnerTest, WaitsForAPlayerToComeNear) {
  Open(R"("playerLayer": ["Player"])");
  spawner->spawnOnLoad = false;
  // `playerDistance` is 50, but a player at 25 brings no mobs and one at 15 does, so the start
  // depends on a shorter reach of its own.
  MovePlayer(25);
  Step(20);
  EXPECT_TRUE(Living().empty());
  MovePlayer(15);
  Step(20);
  EXPECT_EQ(Living().size(), 3u);
}

TEST_F(EnemySpawnerTest, AKilledMobGoesBackToItsPoolOnceItIsSwitchedOff) {
  Open(R"("spawnMethod": "Pooling")");
  Step(10);
  const Handle<GameObject> mob = Living()[0];
  mob->GetComponent<SpawnerCommunicator>()->EnemyKilled();
  Step(10);
  // The kill is reported but the mob is still active, so it must not be in the pool yet, where it
  // could be handed out again.
  EXPECT_EQ(Pooled(), 0);
  mob->SetActive(false);
  Step(10);
  EXPECT_EQ(Pooled(), 1);
}

TEST_F(EnemySpawnerTest, MobsThatReportKillsAsTheyAreSwitchedOffAreEachReturnedOnce) {
  Open(R"("spawnMethod": "Pooling")", R"({"$type": "Blast"})");
  Step(10);
  ASSERT_EQ(Living().size(), 3u);
  Living()[0]->GetComponent<SpawnerCommunicator>()->EnemyKilled();
  Living()[0]->SetActive(false);
  Step(10);
  EXPECT_EQ(spawner->currentSpawnedCount, 0);
  // The blast reported the other two as killed, which brings the count to 0, but they are still
  // active and so only one mob waits.
  EXPECT_EQ(Pooled(), 1);
  // `Living()` is evaluated once, so the loop runs over a fixed list while the mobs go. Each one
  // switched off reports the others again.
  for (const Handle<GameObject> mob : Living()) mob->SetActive(false);
  Step(10);
  EXPECT_EQ(Pooled(), 3);

  spawner->RestartSpawner();
  Step(10);
  ASSERT_EQ(Living().size(), 3u);
  MovePlayer(100);
  spawner->spawnOnLoad = false;
  // With `spawnOnLoad` off and the player away, the restart only clears up. Three waiting mobs,
  // not more, show that none was returned twice.
  spawner->RestartSpawner();
  Step(10);
  EXPECT_TRUE(Living().empty());
  EXPECT_EQ(spawner->currentSpawnedCount, 0);
  EXPECT_EQ(Pooled(), 3);
}

TEST_F(EnemySpawnerTest, ParksMobsWhileThePlayerIsFarAndARestartForgetsThem) {
  for (const bool pools : {true, false}) {
    for (const bool keeps : {true, false}) {
      Open(fmt::format(R"("spawnMethod": {}, "dontResetMobOnDisable": {}, "disableOnPlayerDistance": true,
                          "spawnNextWave": "After_Wave_Killed")",
                       pools ? 0 : 1, keeps));
      Step(10);
      const Handle<GameObject> mob = Living()[0];
      mob->transform().SetPosition({0, 0, 7});
      MovePlayer(100);
      Step(10);
      EXPECT_TRUE(Living().empty());
      EXPECT_EQ(spawner->currentSpawnedCount, 3);
      // Parked mobs go to the pool only if they need not be kept as they are; kept ones are just
      // switched off.
      EXPECT_EQ(Pooled(), pools && !keeps ? 3 : 0);

      MovePlayer(0);
      Step(10);
      ASSERT_EQ(Living().size(), 3u);
      EXPECT_TRUE(Near(Living()[0]->transform().Position(), {0, 0, 7}));
      // Only without a pool and without keeping is the mob replaced by a new object, and even that
      // one appears where the old one stood.
      EXPECT_EQ(Living()[0] == mob, pools || keeps);

      MovePlayer(100);
      Step(10);
      spawner->spawnOnLoad = false;
      // Restarting while the mobs are parked must also drop the parked ones: none stays counted or
      // remains a child of the spawner.
      spawner->RestartSpawner();
      Step(10);
      EXPECT_EQ(spawner->currentSpawnedCount, 0);
      EXPECT_EQ(Pooled(), pools ? 3 : 0);
      EXPECT_EQ(spawner->transform().ChildCount(), 0);
    }
  }
}

TEST_F(EnemySpawnerTest, ItsOwnEventCanRestartIt) {
  Open(R"("spawnNextWave": "After_Wave_Killed")");
  // Added after the listener in `Open`, so "done " is written before the restart. The restart
  // comes before "won" could be raised, which is why that word is missing below.
  spawner->allWavesCompleted.Listen([this] { spawner->RestartSpawner(); });
  KillAll(3);
  // Only the beginning is compared, because the spawner keeps restarting for as long as `KillAll`
  // runs.
  EXPECT_TRUE(events.starts_with("<1 1> done <1 1> done <1 ")) << events;
}

}  // namespace
}  // namespace quorvel
