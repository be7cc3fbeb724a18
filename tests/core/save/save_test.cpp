/*
 * Runs the save system end to end: a scene is changed, saved to a numbered profile, and loaded
 * again, often after a simulated restart. Some tests look at the resulting objects and variables,
 * others at the keys and texts in the store. The rest cover loads and saves that fail, overlap or
 * call each other. The fixture defines the variables and three scenes and starts in "Level"; its
 * helpers step the game, because opening a scene or loading a profile takes effect over frames.
 */
#include <gmock/gmock.h>

#include "core/conditions/condition.h"
#include "core/save/save_load_manager.h"
#include "core/services/database_general.h"
#include "core/variables/variables_test.h"
#include "engine/base/date_time.h"
#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/storage/key_value_store.h"
#include "support/full_disk.h"

namespace quorvel {
namespace {

/// Has only the five basic operations, and fails at one key.
struct FragileProvider final : IDataProvider {
  // The transparent comparison lets a string_view look up a key without building a string.
  std::map<std::string, std::string, std::less<>> texts;
  std::string failsAt;

  std::string GetString(std::string_view key, std::string_view fallback) override {
    return HasKey(key) ? texts.find(key)->second : std::string(fallback);
  }
  void SetString(std::string_view key, std::string value) override {
    // Throws before the text is stored, so the failing key itself keeps its old value.
    if (key == failsAt) throw Error("the disk is full");
    texts[std::string(key)] = value;
  }
  void DeleteAll() override { texts.clear(); }
  void DeleteKey(std::string_view key) override { texts.erase(std::string(key)); }
  bool HasKey(std::string_view key) override { return texts.contains(key); }
};
QUORVEL_REGISTER(FragileProvider);

/// A saveable whose record is one number.
struct Counter final : Saveable<int> {
  int count = 0;
  // Runs after count is set, in the middle of a load, so a test can note the order or create
  // further saveables there.
  std::function<void()> onLoaded;

  std::string GetUniqueName() override { return "counter:" + gameObject().name; }
  int GetSaveData() override { return count; }
  void ResetData() override { count = 0; }
  void OnLoad(const int& saved) override {
    count = saved;
    if (onLoaded) onLoaded();
  }
};
QUORVEL_REGISTER(Counter);

class Saving : public VariablesTest {
protected:
  // "scratch" opts out of saving. The Crate has a written gid, which makes its key predictable,
  // while the Door's id has to be worked out. The two Rocks share a name and differ in position
  // and in whether their scale is remembered.
  Saving() {
    DefineGlobals(R"({"name": "gold", "value": 1}, {"name": "scratch", "value": 1, "save": false},
                     {"name": "icon", "type": "Sprite"})");
    WriteScene("Menu", "");
    WriteScene("Level", R"(
      {"name": "Door", "components": [{"$type": "RememberActive"}]},
      {"name": "Crate", "components": [{"$type": "RememberActive", "gid": "crate"}]},
      {"name": "Rock", "components": [{"$type": "RememberTransform", "rememberScale": false}]},
      {"name": "Rock", "position": [1, 0, 0], "components": [{"$type": "RememberTransform"}]})");
    WriteScene("Annex", R"(
      {"name": "Chest", "components": [{"$type": "LocalVariables", "references": [{"name": "open", "value": false}]}]},
      {"name": "Scores", "components": [{"$type": "ListVariables", "type": "Number", "references": [{"value": 1}]}]})");
    Enter("Level");
  }

  static SaveLoadManager& Saves() { return *SaveLoadManager::Instance(); }
  static std::string Stored(std::string_view key) { return SettingsStore().GetString(key); }
  static bool Exists(std::string_view name) { return static_cast<bool>(FindObject(name, Inactive::Include)); }
  static void SetGold(int gold) { VariablesManager::SetGlobal("gold", gold); }
  // Fixes the time that profiles are stamped with: hour 17 gives "2031-03-09 17:05:00".
  static void SetClock(int hour) { DateTime::SetNow({2031, 3, 9, hour, 5, 0}); }

