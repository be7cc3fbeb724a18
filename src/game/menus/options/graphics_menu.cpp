/*
 * Cycles the graphics settings by button and keeps them in the settings store. A press works out
 * the next step from a table, stores it, and calls the same GetSet method that the start uses,
 * which takes the value from the store, puts it in force and shows its text. Resolution is the
 * exception: a press only changes the size on show, and a second operation applies and stores it.
 */
#include "engine/render/quality_settings.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "engine/window/screen.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/main_menu/package_main_menu.h"

namespace quorvel::Zeddar {
namespace {

constexpr std::string_view kTextureKey = "KEXO_masterTextureLimit";
constexpr std::string_view kAntiAliasingKey = "KEXO_antiAliasing";
constexpr std::string_view kShadowsKey = "KEXO_Shadows";
constexpr std::string_view kVSyncKey = "KEXO_VSync";
constexpr std::string_view kWidthKey = "KEXO_Width";
constexpr std::string_view kHeightKey = "KEXO_Height";

/// One value of a setting. A button goes through them in order, and round again.
template <class Value>
struct Step {
  // What is stored and compared. The text is for the label alone and can change without touching
  // stored settings.
  Value value;
  std::string_view text;
};

// For the label at the start; a press takes its text from the next table. Both need the same
// values in the same order.
constexpr Step<int> kRestoredTextures[] = {{0, "ULTRA"}, {1, "HIGH"}, {2, "MEDIUM"}, {3, "LOW"}};
constexpr Step<int> kTextures[] = {{0, "Ultra"}, {1, "High"}, {2, "Medium"}, {3, "Low"}};
constexpr Step<int> kAntiAliasing[] = {{0, "Disabled"}, {2, "2X"}, {4, "4X"}, {8, "8X"}};
constexpr Step<int> kVSync[] = {{0, "Disabled"}, {1, "Enabled"}};
/// In the order of `ShadowQuality`.
constexpr Step<std::string_view> kShadows[] = {{"Disable", "Disabled"}, {"HardOnly", "Hard"}, {"All", "Hard & Soft"}};

/// -1 for a value that is no step.
template <class Value, int count>
int IndexOf(const Step<Value> (&steps)[count], const auto& value) {
  for (int i = 0; i < count; ++i) {
    if (steps[i].value == value) return i;
  }
  return -1;
}

// A value that is no step gives an empty text, so the label goes blank instead of naming a wrong
// choice.
std::string_view TextOf(const auto& steps, const auto& value) {
  const int index = IndexOf(steps, value);
  return index < 0 ? "" : steps[index].text;
}

// The remainder leads from the last step back to the first: 8 samples has index 3, and (3 + 1) % 4
// is 0, so "Disabled" follows. An unknown value has index -1, which also leads to the first step,
// so one press brings a stray setting back into the table.
auto After(const auto& steps, const auto& value) { return steps[(IndexOf(steps, value) + 1) % std::size(steps)].value; }

}  // namespace

/// The graphics screen whose buttons each cycle a setting. It applies the stored values when it starts.
class GraphicsMenuController final : public Component {
public:
  Handle<Text> TextureQualityValue, AntiAliasingValue, ShadowsValue, VSyncValue, ResolutionValue;

  static void Describe(TypeBuilder<GraphicsMenuController>& type) {
    using Self = GraphicsMenuController;
    type.Field("TextureQualityValue", &Self::TextureQualityValue)
        .Field("AntiAliasingValue", &Self::AntiAliasingValue)
        .Field("ShadowsValue", &Self::ShadowsValue)
        .Field("VSyncValue", &Self::VSyncValue)
        .Field("ResolutionValue", &Self::ResolutionValue)
        .Reading("width", [](Self& self) { return self.shown_.width; })
        .Reading("height", [](Self& self) { return self.shown_.height; })
        .Operation("InitializeOptionsMenu", &Self::InitializeOptionsMenu)
        .Operation("ChangeTextureQuality", &Self::ChangeTextureQuality)
        .Operation("ChangeAntiAliasing", &Self::ChangeAntiAliasing)
        .Operation("ChangeShadows", &Self::ChangeShadows)
        .Operation("ChangeVSync", &Self::ChangeVSync)
        .Operation("ChangeResolution", &Self::ChangeResolution)
        .Operation("SetResolution", &Self::SetResolution);
  }

  void Start() override {
    InitializeOptionsMenu();
    Mirrowen::CreateIfMissing();
  }

  void InitializeOptionsMenu() {
    GetSetTextureQuality(kRestoredTextures);
    GetSetAntiAliasing();
    GetSetShadows();
    GetSetVSync();
    // The list must be filled before GetSetResolution, which accepts a stored size only when it
    // finds it there.
    AllResolutions = Screen::Resolutions();
    GetSetResolution();
  }

