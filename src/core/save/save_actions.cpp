#include "core/actions/action.h"
#include "core/conditions/condition.h"
#include "core/save/save_load_manager.h"
#include "core/triggers/igniter.h"
#include "core/variables/properties.h"

// The actions, the condition and the trigger sources of saved games.

namespace quorvel {
namespace {

SaveLoadManager& Saves() { return *SaveLoadManager::Instance(); }

/// Waits for the callback of a load, or until none can come. A load that was asked for during a save only
/// begins after it, which is why the first test comes a frame later.
Routine AwaitLoad(std::shared_ptr<bool> complete) {
  if (!*complete) co_yield Until([&] { return *complete || !Saves().IsLoading(); });
}

class ProfileAction : public IAction {
public:
  bool useCurrentProfile = true;
  int selectProfile = 1;

  static void Describe(TypeBuilder<ProfileAction>& type) {
    type.Field("useCurrentProfile", &ProfileAction::useCurrentProfile)
        .Field("selectProfile", &ProfileAction::selectProfile);
  }

protected:
  ProfileAction() = default;
  int Profile() const { return useCurrentProfile ? Saves().GetCurrentProfile() : selectProfile; }
};
QUORVEL_REGISTER(ProfileAction);

class ActionSaveGame final : public ProfileAction {
public:
  Routine Execute(ActionContext) override {
    Saves().Save(Profile());
    co_yield kNextFrame;
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionSaveGame);

/// Loading a profile that was never saved resets every saveable.
class ActionLoadGame final : public ProfileAction {
public:
  Routine Execute(ActionContext) override {
    const int profile = Profile();
    if (!Saves().GetProfileInfo(profile)) LogWarning(*this, "Profile {} has never been saved", profile);
    const auto complete = std::make_shared<bool>(false);
    Saves().Load(profile, [complete] { *complete = true; });
    const Routine load = AwaitLoad(complete);
    co_yield load;
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionLoadGame);

class ActionLoadLastGame final : public IAction {
public:
  Routine Execute(ActionContext) override {
    const auto complete = std::make_shared<bool>(false);
    if (!Saves().LoadLast([complete] { *complete = true; })) LogWarning(*this, "There is no saved game to load");
    const Routine load = AwaitLoad(complete);
    co_yield load;
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionLoadLastGame);

class ActionCurrentProfile final : public InstantAction {
public:
  int profile = 0;

  static void Describe(TypeBuilder<ActionCurrentProfile>& type) {
    type.Field("profile", &ActionCurrentProfile::profile);
  }

  void Perform(Handle<GameObject>) override { Saves().SetCurrentProfile(profile); }
};
QUORVEL_REGISTER(ActionCurrentProfile);

class ActionDeleteProfile final : public InstantAction {
public:
  int profile = 0;

  static void Describe(TypeBuilder<ActionDeleteProfile>& type) { type.Field("profile", &ActionDeleteProfile::profile); }

  void Perform(Handle<GameObject>) override { Saves().DeleteProfile(profile); }
};
QUORVEL_REGISTER(ActionDeleteProfile);

class ConditionHasSaveGame final : public ICondition {
public:
  NumberProperty profile;

  static void Describe(TypeBuilder<ConditionHasSaveGame>& type) {
    type.Field("profile", &ConditionHasSaveGame::profile);
  }

  bool Check(Handle<GameObject> invoker) override { return Saves().GetProfileInfo(profile.GetInt(invoker)); }
};
QUORVEL_REGISTER(ConditionHasSaveGame);

/// Fires before the records are taken, so what its instant actions change is saved.
class IgniterOnSave final : public Igniter {
public:
  void Start() override {
    Saves().onSave.Listen(*this, [this] { ExecuteTrigger(); });
  }
};
QUORVEL_REGISTER(IgniterOnSave);

class IgniterOnLoad final : public Igniter {
public:
  void Start() override {
    Saves().onLoad.Listen(*this, [this] { ExecuteTrigger(); });
  }
};
QUORVEL_REGISTER(IgniterOnLoad);

}  // namespace
}  // namespace quorvel