  // The step lets the objects of the new scene start before a test touches them.
  void Enter(std::string_view scene) {
    ASSERT_TRUE(OpenScene(scene));
    Step();
  }

  void RestartInMenu() {
    Restart();
    Random() = RandomStream(99);
    Enter("Menu");
  }

  // A load may span several frames, so this steps until the callback has run, and once more for
  // what the loaded objects do afterwards.
  void Load(int profile) {
    bool done = false;
    Saves().Load(profile, [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }, 10));
    Step();
  }

  /// Runs an action, and tells whether its list came to an end.
  bool Finishes(std::string_view action) {
    LoadScene(fmt::format(R"({{"name": "It", "components": [{{"$type": "Actions", "actionsList": [{}]}}]}})", action));
    bool finished = false;
    // Listens before Execute, since a list may come to its end within that call.
    Find<Actions>("It").onFinish.Listen([&] { finished = true; });
    Find<Actions>("It").Execute();
    return StepUntil([&] { return finished; }, 10);
  }
};

TEST_F(Saving, TheNextRunLoadsScenesVariablesAndObjects) {
  WriteFile("Coin.json", R"({"$type": "Sprite"})");
  Scenes::LoadNow("Annex", LoadSceneMode::Additive);
  Step();
  SetGold(50);
  VariablesManager::SetGlobal("scratch", 50);
  VariablesManager::SetGlobal("icon", Resources::Load<Sprite>("Coin"));
  VariablesManager::SetLocal(Find("Chest"), "open", true);
  Find<ListVariables>("Scores").Push(2);
  Find("Door").SetActive(false);
  Find("Rock").transform().SetPosition({3, 4, 5});
  Find("Rock").transform().SetLocalScale({2, 2, 2});
  Destroy(Find("Crate"));
  Step();
  Saves().Save(7);

  RestartInMenu();
  // Counts notifications, not values: going from the default 1 to the saved 50 must reach
  // listeners as a single change.
  int goldChanges = 0;
  VariablesManager::Events().Global("gold").Listen([&] { ++goldChanges; });
  Load(7);
  EXPECT_EQ(Number("gold"), 50);
  EXPECT_EQ(goldChanges, 1);
  // Unsaved, so the new run has its default and not 50.
  EXPECT_EQ(Number("scratch"), 1);
  EXPECT_EQ(Global("icon").ToString(), "Coin");
  EXPECT_EQ(VariablesManager::GetLocal(Find("Chest"), "open"), true);
  EXPECT_EQ(Contents(Find<ListVariables>("Scores")), "1 2 ");
  EXPECT_FALSE(Find("Door").ActiveSelf());
  EXPECT_FALSE(Exists("Crate"));
  EXPECT_TRUE(Near(Find("Rock").transform().Position(), {3, 4, 5}));
  // This Rock doesn't remember its scale, so its position comes back but the doubled scale does
  // not.
  EXPECT_TRUE(Near(Find("Rock").transform().LocalScale(), kOne));
  // The other Rock is the last root. It must keep its own place and not receive the record of its
  // namesake.
  EXPECT_TRUE(Near(Scenes::Find("Level")->Roots().back()->Position(), {1, 0, 0}));
}

TEST_F(Saving, TheStoredKeysAndTexts) {
  Restart();
  LoadScene(R"({"name": "Crate", "components": [{"$type": "RememberActive", "gid": "crate"}]})");
  Step();
  SetClock(17);
  Saves().Save(123);
  Saves().Save(7);
  // Profiles are listed in the order they were first saved, not by number.
  EXPECT_EQ(Stored("gamedata:profiles"),
            R"({"keys":[123,7],"values":[{"date":"2031-03-09 17:05:00"},{"date":"2031-03-09 17:05:00"}]})");
  // The profile number is padded to two digits in keys, so 7 becomes 07 and 123 stays. This list
  // names the keys that belong to the profile.
  EXPECT_EQ(Stored("gamedata:07:key-references"),
            R"({"keys":["gamedata:07:scenes-data","gamedata:07:crate","gamedata:07:variables:global"]})");
  EXPECT_EQ(Stored("gamedata:07:scenes-data"), R"({"mainScene":"Test","additiveScenes":[]})");
  EXPECT_EQ(Stored("gamedata:123:crate"), R"({"state":0})");
  EXPECT_THAT(Stored("gamedata:07:variables:global"), testing::StartsWith(R"({"variables":[{"name":"gold",)"));
  // Both profiles carry the same time; the tie goes to 123, which was saved first.
  EXPECT_EQ(Saves().savesData.GetLastSave(), 123);
}

TEST_F(Saving, OnlyWhatIsDestroyedInPlayIsSavedAsDestroyed) {
  Find("Door").SetActive(false);
  Destroy(Find("Crate"));
  Step();
  // Leaving the scene destroys the Door and the Rocks as well, but that must not be recorded as
  // destruction in play. State 2 marks the Crate, which was destroyed before.
  Enter("Menu");
  Saves().Save(1);
  EXPECT_EQ(Stored("gamedata:01:crate"), R"({"state":2})");

  // The second visit shows that leaving the scene again does not overwrite what was remembered.
  for (int visit = 0; visit < 2; ++visit) {
    Enter("Level");
    EXPECT_FALSE(Find("Door").ActiveSelf());
    EXPECT_FALSE(Exists("Crate"));
    EXPECT_TRUE(Exists("Rock"));
  }
}

TEST_F(Saving, WhatALoadTearsDownIsForgotten) {
  Saves().Save(1);
  // Profile 1 was saved before the Annex was entered. The change to the chest is made after that,
  // so the load must drop it and not carry it over as the scene goes down; each new attempt has to
  // find false again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Enter("Annex");
    EXPECT_EQ(VariablesManager::GetLocal(Find("Chest"), "open"), false);
    VariablesManager::SetLocal(Find("Chest"), "open", true);
    Load(1);
  }
  Enter("Annex");
  EXPECT_EQ(VariablesManager::GetLocal(Find("Chest"), "open"), false);
}

