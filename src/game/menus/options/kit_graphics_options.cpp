/*
 * Drives six graphics switches from one table and handles the screen resolution beside them. Each
 * table entry ties a stored index to a label, its texts and a function that puts the index in
 * force; the buttons are template methods bound to an entry by its position. A press stores the
 * next index and then applies it from the store, while the start applies what is stored without
 * advancing it. Resolution works with an index into the list of sizes the screen offers, and takes
 * its window mode from the full-screen entry.
 */
#include "engine/render/quality_settings.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "engine/window/screen.h"
#include "game/menus/audio/mirrowen.h"

namespace quorvel {

/// The graphics options of the panel menu. It applies the stored values when it starts.
class OptionsController_Graphics final : public Component {
public:
  Handle<Text> toggleFullscreen_text, AnisoFiltering_text, AntiAlias_text, toggleVsync_text, toggleShadows_text;
  Handle<Text> toggleTextureQuality_text, currentScreenResolution_text;

  static void Describe(TypeBuilder<OptionsController_Graphics>& type) {
    using Self = OptionsController_Graphics;
    DescribeToggle<0>(type, "toggleFullscreen_text", "gfx_fullScreen", "gfx_setFullScreen");
    DescribeToggle<1>(type, "AnisoFiltering_text", "gfx_AnisoFiltering", "gfx_setAnisoFiltering");
    DescribeToggle<2>(type, "AntiAlias_text", "gfx_AntiAlias", "gfx_setAntiAlias");
    DescribeToggle<3>(type, "toggleVsync_text", "gfx_Vsync", "gfx_setVsync");
    DescribeToggle<4>(type, "toggleShadows_text", "gfx_shadows", "gfx_setShadows");
    DescribeToggle<5>(type, "toggleTextureQuality_text", "gfx_textureQuality", "gfx_setTextureQuality");
    type.Field("currentScreenResolution_text", &Self::currentScreenResolution_text)
        .Operation("gfx_ScreenResolution", &Self::gfx_ScreenResolution)
        .Operation("gfx_setScreenResolution", &Self::gfx_setScreenResolution)
        .Operation("gfx_setDefaults", &Self::gfx_setDefaults);
  }

  void Start() override { gfx_setDefaults(); }

  void gfx_setDefaults() {
    // Taken by reference, because Apply knows the full-screen entry by its address; a copy would
    // miss that test.
    for (const Toggle& toggle : kToggles) Apply(toggle, true);
    gfx_setScreenResolution();
  }

  void gfx_ScreenResolution() {
    // The list was filled by gfx_setScreenResolution, which runs at the start. With three sizes,
    // the press after index 2 finds 3 here and goes back to 0.
    if (!IsOffered(currentScreenResolutionCount)) currentScreenResolutionCount = 0;
    // Stores the index being applied; the increment in the next line then moves the field on to
    // the following one.
    SettingsStore().SetInt(kResolutionKey, currentScreenResolutionCount);
    ApplyResolution(allScreenResolutions.at(currentScreenResolutionCount++), false);
    Mirrowen::Cue(kHoverSound);
  }

  void gfx_setScreenResolution() {
    allScreenResolutions = Screen::Resolutions();
    const int stored = SettingsStore().GetInt(kResolutionKey, -1);
    // The field is one ahead of the stored index: with 1 stored, size 1 is restored and the next
    // press applies size 2. With nothing stored, -1 fails the test, the current size stays and the
    // first press applies size 0.
    currentScreenResolutionCount = IsOffered(stored) ? stored + 1 : 0;
    ApplyResolution(IsOffered(stored) ? allScreenResolutions[stored] : Screen::GetResolution(), true);
  }

private:
  /// A setting whose stored value, 1 at first, is an index into its texts.
  struct Toggle {
    std::string_view key;
    // A pointer to a member, so that one static table serves any instance.
    Handle<Text> OptionsController_Graphics::*label;
    // How many of the texts are in use. It bounds the index, so it must not exceed the four places
    // or the number of texts given.
    int count;
    std::string_view texts[4];
    // Gets an index that has passed Has and turns it into the engine's value. For anti-aliasing,
    // index 3 gives 1 << 3 = 8 samples, while 0 is kept apart because 1 << 0 would give 1.
    void (*apply)(int value);

