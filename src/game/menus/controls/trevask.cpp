#include "game/menus/controls/trevask.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/key_value_store.h"
#include "game/menus/controls/controls_menu.h"

namespace quorvel {
namespace {

PerRun<Handle<Trevask>> instance;

}  // namespace

void Dravic_AxisBase::Describe(TypeBuilder<Dravic_AxisBase>& type) {
  using Self = Dravic_AxisBase;
  type.Field("axisName", &Self::axisName)
      .Field("positiveKey", &Self::positiveKey)
      .Field("negativeKey", &Self::negativeKey)
      .Field("sensitivity", &Self::sensitivity)
      .Field("pKeyDescription", &Self::pKeyDescription)
      .Field("nKeyDescription", &Self::nKeyDescription);
}

void Dravic_AxisBase::Load() {
  for (const bool side : {false, true}) Key(side) = static_cast<KeyCode>(SettingsStore().GetInt(StoreKey(side)));
}

void Dravic_AxisBase::Save() const {
  SettingsStore().SetInt(StoreKey(false), static_cast<int>(positiveKey));
  SettingsStore().SetInt(StoreKey(true), static_cast<int>(negativeKey));
}

void Dravic_AxisBase::Step(float deltaTime) {
  negative = Input::GetDeviceKey(negativeKey);
  positive = Input::GetDeviceKey(positiveKey);
  targetAxis = negative ? -1 : positive ? 1 : 0;
  axis = MoveTowards(axis, targetAxis, deltaTime * sensitivity);
}

void AxisList::Describe(TypeBuilder<AxisList>& type) {
  type.Field("Axes", &AxisList::Axes).Operation("LoadAllAxes", &AxisList::LoadAllAxes);
}
QUORVEL_REGISTER(AxisList);

Dravic_AxisBase* AxisList::ReturnAxis(std::string_view name) {
  const auto found = std::find_if(Axes.begin(), Axes.end(), [&](auto& axis) { return axis.axisName == name; });
  return found == Axes.end() ? nullptr : &*found;
}

float AxisList::GetAxis(std::string_view name) {
  const Dravic_AxisBase* axis = ReturnAxis(name);
  return axis ? axis->axis : 0;
}

bool AxisList::GetButtonDown(std::string_view name) {
  const Dravic_AxisBase* axis = ReturnAxis(name);
  return axis && Input::GetDeviceKeyDown(axis->positiveKey);
}

void AxisList::LoadAllAxes() {
  for (Dravic_AxisBase& axis : Axes) axis.Load();
}

void AxisList::FixedUpdate() {
  for (Dravic_AxisBase& axis : Axes) axis.Step(Time::Delta());
}

QUORVEL_REGISTER(Trevask);

Handle<Trevask> Trevask::Instance() { return *instance; }

// A second one goes, but first gives its scene's menu the authored keys as defaults.
void Trevask::Awake() {
  if (*instance) {
    Destroy(gameObject());
  } else {
    *instance = this;
    authored_ = Axes;
    transform().SetParent(nullptr);  // The menus that it came with stay in their scene.
    DontDestroyOnLoad(gameObject());
  }
  if (const auto menu = FindComponent<Dravic_ControlsMenu>(Inactive::Include)) {
    menu->Axes = Axes;
    menu->Init();
  }
  LoadAllAxes();
  BindInput();
}

void Trevask::TakeAxes(const std::vector<Dravic_AxisBase>& axes) {
  Axes = axes;
  BindInput();
}

void Trevask::BindInput() {
  for (const Dravic_AxisBase& authored : authored_) {
    const Dravic_AxisBase* bound = ReturnAxis(authored.axisName);
    if (!bound || bound->positiveKey == KeyCode::None) continue;
    Input::BindAxis(bound->axisName, bound->positiveKey, bound->negativeKey);
    Input::BindKey(authored.positiveKey, bound->positiveKey);
    Input::BindKey(authored.negativeKey, bound->negativeKey);
  }
}

/// Shows the bindings at work: it moves by them, or without the service by the engine's axes.
class SimpleCube final : public Component {
public:
  float moveSpeed = 1;  ///< Metres a second.

  static void Describe(TypeBuilder<SimpleCube>& type) { type.Field("moveSpeed", &SimpleCube::moveSpeed); }

  void Update() override {
    const auto read = [](std::string_view name) {
      return *instance ? (*instance)->GetAxis(name) : Input::GetAxis(name);
    };
    transform().Translate(Vector3(read("Horizontal"), 0, read("Vertical")) * (moveSpeed * Time::Delta()));
  }
};
QUORVEL_REGISTER(SimpleCube);

}  // namespace quorvel
