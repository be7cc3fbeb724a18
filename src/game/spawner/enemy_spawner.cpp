/*
 * Tracks the mobs of a spawner from creation to disposal, with or without pooling. SpawnMob adds a
 * mob to spawnedMobs_, and from there it leaves as killed, gone or parked because the players are
 * far away. FixedUpdate drives these moves: it takes gone mobs off the count, parks distant ones,
 * brings one back and returns killed ones to their pool. Parked mobs stay in currentSpawnedCount,
 * killed ones do not. Switching a mob on or off can run logic that calls back into the spawner, so
 * records are moved out of a list before they are acted on.
 */
#include "game/spawner/enemy_spawner.h"

#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "game/spawner/pooling_manager.h"

namespace quorvel {

void Mobs::Describe(TypeBuilder<Mobs>& type) {
  type.Field("prefab", &Mobs::prefab);
  type.Field("spawnRange", &Mobs::spawnRange);
}

// Range leaves its upper bound out, hence the + 1: a spawnRange of 2 and 4 gives 2, 3 or 4.
int Mobs::RollAmount() const { return Random().Range(spawnRange[0], spawnRange[1] + 1); }

void Wave::Describe(TypeBuilder<Wave>& type) {
  type.Field("mobs", &Wave::mobs);
  type.Field("timer", &Wave::timer);
}

void EnemySpawner::Describe(TypeBuilder<EnemySpawner>& type) {
  using Self = EnemySpawner;
  type.Field("mobs", &Self::mobs);
  type.Field("spawnTimer", &Self::spawnTimer);
  type.Field("playerLayer", &Self::playerLayer);
  type.Field("playerCheckRadius", &Self::playerCheckRadius);
  type.Field("detectFromSeperateObject", &Self::detectFromSeperateObject);
  type.Field("objectToDetectFrom", &Self::objectToDetectFrom);
  type.Field("disableOnPlayerDistance", &Self::disableOnPlayerDistance);
  type.Field("playerTag", &Self::playerTag);
  type.Field("playerDistance", &Self::playerDistance);
  type.Field("sameMobsEveryWave", &Self::sameMobsEveryWave);
  type.Field("numberOfWaves", &Self::numberOfWaves);
  type.Field("sameTimerEveryWave", &Self::sameTimerEveryWave);
  type.Field("spawnNextWave", &Self::spawnNextWave);
  type.Field("spawnContinueKillAmount", &Self::spawnContinueKillAmount);
  type.Field("continuousAmountOutAtOnce", &Self::continuousAmountOutAtOnce);
  type.Field("continuousDelayWaves", &Self::continuousDelayWaves);
  type.Field("delayBetweenWaves", &Self::delayBetweenWaves);
  type.Field("delayBetweenSpawns", &Self::delayBetweenSpawns);
  type.Field("spawnOnLoad", &Self::spawnOnLoad);
  type.Field("restartSpawnerOnPlayerDistance", &Self::restartSpawnerOnPlayerDistance);
  type.Field("dontResetMobOnDisable", &Self::dontResetMobOnDisable);
  type.Field("Waves", &Self::Waves);
  type.Field("waveStartEvent", &Self::waveStartEvent);
  type.Field("waveEndEvent", &Self::waveEndEvent);
  type.Field("allWavesCompleted", &Self::allWavesCompleted);
  type.Field("allEnemiesDefeated", &Self::allEnemiesDefeated);
  type.Field("wavesSpawned", &Self::wavesSpawned);
  type.Reading("currentSpawnedCount", &Self::currentSpawnedCount);
  type.Reading("playerNearby", &Self::playerNearby_);
  type.Reading("allEnemiesDead", &Self::allEnemiesDead_);
  type.Operation("RestartSpawner", &Self::RestartSpawner);
  type.Operation("EnemyKilledRemoveFromSpawned", &Self::EnemyKilledRemoveFromSpawned);
  type.Operation("Invoke_AllWavesDoneEvent", &Self::Invoke_AllWavesDoneEvent);
  type.Operation("Invoke_AllEnemiesDefeated", &Self::Invoke_AllEnemiesDefeated);
}
QUORVEL_REGISTER_AS(EnemySpawner, "Ostrevan.EnemySpawner");

// Built from the prefab alone, so spawners that use the same prefab arrive at the same pool.
std::string EnemySpawner::MakeSpawnerPoolTag(const GameObject& prefab) {
  return fmt::format("Ostrevan{}", prefab.InstanceId());
}

void EnemySpawner::Start() {
  SpawnerMask::Start();
  // Must come before the first IsPooling test, since pooling needs a manager to work with.
  if (!PoolingManager::Instance()) spawnMethod = SpawnMethod::Instantiate;
  if (IsPooling()) FillPools();
  if (playerTag.empty()) disableOnPlayerDistance = false;
  // The list is gathered once here, and restarting by distance relies on it too: while it is
  // empty, AllPlayersFarFrom answers false.
  if (disableOnPlayerDistance) players_ = FindAllWithTag(playerTag);
  startRot_ = Euler(transform().EulerAngles() + startRotation);
}

void EnemySpawner::FillPools() {
  for (int wave = 0; wave < numberOfWaves; ++wave) {
    for (const auto& [prefab, spawnRange] : MobsOfWave(wave)) {
      if (prefab)
        PoolingManager::Instance()->AddObjectToPool(MakeSpawnerPoolTag(*prefab), *prefab, spawnRange[1], true);
    }
  }
}

void EnemySpawner::FixedUpdate() {
  if (restartSpawnerOnPlayerDistance && AllPlayersFarFrom(transform().Position())) RestartSpawner();
  if (!spawnOnLoad && WavesRemain()) DetectPlayers();
  HandleSpawnedMobsDisabling();
  if (disableOnPlayerDistance) BringOneBack();
  ReturnKilledMobs();
}

void EnemySpawner::RestartSpawner() {
  // The next physics steps find these gone, and take them off the count. Switching one off runs its own logic,
  // which may report others as killed and so take them off the list: every mob that was out goes all the same.
  std::vector<Handle<GameObject>> out;
  for (const SpawnedMob& mob : spawnedMobs_) out.push_back(mob.obj);
  for (const Handle<GameObject> object : out) {
    if (!IsPooling()) {
      Destroy(object);
    } else if (object) {
      object->SetActive(false);
    }
  }
  // Parked mobs are no longer in spawnedMobs_, so the physics steps would not take them off the
  // count; it is done here. The exchange empties the list before any disposal runs.
  for (const DisabledMob& parked : std::exchange(mobsDisabled_, {})) {
    --currentSpawnedCount;
    Dispose(parked.mob);
  }
  mobsForContinuous_.clear();

  StopAllRoutines();
  ++restarts_;
  wavesSpawned = wavesEnded_ = 0;
  allEnemiesDead_ = false;
  canSpawn_ = true;
}

void EnemySpawner::EnemyKilledRemoveFromSpawned(Handle<GameObject> enemy) {
  // A mob already switched off is left to HandleSpawnedMobsDisabling, which takes it off the count
  // itself.
  if (!enemy || !enemy->ActiveSelf()) return;
  const auto found =
      std::find_if(spawnedMobs_.begin(), spawnedMobs_.end(), [&](const SpawnedMob& mob) { return mob.obj == enemy; });
  if (found == spawnedMobs_.end()) return;
  // A killed mob may stay active for a while, so its pool has to wait: ReturnKilledMobs hands it
  // back once it is switched off. Without pooling the spawner just lets go of it.
  if (IsPooling()) mobsLateDisableKills_.push_back(std::move(*found));
  spawnedMobs_.erase(found);
  --currentSpawnedCount;
}

// Leaves currentSpawnedCount alone, so the caller has to settle the count, above all when this
// returns false.
bool EnemySpawner::SpawnMob(Handle<GameObject> prefab, const Vector3& position, Quaternion rotation) {
  if (!prefab) return false;
  // Whole degrees from 0 to 360. It replaces the rotation passed in, even that of a parked mob
  // coming back.
  if (useRandomStartRotation) rotation = Euler(0, static_cast<float>(Random().Range(0, 361)), 0);

  std::string poolTag = MakeSpawnerPoolTag(*prefab);
  const Handle<GameObject> object = IsPooling() ? PoolingManager::Instance()->GetPooledObject(poolTag)
                                                : Instantiate(*prefab, position, rotation, transform());
  if (!object) return false;
  if (IsPooling()) {
    // A pooled object still has the pose of its last use, whereas Instantiate was given the new
    // one above.
    object->transform().SetPositionAndRotation(position, rotation);
    if (const auto agent = object->GetComponent<NavMeshAgent>()) agent->Warp(position);
  }
  if (const auto communicator = object->GetComponent<SpawnerCommunicator>()) communicator->InitializeData(this);
  spawnedMobs_.push_back({std::move(poolTag), object, prefab});
  return true;
}

void EnemySpawner::Dispose(const SpawnedMob& mob) const {
  if (!IsPooling()) return Destroy(mob.obj);
  // A scene that closes takes the pools that are empty with it, and this one's mobs may all have been out.
  PoolingManager& pools = *PoolingManager::Instance();
  if (mob.prefab) pools.AddObjectToPool(mob.poolTag, *mob.prefab, 0, true);
  pools.ReturnObjToPool(mob.poolTag, mob.obj);
}

// No list of players means not far, but a list whose players are all gone means far. The border
// counts as far: with a playerDistance of 10, an offset of (6, 0, 8) gives 100, which is not below
// 100.
bool EnemySpawner::AllPlayersFarFrom(const Vector3& position) const {
  const auto isNear = [&](Handle<GameObject> player) {
    return player && LengthSquared(player->transform().Position() - position) < playerDistance * playerDistance;
  };
  return !players_.empty() && std::none_of(players_.begin(), players_.end(), isNear);
}

void EnemySpawner::DetectPlayers() {
  const Transform& centre = detectFromSeperateObject ? *objectToDetectFrom : transform();
  // One slot is enough, because only the presence of a player matters and not the number.
  Handle<Collider> found[1];
  playerNearby_ = !Physics::OverlapSphere(centre.Position(), playerCheckRadius, found, {playerLayer}).empty();
}

void EnemySpawner::HandleSpawnedMobsDisabling() {
  // When distance restarts the whole spawner, single mobs are not parked as well.
  const bool parks = disableOnPlayerDistance && !restartSpawnerOnPlayerDistance;
  for (size_t i = 0; i < spawnedMobs_.size();) {
    const Handle<GameObject> object = spawnedMobs_[i].obj;
    const bool isGone = !object || (IsPooling() && !object->ActiveSelf());
    // A mob already due for destruction is not parked; it stays listed until it is gone and is
    // then taken off the count.
    if (!isGone && !(parks && !object->IsDoomed() && AllPlayersFarFrom(object->transform().Position()))) {
      ++i;
      continue;
    }

    SpawnedMob mob = std::move(spawnedMobs_[i]);
    spawnedMobs_.erase(spawnedMobs_.begin() + static_cast<std::ptrdiff_t>(i));
    if (isGone) {
      --currentSpawnedCount;
      Dispose(mob);
    } else {
      Park(std::move(mob));
    }
    // Indices may have shifted by then, so the scan starts over. It still comes to an end, as each
    // restart follows a removal.
    i = 0;  // Switching a mob off runs its own logic, which may report others.
  }
}

void EnemySpawner::Park(SpawnedMob mob) {
  const Transform& pose = mob.obj->transform();
  // The pose is saved before the mob is switched off or disposed of, because BringOneBack needs it
  // later.
  mobsDisabled_.push_back({mob, pose.Position(), pose.Rotation()});
  if (dontResetMobOnDisable) return mob.obj->SetActive(false);
  // An empty handle tells BringOneBack to spawn a fresh mob from the prefab. The local copy still
  // holds the object for Dispose.
  mobsDisabled_.back().mob.obj = {};
  Dispose(mob);
}

// Returns at most one mob per physics step, so ten parked mobs need ten steps. The test uses the
// position where the mob was parked.
void EnemySpawner::BringOneBack() {
  const auto found = std::find_if(mobsDisabled_.begin(), mobsDisabled_.end(),
                                  [&](const DisabledMob& parked) { return !AllPlayersFarFrom(parked.position); });
  if (found == mobsDisabled_.end()) return;
  const auto [mob, position, rotation] = std::move(*found);
  mobsDisabled_.erase(found);

  if (mob.obj) {
    // Listed before it is activated, so that a kill reported during activation finds it.
    spawnedMobs_.push_back(mob);
    mob.obj->SetActive(true);
  } else if (!SpawnMob(mob.prefab, position, rotation)) {
    // The mob was still counted while parked, so a failed return has to give up its place.
    --currentSpawnedCount;
  }
}

void EnemySpawner::ReturnKilledMobs() {
  // Each leaves the list before it goes back: the pool's logic and the mobs' own may report kills onto it meanwhile.
  for (size_t i = 0; i < mobsLateDisableKills_.size();) {
    const Handle<GameObject> object = mobsLateDisableKills_[i].obj;
    // A killed mob whose object has been destroyed does not wait; its record is cleared straight
    // away.
    if (object && object->ActiveSelf()) {
      ++i;
      continue;
    }
    const SpawnedMob mob = std::move(mobsLateDisableKills_[i]);
    mobsLateDisableKills_.erase(mobsLateDisableKills_.begin() + static_cast<std::ptrdiff_t>(i));
    Dispose(mob);
  }
}

void SpawnerCommunicator::Describe(TypeBuilder<SpawnerCommunicator>& type) {
  type.Field("spawner", &SpawnerCommunicator::spawner);
  type.Operation("InitializeData", &SpawnerCommunicator::InitializeData);
  type.Operation("EnemyKilled", &SpawnerCommunicator::EnemyKilled);
}
QUORVEL_REGISTER_AS(SpawnerCommunicator, "Ostrevan.SpawnerCommunicator");

void SpawnerCommunicator::EnemyKilled() {
  // SpawnMob sets the spawner through InitializeData; a mob without one reports to nobody.
  if (spawner) spawner->EnemyKilledRemoveFromSpawned(gameObject());
}

}  // namespace quorvel
