#pragma once

#include "engine/scene/transform.h"

namespace quorvel {

/// Keeps one time-scale layer at 0, and lets go of it at the latest when it is destroyed.
class PauseHold {
public:
  PauseHold() = default;
  PauseHold(const PauseHold&) = delete;
  ~PauseHold() { Release(); }

  void Take(int layer);
  void Release();

private:
  std::optional<int> layer_;
};

/// What the modules' windows share. The window's first child is its root, which is shown through the bool "State" of
/// that child's animator or, without one, by being activated.
class ModuleWindow : public Component {
public:
  static void Describe(TypeBuilder<ModuleWindow>& type);

  /// A new window at the origin, from the first template that is given or else from the resource.
  static Handle<GameObject> Create(std::initializer_list<Handle<GameObject>> templates, std::string_view defaultPath);

  bool IsOpen() const { return isOpen_; }

  void Awake() override;
  void OnDestroy() override { pause_.Release(); }

protected:
  /// `rootName` is how the error line calls a missing root.
  ModuleWindow(int timeLayer, const char* rootName) : timeLayer_(timeLayer), rootName_(rootName) {}

  /// With `pauseTime` the game stands still until the window is hidden or destroyed.
  void Show(bool pauseTime);
  void Hide();

  Handle<GameObject> Root() const { return root_; }

private:
  void ChangeState(bool toOpen);

  const int timeLayer_;
  const char* const rootName_;
  Handle<GameObject> root_;
  PauseHold pause_;
  bool isOpen_ = false;
};

}  // namespace quorvel
