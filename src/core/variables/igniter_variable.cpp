#include "core/triggers/igniter.h"
#include "core/variables/properties.h"

namespace quorvel {

/// Fires when a variable is written, or when an element is added to or removed from a list.
class IgniterVariable final : public Igniter {
public:
  VariableProperty variable;

  static void Describe(TypeBuilder<IgniterVariable>& type) { type.Field("variable", &IgniterVariable::variable); }

  void Start() override {
    variable.Listen(*this, [this] { ExecuteTrigger(); });
  }
};
QUORVEL_REGISTER(IgniterVariable);

}  // namespace quorvel
