/*
 * Answers input queries from the one `InputState` of the run. Key, axis and button queries meant
 * for the game pass through three helpers that report nothing held while it is suspended; device
 * queries read the key sets directly and ignore both suspension and bindings. Setters take effect
 * at once, so a new binding also changes how the previous frame's keys are read.
 */
#include "engine/input/input.h"

#include "engine/base/per_run.h"
#include "engine/input/input_state.h"

namespace quorvel {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

PerRun<InputState> state;

// On-screen controls are looked up under the authored key, the device under its binding. With
// Space bound to J, device J or on-screen Space counts as Space, while device Space does not.
bool IsHeld(const HeldKeys& keys, KeyCode authored) {
  if (state->gameSuspended || !KeySet::CanHold(authored)) return false;
  return keys.onScreen.Has(authored) || keys.device.Has(Input::BoundKey(authored));
}

const InputAxis* FindButton(std::string_view name) { return state->gameSuspended ? nullptr : state->axes.Find(name); }

// `form` picks the smoothed or the raw member. Mouse motion is added to the axis value without
// clamping: 5 pixels give 0.5, or 1.5 if a key also holds that axis at 1.
float ReadAxis(std::string_view name, float InputAxis::*form) {
  if (state->gameSuspended) return 0;
  const InputAxis* axis = state->axes.Find(name);
  const float value = axis ? axis->*form : 0;
  if (name == "Mouse X") return value + state->pointerMotion.x * kAxisPerPixel;
  if (name == "Mouse Y") return value + state->pointerMotion.y * kAxisPerPixel;
  if (name == "Mouse ScrollWheel") return value + state->wheel * kAxisPerNotch;
  return value;
}

}  // namespace

InputState& GetInputState() { return *state; }

Platform Input::GetPlatform() { return state->platform; }
void Input::SetPlatform(Platform platform) { state->platform = platform; }

bool Input::GetKey(KeyCode key) { return IsHeld(state->now, key); }
// Suspension applies to both frames compared, so a key held throughout gives no new press when the
// game resumes.
bool Input::GetKeyDown(KeyCode key) { return IsHeld(state->now, key) && !IsHeld(state->before, key); }
bool Input::GetKeyUp(KeyCode key) { return !IsHeld(state->now, key) && IsHeld(state->before, key); }

bool Input::GetDeviceKey(KeyCode key) { return state->now.device.Has(key); }
bool Input::GetDeviceKeyDown(KeyCode key) { return state->now.device.Has(key) && !state->before.device.Has(key); }
bool Input::GetDeviceKeyRepeat(KeyCode key) { return state->repeated.Has(key); }
KeyCode Input::PressedKey() { return state->pressedKey; }

bool Input::AnyKey() { return state->now.device.Any() || state->now.onScreen.Any(); }

Vector2 Input::MousePosition() { return state->pointer; }
Vector2 Input::MouseDelta() { return state->pointerMotion; }
float Input::MouseWheel() { return state->wheel; }
std::span<const Touch> Input::Touches() { return state->touches; }
const std::string& Input::TypedText() { return state->typedText; }

float Input::GetAxis(std::string_view name) { return ReadAxis(name, &InputAxis::smoothed); }
float Input::GetAxisRaw(std::string_view name) { return ReadAxis(name, &InputAxis::raw); }

bool Input::GetButtonDown(std::string_view name) {
  const InputAxis* axis = FindButton(name);
  return axis && axis->pressed && !axis->wasPressed;
}

// An existing axis keeps its second keys and its current values.
void Input::BindAxis(std::string_view name, KeyCode positive, KeyCode negative) {
  InputAxis& axis = state->axes.FindOrAdd(name);
  axis.positive = positive;
  axis.negative = negative;
}

void Input::BindKey(KeyCode authored, KeyCode device) {
  if (KeySet::CanHold(authored)) state->boundKeys[static_cast<int>(authored)] = device;
}

// Looks up one step only, so two keys can be swapped: with A bound to B and B to A, each yields
// the other.
KeyCode Input::BoundKey(KeyCode authored) {
  const KeyCode bound = KeySet::CanHold(authored) ? state->boundKeys[static_cast<int>(authored)] : KeyCode::None;
  return bound == KeyCode::None ? authored : bound;
}

void Input::SetGameSuspended(bool suspended) { state->gameSuspended = suspended; }

}  // namespace quorvel