TEST_F(Saving, ACopyDoesNotTakeOverTheIdOfALivingObject) {
  GlobalID& original = Find<GlobalID>("Door");
  EXPECT_THAT(original.GetID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // The copy is made while the original lives. If both had one id they would write to the same
  // key.
  EXPECT_NE(Instantiate(original)->GetID(), original.GetID());
  EXPECT_EQ(Find<GlobalID>("Crate").GetID(), "crate");
}

TEST_F(Saving, ALoadServesLowPrioritiesFirstAndThoseThatItCreates) {
  // Without scenes in the save, the load does not replace the scene, so the counters created here
  // live through it.
  DatabaseGeneral::Load()->saveScenes = false;
  const auto make = [](const char* name, int priority) -> Counter& {
    Counter& counter = *GameObject::Create(name).AddComponent<Counter>();
    counter.SetEnabled(false);
    // Registered by hand, so that each counter gets a priority of its own.
    Saves().Initialize(counter, priority);
    return counter;
  };
  // Writes the records straight to the store, under the profile's prefix and the unique name, in
  // place of a save. There is none for "unsaved".
  for (const char* name : {"high", "low", "late"})
    SettingsStore().SetString(fmt::format("gamedata:01:counter:{}", name), "5");

  std::string order;
  Counter* late = nullptr;
  make("high", 60).onLoaded = [&] { order += "high "; };
  // Creates a saveable while the load is running. Its priority 50 lies between the 10 being served
  // and the 60 still to come, and it must get its record too.
  make("low", 10).onLoaded = [&] { order += "low ", late = &make("late", 50); };
  Counter& unsaved = make("unsaved", 50);
  unsaved.count = 9;
  Load(1);
  EXPECT_EQ(order, "low high ");
  EXPECT_EQ(late->count, 5);
  // Has no record, so ResetData takes it from 9 to 0.
  EXPECT_EQ(unsaved.count, 0);
}

TEST_F(Saving, ADeletedProfileStaysGoneAndTheNextSaveIsComplete) {
  Destroy(Find("Crate"));
  Step();
  Saves().Save(2);
  Saves().Save(1);
  Saves().DeleteProfile(1);
  EXPECT_FALSE(SettingsStore().HasKey("gamedata:01:crate"));
  EXPECT_FALSE(SettingsStore().HasKey("gamedata:01:key-references"));
  // Nothing has changed since the last save, yet profile 3 must get its variables in full. The
  // record of the destroyed Crate went with profile 1 and must not come back.
  Saves().Save(3);
  EXPECT_NE(Stored("gamedata:03:variables:global"), "");
  EXPECT_EQ(Stored("gamedata:03:crate"), "");
  Saves().DeleteProfile(2);

  RestartInMenu();
  EXPECT_EQ(Saves().GetSavesCount(), 1);
  EXPECT_TRUE(Saves().GetProfileInfo(3));
}

TEST_F(Saving, AFailedSaveLeavesTheProfileAsItWas) {
  const Handle<FragileProvider> provider = CreateAsset<FragileProvider>();
  DatabaseGeneral::Load()->ChangeDataProvider(provider);
  SetClock(10);
  Saves().Save(1);
  // A copy of the whole map, to compare with after the failed saves.
  const auto before = provider->texts;

  SetClock(11);
  SetGold(50);
  // Fails at the list of profiles, so a save breaks off even if its other texts could be written.
  // One attempt overwrites a profile and one would create a new one; neither may leave a trace.
  provider->failsAt = "gamedata:profiles";
  Saves().Save(1);
  Saves().Save(2);
  ExpectProblem("was not saved: the disk is full");
  EXPECT_EQ(provider->texts, before);
  EXPECT_EQ(Saves().GetProfileInfo(1)->date, "2031-03-09 10:05:00");
  EXPECT_EQ(Saves().GetSavesCount(), 1);
}

TEST_F(Saving, ASaveToAFullDiskIsLoggedAndLosesNothing) {
  SetGold(10);
  Saves().Save(1);
  SetGold(50);
  Find("Door").AddComponent<ListVariables>()->type = DataType::String;
  Step();
  // A text of 1,048,576 characters makes this save far larger than the first.
  Find<ListVariables>("Door").Push(std::string(1 << 20, 'x'));
  {
    // Lasts until the end of the block, so the load below runs with the disk back to normal.
    const FullDisk full;
    Saves().Save(1);
  }
  EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("Profile 1 was not saved")));
  Load(1);
  EXPECT_EQ(Number("gold"), 10);
}

