#include "core/save/saveable.h"
#include "engine/render/environment.h"

namespace quorvel {
namespace {

Color& Fog() { return RenderSettings::Current().fogColor; }

/// Where a day stands: the colour it has reached, and how far it has blended towards the next.
struct DayRecord {
  int currentTime = 0;
  float progress = 0;

  static void Describe(TypeBuilder<DayRecord>& type) {
    type.Field("currentTime", &DayRecord::currentTime).Field("progress", &DayRecord::progress);
  }
};

/// Blends the fog from one colour to another in small steps. Only the day cycle is saved.
class FogBlender : public Saveable<DayRecord> {
public:
  float duration = 10;       ///< Seconds for one blend.
  float smoothness = 0.02f;  ///< Seconds between its steps.
  float progress = 0;

  static void Describe(TypeBuilder<FogBlender>& type) {
    type.Field("duration", &FogBlender::duration);
    type.Field("smoothness", &FogBlender::smoothness);
    type.Field("progress", &FogBlender::progress);
  }

  bool IsSaved() const override { return false; }
  std::string GetUniqueName() override { return "fog:" + GetID(); }
  DayRecord GetSaveData() override { return {0, progress}; }
  void ResetData() override {}
  void OnLoad(const DayRecord&) override {}

protected:
  FogBlender() = default;

  /// Goes on from `progress`. The steps keep to the clock, so a blend is as long at any frame rate.
  Routine Blend(Color from, Color to) {
    for (double due = Time::PreciseNow(); progress < 1;) {
      Fog() = Lerp(from, to, progress);
      const double step = std::max(static_cast<double>(smoothness), Time::PreciseNow() - due);
      progress += Progress(static_cast<float>(step), duration);
      due += step;
      co_yield Until([due] { return Time::PreciseNow() >= due; });
    }
    progress = 0;
    Fog() = to;
  }
};
QUORVEL_REGISTER(FogBlender);

/// Steps the fog through the colours of a day: the first twelve, and then from the first again without a blend.
class DayCicleManager final : public FogBlender {
public:
  static constexpr int kColorsInADay = 12;

  std::vector<Color> colorList;
  int currentTime = 0;        ///< The index of the present colour.
  float cycleUpdateRate = 0;  ///< Seconds between blends.

  static void Describe(TypeBuilder<DayCicleManager>& type) {
    type.Field("colorList", &DayCicleManager::colorList);
    type.Field("currentTime", &DayCicleManager::currentTime);
    type.Field("cycleUpdateRate", &DayCicleManager::cycleUpdateRate);
  }

  void Start() override {
    if (currentTime < 0 || currentTime >= std::ssize(colorList)) {
      throw Error("there is no colour {} among its {}", currentTime, colorList.size());
    }
    authoredTime_ = currentTime;
    Fog() = colorList[currentTime];
    StartRoutine(CycleUpdater());
    RegisterForSaving();
  }

  bool IsSaved() const override { return true; }
  DayRecord GetSaveData() override { return {currentTime, progress}; }
  void ResetData() override { OnLoad({authoredTime_, 0}); }

  void OnLoad(const DayRecord& record) override {
    if (record.currentTime < 0 || record.currentTime >= std::ssize(colorList)) return;
    currentTime = record.currentTime;
    progress = Clamp01(record.progress);
    const int next = std::min(currentTime + 1, static_cast<int>(colorList.size()) - 1);
    Fog() = Lerp(colorList[currentTime], colorList[next], progress);
    StopAllRoutines();
    StartRoutine(CycleUpdater());
  }

private:
  Routine CycleUpdater() {
    // A day that was saved in the middle of a blend goes on with it.
    bool waited = progress > 0;
    while (colorList.size() > 1) {
      if (!std::exchange(waited, false)) co_yield Seconds(cycleUpdateRate);
      const int count = std::min(kColorsInADay, static_cast<int>(colorList.size()));
      if (count < 2) break;
      if (currentTime < 0 || currentTime >= count - 1) currentTime = 0;
      co_yield Blend(colorList[currentTime], colorList[currentTime + 1]);
      ++currentTime;
      co_yield kNextFrame;
    }
  }

  int authoredTime_ = 0;
};
QUORVEL_REGISTER(DayCicleManager);

/// Turns the fog as the player passes between wild and discovered land. The latest call takes the blend over.
class FogLerper final : public FogBlender {
public:
  Color wildColor;
  Color discoveredColor;

  static void Describe(TypeBuilder<FogLerper>& type) {
    type.Field("wildColor", &FogLerper::wildColor);
    type.Field("discoveredColor", &FogLerper::discoveredColor);
    type.Operation("FogToWild", &FogLerper::FogToWild);
    type.Operation("FogToDiscovered", &FogLerper::FogToDiscovered);
  }

  void FogToWild() { BlendUnlessThere(discoveredColor, wildColor); }
  void FogToDiscovered() { BlendUnlessThere(wildColor, discoveredColor); }

private:
  void BlendUnlessThere(const Color& from, const Color& to) {
    if (Fog() == to) return;
    StopAllRoutines();
    StartRoutine(Blend(from, to));
  }
};
QUORVEL_REGISTER(FogLerper);

}  // namespace
}  // namespace quorvel
