#pragma once

#include "engine/ui/canvas.h"

namespace quorvel {

/// What a menu over a level takes from the game, and gives back: its canvases, its time and its keys.
class GameFreeze {
public:
  /// Hides every canvas that shows and that `spares` does not take.
  void HideCanvases(FunctionRef<bool(const Canvas&)> spares);
  void ShowCanvases();

  /// Slows the game on a time-scale layer of the menus' own, and keeps the keys from it.
  void Take(float timeScale);
  /// Harmless when nothing is taken.
  void Release();

  /// For leaving a level: the next scene runs at full speed, whatever has paused this one.
  static void ResetTime();

private:
  std::vector<Handle<Canvas>> allUI_;
  bool isTaken_ = false;
};

}  // namespace quorvel