TEST_F(Saving, BrokenTextsAreLoggedAndSkipped) {
  SetGold(50);
  Find("Crate").SetActive(false);
  Saves().Save(1);
  // One text is cut off and the other is valid JSON of the wrong shape. Either way gold falls back
  // to its default 1, not the 50 from before, and the Crate's record is still applied.
  for (const char* broken : {R"({"variables": [)", R"({"variables": 3})"}) {
    SettingsStore().SetString("gamedata:01:variables:global", broken);
    Load(1);
    ExpectProblem("gamedata:01:variables:global");
    EXPECT_EQ(Number("gold"), 1);
    EXPECT_FALSE(Find("Crate").ActiveSelf());
  }

  SettingsStore().SetString("gamedata:profiles", "?");
  RestartInMenu();
  ExpectProblem("gamedata:profiles");
  EXPECT_EQ(Saves().GetSavesCount(), 0);
}

TEST_F(Saving, RequestsDuringALoadRunAfterIt) {
  SetGold(20);
  Saves().Save(2);
  SetGold(10);
  Saves().Save(1);
  SetGold(99);

  std::string order;
  Saves().onSave.Listen([&](int profile) { order += fmt::format("save {} with {}, ", profile, Number("gold")); });
  Saves().onLoad.Listen([&](int profile) { order += fmt::format("load {} with {}, ", profile, Number("gold")); });
  // The save and the second load are asked for while the first load is pending, so they wait their
  // turn. The save therefore sees the loaded 10 and not the 99 set before.
  Saves().Load(1);
  Saves().Save(1);
  Saves().Load(2);
  EXPECT_EQ(order, "");
  Step(5);
  EXPECT_EQ(order, "load 1 with 10, save 1 with 10, load 2 with 20, ");
}

