#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "allocation_counter.h"
#include "characters/character/character.h"
#include "core/services/event_dispatch_manager.h"
#include "core/variables/local_variables.h"
#include "engine/application/script_steering.h"
#include "engine/content/scenes.h"
#include "engine/input/input_queue.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/drawing.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/instantiate.h"
#include "engine/storage/key_value_store.h"
#include "game/menus/stored_keys.h"
#include "shooting/shooter/character_shooter.h"
#include "stats/stats.h"
#include "support/test_game.h"

// The game's own levels, as the player meets them. Nothing is left out to make a frame cheaper: these measure the game.
namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr QualitySettings kLowest{ShadowQuality::Disable, 0, 3, false};
constexpr QualitySettings kHighest{ShadowQuality::All, 8, 0, true};

/// Adds the mean, the 99.9th percentile and the worst, in milliseconds, of frames timed one by one.
class FrameTimes {
public:
  explicit FrameTimes(benchmark::State& state) : state_(state) { frames_.reserve(state.max_iterations); }
  ~FrameTimes() {
    if (frames_.empty()) return;
    std::sort(frames_.begin(), frames_.end());
    double total = 0;
    for (const double frame : frames_) total += frame;
    state_.counters["mean ms"] = total / static_cast<double>(frames_.size());
    state_.counters["p99.9 ms"] = frames_[std::min(frames_.size() - 1, frames_.size() * 999 / 1000)];
    state_.counters["worst ms"] = frames_.back();
  }

  template <class Frame>
  void Time(const Frame& frame) {
    const Clock::time_point start = Clock::now();
    frame();
    frames_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }

private:
  benchmark::State& state_;
  std::vector<double> frames_;
};

/// The Outpost with the rifle in the player's hands and `count` enemies that have come in through both breaches of the
/// middle yard. The waves are held back, so that no more come; the enemies and the player are too tough to die, so
/// that the crowd stays the same.
class Outpost {
public:
  explicit Outpost(int count) {
    game_.OpenScene("Outpost");
    game_.Step(2);
    TestGame::Find<LocalVariables>("Waves").Get("countdown")->varNum.value = 1e9f;
    Stats& stats = TestGame::Find<Stats>("Player");
    stats.SetStatBase("vigour", 1e7f);
    stats.SetAttrValue("health", 1e7f);
    EventDispatchManager::Instance()->Dispatch("give-rifle", nullptr);

    constexpr const char* kKinds[] = {"Shambler", "Runner", "Brute"};
    for (int i = 0; i < count; ++i) {
      // In rows beyond the wall, half to the north and half to the south, as the spawner puts them.
      const float side = i % 2 ? 1.f : -1.f;
      const int place = i / 2;
      const Vector3 wanted(-12.f + static_cast<float>(place % 13) * 2, 0, side * (17.5f + place / 13 % 4 * 1.5f));
      const Vector3 at = NavMesh::SamplePosition(wanted, 3).value_or(wanted);
      const Handle<GameObject> enemy =
          Instantiate(*Resources::Load<GameObject>(fmt::format("Outpost/Enemies/{}", kKinds[i % 3])), at, kIdentity);
      for (Stats::OverrideStatData& stat : enemy->GetComponent<Stats>()->statsOverrides) {
        if (stat.statUniqueID == "vigour") stat.baseValue = 1e7f;
      }
      enemy->SetActive(true);
      enemies_.push_back(enemy);
    }
    for (int corner = 0; corner < 4; ++corner) {
      const Vector3 at = Euler(0, 45.f + static_cast<float>(corner) * 90, 0) * kForward * 10.f;
      GameObject::Create(fmt::format("Bench corner {}", corner)).transform().SetPosition(at);
    }
    game_.Step();
    shooter_ = &TestGame::Find<shooter::CharacterShooter>("Player");
  }

  ~Outpost() { InputQueue::ReleaseAll(); }

  TestGame& Game() { return game_; }
  const std::vector<Handle<GameObject>>& Enemies() const { return enemies_; }

  void HoldTrigger(bool held) { InputQueue::SetKey(KeyCode::Mouse0, held); }

  /// The player runs round the yard from corner to corner with the rifle fed. Every three seconds, before the crowd can
  /// hem the player in, the player is moved across the yard, so that it has to turn and chase again. This is what a
  /// person at the controls would do, and is not timed: it searches the scene for the corners as a script would.
  void Play() {
    if (++frame_ % 180 == 0) {
      corner_ += 2;
      TestGame::Find("Player").transform().SetPosition(TestGame::Find(Corner(corner_)).transform().Position());
      walk_.emplace(Corner(++corner_));
    }
    if (walk_->Steer().empty()) walk_.emplace(Corner(++corner_));
    if (shooter_->currentAmmo) {
      const std::string& ammo = shooter_->currentAmmo->ammoID;
      if (shooter_->GetAmmoInStorage(ammo) < 30) shooter_->AddAmmoToStorage(ammo, 90);
      const int inClip = shooter_->GetAmmoInClip(ammo);
      shots_ += std::max(0, inClip_ - inClip);
      inClip_ = inClip;
    }
  }