    int Stored() const { return SettingsStore().GetInt(key, 1); }
    bool Has(int value) const { return value >= 0 && value < count; }
  };
  // The order is fixed by the numbers in Describe, and entry 0 must stay full screen, since Apply
  // and ApplyResolution look for it there.
  static const Toggle kToggles[6];
  static constexpr std::string_view kResolutionKey = "currentScreenResolutionCount";

  template <int index>
  static void DescribeToggle(TypeBuilder<OptionsController_Graphics>& type, std::string_view label,
                             std::string_view button, std::string_view restorer) {
    type.Field(label, kToggles[index].label)
        .Operation(button, &OptionsController_Graphics::Cycle<index>)
        .Operation(restorer, &OptionsController_Graphics::Restore<index>);
  }

  template <int index>
  void Cycle() {
    const Toggle& toggle = kToggles[index];
    if (const int value = toggle.Stored(); toggle.Has(value)) {
      // Stored before Apply, which reads the value back. For shadows, with three texts, 2 leads to
      // (2 + 1) % 3 = 0.
      SettingsStore().SetInt(toggle.key, (value + 1) % toggle.count);
    }
    Apply(toggle, false);
    Mirrowen::Cue(kHoverSound);
  }

  template <int index>
  void Restore() {
    Apply(kToggles[index], true);
  }

  /// A stored choice that is restored gives way to a size given for this run; a press does not.
  void Apply(const Toggle& toggle, bool restoring) {
    const int value = toggle.Stored();
    // An index outside the texts changes neither the setting nor the label, and it keeps the
    // lookup below within the array.
    if (!toggle.Has(value)) return;
    if (restoring && &toggle == &kToggles[0]) {
      // Passes the current size along, so that only the window mode is restored here; the stored
      // size follows in gfx_setScreenResolution.
      Screen::RestoreResolution(Screen::GetResolution(), value == 1);
    } else {
      toggle.apply(value);
    }
    if (const Handle<Text> label = this->*toggle.label) label->text = toggle.texts[value];
  }

  // The signed size lets a negative index be compared as it is, so the -1 for nothing stored is
  // simply not offered.
  bool IsOffered(int index) const { return index >= 0 && index < std::ssize(allScreenResolutions); }

  void ApplyResolution(Resolution resolution, bool restoring) {
    // Read from the store each time, so a change of size keeps the window mode last chosen.
    const bool fullScreen = kToggles[0].Stored() == 1;
    restoring ? Screen::RestoreResolution(resolution, fullScreen) : Screen::SetResolution(resolution, fullScreen);
    if (!currentScreenResolution_text) return;
    // Shows the size the screen reports and not the one asked for, as a restored size can give
    // way.
    currentScreenResolution_text->text = fmt::format("{} x {}", Screen::Width(), Screen::Height());
  }

  std::vector<Resolution> allScreenResolutions;
  int currentScreenResolutionCount = 0;  // The one that the next press applies.
};

// clang-format off
constinit const OptionsController_Graphics::Toggle OptionsController_Graphics::kToggles[] = {
    {"toggleFullscreen", &OptionsController_Graphics::toggleFullscreen_text, 2, {"No", "Yes"},
     [](int value) { Screen::SetResolution(Screen::GetResolution(), value == 1); }},
    {"toggleAnisoFilt", &OptionsController_Graphics::AnisoFiltering_text, 2, {"Off", "On"},
     [](int value) { QualitySettings::Current().anisotropicFiltering = value == 1; }},
    {"toggleAntiAlias", &OptionsController_Graphics::AntiAlias_text, 4, {"Off", "2x", "4x", "8x"},
     [](int value) { QualitySettings::Current().antiAliasing = value == 0 ? 0 : 1 << value; }},
    {"toggleVsync", &OptionsController_Graphics::toggleVsync_text, 2, {"Off", "On"}, &Screen::SetVSyncCount},
    {"toggleShadows", &OptionsController_Graphics::toggleShadows_text, 3, {"Off", "Hard", "Soft"},
     [](int value) { QualitySettings::Current().shadows = static_cast<ShadowQuality>(value); }},
    {"toggleTextureQuality", &OptionsController_Graphics::toggleTextureQuality_text, 3, {"Full", "Half", "Quarter"},
     [](int value) { QualitySettings::Current().masterTextureLimit = value; }}};
// clang-format on

QUORVEL_REGISTER(OptionsController_Graphics);

}  // namespace quorvel