TEST_F(Saving, SavesThatAskForSavesStopAtTheDepthLimit) {
  DatabaseGeneral::Load()->ChangeDataProvider(CreateAsset<FragileProvider>());
  // Each save asks for another from its own event. The test passes if the chain is cut with a
  // logged problem and does not run on without end.
  Saves().onSave.Listen([] { Saves().Save(1); });
  Saves().Save(1);
  EXPECT_FALSE(TakeProblems().empty());
}

TEST_F(Saving, LoadActionsEndWhenThereIsNothingToLoad) {
  EXPECT_TRUE(Finishes(R"({"$type": "ActionLoadLastGame"})"));
  ExpectProblem("no saved game");
  // With no profile given the action loads profile 0, as the stored key 00 below shows. Even when
  // loading fails, the list must go on to its end or the actions after it would never run.
  EXPECT_TRUE(Finishes(R"({"$type": "ActionLoadGame"})"));
  ExpectProblem("never been saved");

  Saves().Save(0);
  SettingsStore().SetString("gamedata:00:scenes-data", R"({"mainScene": "Gone"})");
  EXPECT_TRUE(Finishes(R"({"$type": "ActionLoadGame"})"));
  ExpectProblem("Gone");
}

TEST_F(Saving, ContentSavesAndLoadsTheLatestProfile) {
  SetClock(9);
  Saves().Save(1);
  SetClock(10);
  LoadScene(R"(
    {"name": "Save", "components": [
      {"$type": "Actions", "actionsList": [{"$type": "ActionCurrentProfile", "profile": 4}, {"$type": "ActionSaveGame"}]}]},
    {"name": "Load", "components": [{"$type": "Actions", "actionsList": [{"$type": "ActionLoadLastGame"}]}]},
    {"name": "Has", "components": [{"$type": "ConditionHasSaveGame", "profile": 4.9}]},
    {"components": [
      {"$type": "Trigger", "igniters": {"All": {"$type": "IgniterOnSave"}},
       "items": [{"actions": [{"$type": "ActionVariableAdd", "variable": {"global": "gold"}, "value": 10}]}]},
      {"$type": "Trigger", "igniters": {"All": {"$type": "IgniterOnLoad"}},
       "items": [{"actions": [{"$type": "ActionVariableMultiply", "variable": {"global": "gold"}, "value": 2}]}]}]})");
  Step();
  // The condition's 4.9 is cut to profile 4, which doesn't exist until the "Save" list has run.
  EXPECT_FALSE(Find<ICondition>("Has").Check({}));
  Find<Actions>("Save").Execute();
  EXPECT_TRUE(Find<ICondition>("Has").Check({}));

  SetGold(0);
  Find<Actions>("Load").Execute();
  Step(4);
  // The save trigger raises gold from 1 to 11 before it is written, and the load trigger doubles
  // the loaded value to 22. Setting gold to 0 in between shows that 11 came from the profile.
  EXPECT_EQ(Number("gold"), 22);
}

}  // namespace
}  // namespace quorvel
