#include "engine/input/input_state.h"

namespace quorvel {
namespace {

/// How fast a smoothed axis follows its keys, in units per second.
constexpr float kAxisSpeed = 3;
/// How far an on-screen control has to go to count as the button of its axis.
constexpr float kButtonThreshold = 0.5f;

}  // namespace

InputAxes::InputAxes() {
  using enum KeyCode;
  axes_ = {{"Horizontal", D, A, RightArrow, LeftArrow},
           {"Vertical", W, S, UpArrow, DownArrow},
           {"Submit", Return, None, KeypadEnter},
           {"Cancel", Escape},
           {"Jump", Space},
           {"Fire 1", Mouse0, None, LeftControl}};
}

const InputAxis* InputAxes::Find(std::string_view name) const {
  const auto found = std::ranges::find(axes_, name, &InputAxis::name);
  return found == axes_.end() ? nullptr : &*found;
}

InputAxis& InputAxes::FindOrAdd(std::string_view name) {
  const auto found = std::ranges::find(axes_, name, &InputAxis::name);
  return found == axes_.end() ? axes_.emplace_back(InputAxis{std::string(name)}) : *found;
}

void InputAxes::Update(const HeldKeys& keys, float deltaTime) {
  for (InputAxis& axis : axes_) {
    const bool positive = IsHeld(keys, axis.positive, axis.secondPositive);
    const bool negative = IsHeld(keys, axis.negative, axis.secondNegative);
    axis.raw = Clamp(positive - negative + axis.onScreen, -1.f, 1.f);
    axis.wasPressed = axis.pressed;
    axis.pressed = positive || axis.onScreen > kButtonThreshold;

    // Turning round starts from rest, rather than coasting the wrong way first.
    if (axis.raw * axis.smoothed < 0) axis.smoothed = 0;
    axis.smoothed = MoveTowards(axis.smoothed, axis.raw, kAxisSpeed * deltaTime);
  }
}

bool InputAxes::IsHeld(const HeldKeys& keys, KeyCode first, KeyCode second) const {
  if (keys.device.Has(first) || keys.onScreen.Has(first)) return true;
  const auto claimsSecond = [second](const InputAxis& axis) {
    return axis.positive == second || axis.negative == second;
  };
  return keys.device.Has(second) && std::ranges::none_of(axes_, claimsSecond);
}

}  // namespace quorvel