  void ChangeTextureQuality() {
    // Goes on from the limit in force, which GetSetTextureQuality has set from the store.
    SettingsStore().SetInt(kTextureKey, After(kTextures, QualitySettings::Current().masterTextureLimit));
    GetSetTextureQuality(kTextures);
    MainMenuController::Click();
  }

  void ChangeAntiAliasing() {
    // The new value is stored first, because GetSetAntiAliasing takes it from the store.
    SettingsStore().SetInt(kAntiAliasingKey, After(kAntiAliasing, StoredAntiAliasing()));
    GetSetAntiAliasing();
    MainMenuController::Click();
  }

  void ChangeShadows() {
    SettingsStore().SetString(kShadowsKey, std::string(After(kShadows, StoredShadows())));
    GetSetShadows();
    MainMenuController::Click();
  }

  void ChangeVSync() {
    SettingsStore().SetInt(kVSyncKey, After(kVSync, SettingsStore().GetInt(kVSyncKey)));
    GetSetVSync();
    MainMenuController::Click();
  }

  /// Only shows the next one; `SetResolution` applies it.
  void ChangeResolution() {
    // With 800 X 600 and 1280 X 720 on offer, a press at the second wraps round to the first. A
    // size that is not in the list stays on show, and an empty list ends here too, so `front` is
    // never asked of one.
    auto found = std::find(AllResolutions.begin(), AllResolutions.end(), shown_);
    if (found != AllResolutions.end()) Show(++found == AllResolutions.end() ? AllResolutions.front() : *found);
    MainMenuController::Click();
  }

  void SetResolution() {
    // Asks for full screen. Storing happens here and not in ChangeResolution, so a size that was
    // shown but never applied is forgotten by the next start.
    Screen::SetResolution(shown_, true);
    SettingsStore().SetInt(kWidthKey, shown_.width);
    SettingsStore().SetInt(kHeightKey, shown_.height);
    MainMenuController::Click();
  }

private:
  static int StoredAntiAliasing() { return SettingsStore().GetInt(kAntiAliasingKey); }
  static std::string StoredShadows() { return SettingsStore().GetString(kShadowsKey, "All"); }

  void GetSetTextureQuality(const Step<int> (&texts)[4]) {
    // The setting is put in force outside the step, so it holds even when there is no label to
    // show it.
    const int limit = QualitySettings::Current().masterTextureLimit = SettingsStore().GetInt(kTextureKey);
    TryStep(*this, [&] { TextureQualityValue->text = TextOf(texts, limit); });
  }

  void GetSetAntiAliasing() {
    const int samples = QualitySettings::Current().antiAliasing = StoredAntiAliasing();
    TryStep(*this, [&] { AntiAliasingValue->text = TextOf(kAntiAliasing, samples); });
  }

  void GetSetShadows() {
    const std::string stored = StoredShadows();
    const int index = IndexOf(kShadows, stored);
    // The index in the table serves as the enum value, so "HardOnly" gives 1. An unknown text
    // leaves the current quality alone and blanks the label.
    if (index >= 0) QualitySettings::Current().shadows = static_cast<ShadowQuality>(index);
    TryStep(*this, [&] { ShadowsValue->text = TextOf(kShadows, stored); });
  }

  void GetSetVSync() {
    const int count = SettingsStore().GetInt(kVSyncKey);
    Screen::SetVSyncCount(count);
    TryStep(*this, [&] { VSyncValue->text = TextOf(kVSync, count); });
  }

  void GetSetResolution() {
    const Resolution stored{SettingsStore().GetInt(kWidthKey), SettingsStore().GetInt(kHeightKey)};
    // A stored size may no longer be offered, for instance on another monitor; the display's own
    // size then takes its place.
    const bool isOffered = std::count(AllResolutions.begin(), AllResolutions.end(), stored);
    Show(isOffered ? stored : Screen::DisplayResolution());
    Screen::RestoreResolution(shown_, true);
    // Read back from the screen, since a restored size can give way to one given for this run. The
    // next press must go on from the size really in use.
    Show(Screen::GetResolution());
  }

  void Show(Resolution resolution) {
    shown_ = resolution;
    TryStep(*this, [&] { ResolutionValue->text = fmt::format("{} X {}", shown_.width, shown_.height); });
  }

  std::vector<Resolution> AllResolutions;
  // The size on the label. It can be ahead of the screen's between ChangeResolution and
  // SetResolution.
  Resolution shown_;
};
QUORVEL_REGISTER_AS(GraphicsMenuController, "Zeddar.GraphicsMenuController");

}  // namespace quorvel::Zeddar
