#include "core/services/event_system_manager.h"
#include "core/variables/properties.h"
#include "engine/base/format.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// Each widget reads and writes its variable with its own object as the invoker.

namespace quorvel {

class TextVariable final : public Text {
public:
  /// Each "{0}" in it stands for the value, and everything else, braces too, is shown as it is.
  std::string format = "Variable: {0}";
  VariableProperty variable;

  static void Describe(TypeBuilder<TextVariable>& type) {
    type.Field("format", &TextVariable::format);
    type.Field("variable", &TextVariable::variable);
    type.Operation("UpdateText", &TextVariable::UpdateText);
  }

  void UpdateText() {
    std::string shown = format;
    // Reading moves a list's iterator, so the value is read only to be shown.
    if (shown.find("{0}") != shown.npos) ReplaceAll(shown, "{0}", variable.Get(gameObject()).ToString(""));
    text = std::move(shown);
  }

  void OnEnable() override {
    Text::OnEnable();
    UpdateText();
    variable.Listen(*this, [this] { UpdateText(); });
  }
  void OnDisable() override {
    variable.Forget(*this);
    Text::OnDisable();
  }
};
QUORVEL_REGISTER(TextVariable);

/// Takes its text from the variable when it starts, and from then on writes to it.
class InputFieldVariable final : public InputField {
public:
  VariableProperty variable;

  static void Describe(TypeBuilder<InputFieldVariable>& type) { type.Field("variable", &InputFieldVariable::variable); }

  void Start() override {
    EventSystemManager::Require();
    const AnyValue value = variable.Get(gameObject());
    if (!value.HasValue()) return;
    SetText(value.ToString());
    onValueChanged.Listen(*this, [this](const std::string& typed) { variable.Set(typed, gameObject()); });
  }
};
QUORVEL_REGISTER(InputFieldVariable);

/// A control that follows its variable, and writes to it if that was of the right kind when the control started.
template <class Control, class Value>
class BoundControl : public Control {
public:
  VariableProperty variable;

  void Start() override {
    EventSystemManager::Require();
    if (SyncValueWithVariable()) {
      this->onValueChanged.Listen(*this, [this](Value value) { SyncVariableWithValue(value); });
    }
    variable.Listen(*this, [this] { SyncValueWithVariable(); });
  }

protected:
  AnyValue ReadVariable() const { return variable.Get(this->gameObject()); }

  /// False when the variable holds nothing that the control can show.
  virtual bool SyncValueWithVariable() = 0;
  virtual void SyncVariableWithValue(Value value) { variable.Set(value, this->gameObject()); }
};

class SliderVariable final : public BoundControl<Slider, float> {
public:
  static void Describe(TypeBuilder<SliderVariable>& type) { type.Field("variable", &SliderVariable::variable); }

private:
  bool SyncValueWithVariable() override {
    const AnyValue held = ReadVariable();
    if (held.If<float>() && !Approximately(held.As<float>(), value)) SetValue(held.As<float>());
    return held.If<float>();
  }
};
QUORVEL_REGISTER(SliderVariable);

/// One axis of a Vector2 or a Vector3.
class SliderVectorVariable final : public BoundControl<Slider, float> {
public:
  enum class Axis { X, Y, Z };

  Axis component = Axis::X;

  static void Describe(TypeBuilder<SliderVectorVariable>& type) {
    type.Field("variable", &SliderVectorVariable::variable);
    type.Field("component", &SliderVectorVariable::component);
  }

private:
  bool SyncValueWithVariable() override {
    const AnyValue held = ReadVariable();
    const int axis = static_cast<int>(component);
    if (held.If<Vector3>()) SetValue(held.As<Vector3>()[axis]);
    if (held.If<Vector2>() && component != Axis::Z) SetValue(held.As<Vector2>()[axis]);
    return held.If<Vector3>() || held.If<Vector2>();
  }

  void SyncVariableWithValue(float number) override {
    const AnyValue held = ReadVariable();
    Vector3 vector = held.If<Vector2>() ? Vector3(held.As<Vector2>(), 0) : held.As<Vector3>();
    vector[static_cast<int>(component)] = number;
    if (held.If<Vector3>()) variable.Set(vector, gameObject());
    if (held.If<Vector2>()) variable.Set(Vector2(vector), gameObject());
  }
};
QUORVEL_REGISTER(SliderVectorVariable);

class ToggleVariable final : public BoundControl<Toggle, bool> {
public:
  static void Describe(TypeBuilder<ToggleVariable>& type) { type.Field("variable", &ToggleVariable::variable); }

private:
  bool SyncValueWithVariable() override {
    const AnyValue held = ReadVariable();
    if (held.If<bool>()) SetIsOn(held.As<bool>());
    return held.If<bool>();
  }
};
QUORVEL_REGISTER(ToggleVariable);

}  // namespace quorvel
