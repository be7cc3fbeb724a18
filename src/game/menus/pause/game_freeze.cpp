/*
 * Hides and restores canvases, and slows and restores time, for a menu that lies over a level.
 * Each half remembers what it took, so that giving back undoes no more than that.
 */
#include "game/menus/pause/game_freeze.h"

#include "core/services/time_manager.h"
#include "engine/input/input.h"

namespace quorvel {
namespace {

constexpr int kTimeLayer = 900;

}  // namespace

void GameFreeze::HideCanvases(FunctionRef<bool(const Canvas&)> spares) {
  for (const Handle<Canvas> canvas : FindComponents<Canvas>()) {
    // Canvases already hidden are not noted, so ShowCanvases will not reveal them. A second call
    // adds nothing twice.
    if (!canvas->Enabled() || spares(*canvas)) continue;
    canvas->SetEnabled(false);
    allUI_.push_back(canvas);
  }
}

void GameFreeze::ShowCanvases() {
  // Empties the list first, so a second call does nothing; handles whose canvas has gone are
  // skipped.
  for (const Handle<Canvas> canvas : std::exchange(allUI_, {})) {
    if (canvas) canvas->SetEnabled(true);
  }
}

void GameFreeze::Take(float timeScale) {
  TimeManager::Instance()->SetTimeScale(timeScale, kTimeLayer);
  Input::SetGameSuspended(true);
  isTaken_ = true;
}

void GameFreeze::Release() {
  if (!std::exchange(isTaken_, false)) return;
  // Asks for a manager that exists already, because Release also runs while a scene is being torn
  // down.
  if (const auto time = TimeManager::Existing()) time->SetTimeScale(1, kTimeLayer);
  Input::SetGameSuspended(false);
}

void GameFreeze::ResetTime() {
  for (const int layer : {TimeManager::LAYER_DEFAULT, kTimeLayer}) TimeManager::Instance()->SetTimeScale(1, layer);
}

}  // namespace quorvel
