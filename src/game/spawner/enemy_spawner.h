#pragma once

#include "core/services/serializable_dictionary.h"
#include "engine/scene/scene_event.h"
#include "game/spawner/spawner_mask.h"

namespace quorvel {

struct Mobs {
  Handle<GameObject> prefab;
  std::array<int, 2> spawnRange{};  ///< The fewest and the most of it in one wave.

  static void Describe(TypeBuilder<Mobs>& type);
  int RollAmount() const;
};

struct Wave {
  std::vector<Mobs> mobs;
  float timer = 0;  ///< Seconds of waiting before it, in `Timer` mode without a shared timer.

  static void Describe(TypeBuilder<Wave>& type);
};

/// Sends mobs in numbered waves. A mob tells of its death through its `SpawnerCommunicator`; a pooled one must then
/// deactivate itself.
class EnemySpawner final : public SpawnerMask {
public:
  enum class SpawnNextWave { Timer, After_Wave_Killed, Continuous_Kills };

  int numberOfWaves = 1;
  bool sameMobsEveryWave = true;  ///< Every wave brings `mobs`; otherwise its entry of `Waves`.
  std::vector<Mobs> mobs;
  SerializableDictionaryBase<int, Wave> Waves;  ///< Keyed from 0. A missing wave is skipped.
  float delayBetweenSpawns = 0;                 ///< Seconds, as are all its delays.

  SpawnNextWave spawnNextWave = SpawnNextWave::Timer;
  bool sameTimerEveryWave = true;
  float spawnTimer = 0;
  float delayBetweenWaves = 0;  ///< After a wave has been killed.
  int continuousAmountOutAtOnce = 1;
  int spawnContinueKillAmount = 1;  ///< Free places needed before more come.
  float continuousDelayWaves = 0;

  bool spawnOnLoad = false;  ///< Otherwise it waits for a player to come near.
  LayerMask playerLayer;
  float playerCheckRadius = 20;
  bool detectFromSeperateObject = false;
  Handle<Transform> objectToDetectFrom;

  bool disableOnPlayerDistance = false;  ///< Parks mobs while every player is far from them.
  std::string playerTag;
  float playerDistance = 500;
  bool restartSpawnerOnPlayerDistance = false;  ///< Restarts instead; needs `disableOnPlayerDistance` too.
  bool dontResetMobOnDisable = false;           ///< A parked mob comes back as it was, not as a new one.

  SceneEvent<int> waveStartEvent;  ///< With the wave's number, from 1.
  SceneEvent<int> waveEndEvent;
  SceneEvent<> allWavesCompleted;
  SceneEvent<> allEnemiesDefeated;

  int wavesSpawned = 0;         ///< Above `numberOfWaves` once it has finished. Set it to skip waves.
  int currentSpawnedCount = 0;  ///< Placed and not yet killed or gone, parked ones included.

  static void Describe(TypeBuilder<EnemySpawner>& type);
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  /// Takes all its mobs away and goes back to the first wave.
  void RestartSpawner();
  /// Does nothing for an object that is inactive or not one of its living mobs.
  void EnemyKilledRemoveFromSpawned(Handle<GameObject> enemy);
  void Invoke_AllWavesDoneEvent() { allWavesCompleted.Raise(); }
  void Invoke_AllEnemiesDefeated() { allEnemiesDefeated.Raise(); }

  /// Spawners that share a template share its pool.
  static std::string MakeSpawnerPoolTag(const GameObject& prefab);

private:
  struct SpawnedMob {
    std::string poolTag;
    Handle<GameObject> obj;
    Handle<GameObject> prefab;
  };
  struct DisabledMob {
    SpawnedMob mob;  ///< Its object only where that is kept for it.
    Vector3 position;
    Quaternion rotation;
  };
  struct ContinousSpawn {
    Handle<GameObject> prefab;
    int mobAmount = 0;  ///< Still to come in this wave.
  };

  // When mobs come: enemy_spawner_waves.cpp.
  bool IsContinuous() const { return spawnNextWave == SpawnNextWave::Continuous_Kills; }
  bool WavesRemain() const { return wavesSpawned < numberOfWaves + (IsContinuous() ? 1 : 0); }
  std::span<const Mobs> MobsOfWave(int index) const;
  Routine RunWave();
  Routine RunContinuously();
  bool SpawnMobInContinuous();
  void AdvanceWavesInContinuous();
  void CompleteIfLastWave();
  /// Raises an event, and tells whether the cycle may go on: a listener may have restarted the spawner.
  bool Announce(const SceneEvent<int>& event, int wave);

  // Where they are: enemy_spawner.cpp.
  bool IsPooling() const { return spawnMethod == SpawnMethod::Pooling; }
  void FillPools();
  bool SpawnMob(Handle<GameObject> prefab, const Vector3& position, Quaternion rotation);
  void Dispose(const SpawnedMob& mob) const;
  bool AllPlayersFarFrom(const Vector3& position) const;
  void DetectPlayers();
  void HandleSpawnedMobsDisabling();
  void Park(SpawnedMob mob);
  void BringOneBack();
  void ReturnKilledMobs();

  bool canSpawn_ = true;  // No cycle is running.
  bool playerNearby_ = false;
  bool isNewWave_ = false;
  bool allEnemiesDead_ = false;
  int wavesEnded_ = 0;  // In continuous mode.
  int restarts_ = 0;
  Quaternion startRot_;
  std::vector<Handle<GameObject>> players_;
  std::vector<SpawnedMob> spawnedMobs_;
  std::vector<SpawnedMob> mobsLateDisableKills_;  // Killed, and still lying about.
  std::vector<DisabledMob> mobsDisabled_;
  std::vector<ContinousSpawn> mobsForContinuous_;
};

/// On a mob's template: its line to the spawner that placed it.
class SpawnerCommunicator final : public Component {
public:
  Handle<EnemySpawner> spawner;

  static void Describe(TypeBuilder<SpawnerCommunicator>& type);

  void InitializeData(Handle<EnemySpawner> placedBy) { spawner = placedBy; }
  void EnemyKilled();
};

}  // namespace quorvel