  /// Since the last call.
  double Shots() { return std::exchange(shots_, 0); }

  int ActiveEnemies() const {
    return static_cast<int>(std::count_if(enemies_.begin(), enemies_.end(), [](const Handle<GameObject>& enemy) {
      return enemy && enemy->ActiveInHierarchy() && enemy->tag == "Enemy";
    }));
  }

private:
  TestGame game_;
  std::vector<Handle<GameObject>> enemies_;
  shooter::CharacterShooter* shooter_ = nullptr;
  static std::string Corner(int corner) { return fmt::format("Bench corner {}", corner % 4); }

  int frame_ = 0;
  int corner_ = 0;
  int inClip_ = 0;
  double shots_ = 0;
  std::optional<ScriptWalk> walk_{std::in_place, "Bench corner 0"};
};

/// A headless frame: the enemies chase the player, who runs round the yard with the rifle firing.
void OutpostFrame(benchmark::State& state) {
  Outpost outpost(static_cast<int>(state.range(0)));
  outpost.HoldTrigger(true);
  for (int i = 0; i < 1200; ++i) outpost.Play(), outpost.Game().Step();  // Twenty seconds: they have all come in.
  outpost.Shots();
  {
    FrameTimes times(state);
    for (auto _ : state) {
      outpost.Play();
      times.Time([&] { outpost.Game().Step(); });
    }
  }
  state.counters["enemies"] = outpost.ActiveEnemies();
  state.counters["shots"] = benchmark::Counter(outpost.Shots(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OutpostFrame)->Arg(100)->Iterations(6000)->Unit(benchmark::kMillisecond);
BENCHMARK(OutpostFrame)->Arg(400)->Iterations(1500)->Unit(benchmark::kMillisecond);

/// The same crowd with nothing spawned, shot or started: the enemies follow a point that circles the north of the yard,
/// out of the reach of the player, who stands by the tents with the rifle at rest.
void OutpostSteadyFrame(benchmark::State& state) {
  Outpost outpost(static_cast<int>(state.range(0)));
  Transform& target = GameObject::Create("Bench target").transform();
  const auto circle = [&] { target.SetPosition(Vector3(0, 0, 7) + Euler(0, Time::Now() * 20, 0) * kForward * 5.f); };
  circle();
  outpost.Game().Step(60);
  for (const Handle<GameObject>& enemy : outpost.Enemies()) {
    enemy->GetComponent<Character>()->characterLocomotion.FollowTarget(target, 1.3f, 1.5f);
  }
  const auto frame = [&] {
    circle();
    outpost.Game().Step();
  };
  for (int i = 0; i < 1200; ++i) frame();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) frame();
  }
  state.counters["enemies"] = outpost.ActiveEnemies();
}
BENCHMARK(OutpostSteadyFrame)->Arg(100)->Iterations(600)->Unit(benchmark::kMillisecond);

/// Opens a level as the game does, through the loading screen, and stops at the level's first frame. The time is that
/// of the frames alone: headless, nothing waits for the clock.
void LoadLevel(benchmark::State& state, const char* level) {
  double longest = 0;
  for (auto _ : state) {
    TestGame game;
    game.Step();
    SettingsStore().SetString(kSceneToLoadKey, level);
    double total = 0;
    const auto timed = [&](const auto& step) {
      const Clock::time_point start = Clock::now();
      step();
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      longest = std::max(longest, seconds);
      total += seconds;
    };
    timed([&] { game.OpenScene("LoadingScreen"); });
    int frames = 0;
    while (!Scenes::Find(level) && ++frames < 3000) timed([&] { game.Step(); });
    timed([&] { game.Step(); });
    if (!Scenes::Find(level)) state.SkipWithError("the level never opened");
    state.SetIterationTime(total);
    state.counters["frames"] = frames;
  }
  state.counters["longest frame ms"] = longest * 1000;
}
BENCHMARK_CAPTURE(LoadLevel, Outpost, "Outpost")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLevel, Highlands, "Highlands")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A level three seconds in, drawn at 1280 by 720 by the software renderer and read back, which makes it finish. The
/// quality is set once the level has started, since the level applies the stored options as it starts.
void DrawnLevel(benchmark::State& state, const char* level, QualitySettings quality) {
  TestGame game;
  game.OpenScene(level);
  game.StepSeconds(3);
  QualitySettings::Current() = quality;
  const Handle<Texture2D> picture = CreateAsset<Texture2D>();
  game.Step();
  CaptureScreen(*picture);
  state.counters["drawCalls"] = LastDrawStatistics().drawCalls;
  state.counters["triangles"] = LastDrawStatistics().triangles;
  for (auto _ : state) {
    game.Step();
    CaptureScreen(*picture);
  }
}
// clang-format off
BENCHMARK_CAPTURE(DrawnLevel, Outpost_lowest, "Outpost", kLowest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawnLevel, Outpost_highest, "Outpost", kHighest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawnLevel, Highlands_lowest, "Highlands", kLowest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawnLevel, Highlands_highest, "Highlands", kHighest)->Unit(benchmark::kMillisecond)->UseRealTime();
// clang-format on

}  // namespace
}  // namespace quorvel
