#pragma once

#include "engine/input/key_code.h"
#include "engine/scene/component.h"

namespace quorvel {

class Dravic_AxisButton;

/// A named pair of keys, and the smoothed value that they drive.
struct Dravic_AxisBase {
  std::string axisName;
  KeyCode positiveKey = KeyCode::None, negativeKey = KeyCode::None;
  float sensitivity = 3;                         ///< Change of `axis` in a second.
  std::string pKeyDescription, nKeyDescription;  ///< Without the second, the menu offers no negative key.

  bool positive = false, negative = false;
  float axis = 0, targetAxis = 0;
  Handle<Dravic_AxisButton> pUIButton, nUIButton;

  static void Describe(TypeBuilder<Dravic_AxisBase>& type);

  KeyCode& Key(bool negativeSide) { return negativeSide ? negativeKey : positiveKey; }
  std::string StoreKey(bool negativeSide) const { return axisName + (negativeSide ? "nKey" : "pKey"); }

  /// A key that is not stored becomes none.
  void Load();
  void Save() const;
  void Step(float deltaTime);
};

/// What the binding service and the controls menu share: a list of axes that follow their keys.
class AxisList : public Component {
public:
  std::vector<Dravic_AxisBase> Axes;

  static void Describe(TypeBuilder<AxisList>& type);

  /// The first of that name, or null.
  Dravic_AxisBase* ReturnAxis(std::string_view name);

  /// An unknown name gives 0 or false.
  float GetAxis(std::string_view name);
  bool GetButtonDown(std::string_view name);

  void LoadAllAxes();

  void FixedUpdate() override;

protected:
  AxisList() = default;
};

/// The player's key bindings. One lives across scenes. It hands them on to `Input`, where each takes the place of the
/// axis of its name and of the key that it was authored with.
class Trevask final : public AxisList {
public:
  static Handle<Trevask> Instance();

  void TakeAxes(const std::vector<Dravic_AxisBase>& axes);

  void Awake() override;

private:
  void BindInput();

  std::vector<Dravic_AxisBase> authored_;
};

}  // namespace quorvel
