/*
 * Decides when mobs come. Update starts one cycle at a time as a routine, and `canSpawn_` stays
 * false until that cycle is through. RunWave places a whole wave, then waits for a timer or for
 * the kills; RunContinuously tops up the mobs that are out and draws on the next wave's list as it
 * goes. Both share `wavesSpawned` and `currentSpawnedCount`, and both stop early when `restarts_`
 * has changed after an event.
 */
#include "game/spawner/enemy_spawner.h"

namespace quorvel {

void EnemySpawner::Update() {
  if ((spawnOnLoad || playerNearby_) && canSpawn_ && WavesRemain()) {
    canSpawn_ = false;
    StartRoutine(IsContinuous() ? RunContinuously() : RunWave());
  }

  const bool isFinished = wavesSpawned > numberOfWaves && (!IsContinuous() || wavesEnded_ >= numberOfWaves);
  if (isFinished && currentSpawnedCount <= 0 && !allEnemiesDead_) {
    allEnemiesDead_ = true;
    Invoke_AllEnemiesDefeated();
  }
}

std::span<const Mobs> EnemySpawner::MobsOfWave(int index) const {
  if (sameMobsEveryWave) return mobs;
  const Wave* wave = Waves.Find(index);
  return wave ? wave->mobs : std::span<const Mobs>();
}

bool EnemySpawner::Announce(const SceneEvent<int>& event, int wave) {
  const int before = restarts_;
  event.Raise(wave);
  return restarts_ == before;
}

void EnemySpawner::CompleteIfLastWave() {
  if (wavesSpawned < numberOfWaves) return;
  // With 3 waves the count goes from 3 to 4, which is what Update takes as finished. It rises
  // before the event, so a listener that restarts the spawner finds nothing added afterwards.
  ++wavesSpawned;
  Invoke_AllWavesDoneEvent();
}

Routine EnemySpawner::RunWave() {
  const std::span<const Mobs> listed = MobsOfWave(wavesSpawned);
  // A copy, because the routine is suspended between mobs and the source list may change
  // meanwhile.
  const std::vector<Mobs> entries(listed.begin(), listed.end());
  if (entries.empty() && !sameMobsEveryWave) {
    ++wavesSpawned;
    canSpawn_ = true;
    co_return CompleteIfLastWave();
  }

  if (!entries.empty() && !Announce(waveStartEvent, wavesSpawned + 1)) co_return;
  for (const Mobs& entry : entries) {
    for (int left = entry.RollAmount(); left > 0; --left) {
      const std::optional<Vector3> position = FindPosition();
      // A mob that can't be placed is dropped from the wave, without a count or a delay.
      if (!position || !SpawnMob(entry.prefab, *position, startRot_)) continue;
      ++currentSpawnedCount;
      co_yield Seconds(delayBetweenSpawns);
    }
  }
  ++wavesSpawned;

  if (spawnNextWave == SpawnNextWave::Timer) {
    // A wave's own timer is the wait before it, so the next wave's is read here; after the last
    // wave it is 0.
    const Wave* next = wavesSpawned < numberOfWaves ? Waves.Find(wavesSpawned) : nullptr;
    const float wait = sameTimerEveryWave || sameMobsEveryWave ? spawnTimer : next ? next->timer : 0;
    co_yield Seconds(wait);
  } else {
    co_yield Until([this] { return currentSpawnedCount <= 0; });
  }

  const int restarts = restarts_;
  if (Announce(waveEndEvent, wavesSpawned)) CompleteIfLastWave();
  if (restarts != restarts_) co_return;
  if (spawnNextWave != SpawnNextWave::Timer && delayBetweenWaves > 0) co_yield Seconds(delayBetweenWaves);
  canSpawn_ = true;
}

Routine EnemySpawner::RunContinuously() {
  const int restarts = restarts_;
  const auto isLeft = [](const ContinousSpawn& entry) { return entry.mobAmount > 0; };
  if (std::none_of(mobsForContinuous_.begin(), mobsForContinuous_.end(), isLeft)) AdvanceWavesInContinuous();

  if (!isNewWave_ && wavesSpawned <= numberOfWaves) {
    // `out` only rises, so kills during the loop make no room until the next cycle. With 3 out and
    // 5 allowed, two more come.
    for (int out = currentSpawnedCount; out < continuousAmountOutAtOnce && restarts == restarts_;) {
      if (SpawnMobInContinuous()) {
        ++currentSpawnedCount;
        ++out;
        co_yield Seconds(delayBetweenSpawns);
        continue;
      }
      if (wavesSpawned == numberOfWaves) break;
      AdvanceWavesInContinuous();
      if (continuousDelayWaves > 0) break;
    }
  }
  if (restarts != restarts_) co_return;

  // After a change of wave the field must be empty first. Otherwise, with 5 allowed and 2 free
  // places needed, it goes on once 3 or fewer are out.
  co_yield Until([this] {
    if (isNewWave_ && currentSpawnedCount > 0) return false;
    return wavesSpawned > numberOfWaves || continuousAmountOutAtOnce - currentSpawnedCount >= spawnContinueKillAmount;
  });

  if (isNewWave_) {
    // Without a delay, one cycle may start several waves, so their end events are caught up here
    // in order.
    while (wavesEnded_ < wavesSpawned - 1) {
      if (!Announce(waveEndEvent, ++wavesEnded_)) co_return;
    }
    if (wavesSpawned > numberOfWaves) Invoke_AllWavesDoneEvent();
    if (restarts != restarts_) co_return;
    co_yield Seconds(continuousDelayWaves);
    isNewWave_ = false;
  }
  canSpawn_ = true;
}

bool EnemySpawner::SpawnMobInContinuous() {
  const std::optional<Vector3> position = FindPosition();
  if (!position) return false;
  for (ContinousSpawn& entry : mobsForContinuous_) {
    if (entry.mobAmount <= 0) continue;
    // Counted down even if placing fails, so a failing entry runs out instead of blocking the
    // rest.
    --entry.mobAmount;
    if (SpawnMob(entry.prefab, *position, startRot_)) return true;
  }
  return false;
}

void EnemySpawner::AdvanceWavesInContinuous() {
  mobsForContinuous_.clear();
  if (wavesSpawned != numberOfWaves) {
    if (!Announce(waveStartEvent, wavesSpawned + 1)) return;
    for (const Mobs& entry : MobsOfWave(wavesSpawned)) {
      if (entry.prefab) mobsForContinuous_.push_back({entry.prefab, entry.RollAmount()});
    }
  }
  // The first wave has none before it to end, so it isn't flagged.
  if (wavesSpawned != 0) isNewWave_ = true;
  ++wavesSpawned;
}

}  // namespace quorvel
