/*
 * Evaluates `timeScale` for the invoker on each run and passes the result to `TimeManager`, so a
 * property that varies can give a different scale every time.
 */
#include "core/actions/action.h"
#include "core/services/time_manager.h"
#include "core/variables/properties.h"

namespace quorvel {

/// Sets the default time-scale layer.
class ActionTimescale final : public InstantAction {
public:
  NumberProperty timeScale = 1;

  static void Describe(TypeBuilder<ActionTimescale>& type) { type.Field("timeScale", &ActionTimescale::timeScale); }

  void Perform(Handle<GameObject> invoker) override {
    TimeManager::Instance()->SetTimeScale(timeScale.GetValue(invoker));
  }
};
QUORVEL_REGISTER(ActionTimescale);

}  // namespace quorvel
