/*
 * Runs action lists, conditions, triggers and the services beneath them, and reads the outcome
 * from one string. Small test actions and conditions append a character to the shared trail as
 * they run, and a listener adds a dot when a list finishes, so a single comparison checks what
 * ran, how often and in which order. Scenes are put together from JSON fragments by the fixture's
 * helpers. Timed cases step just short of a wait and then just past it, to pin down when something
 * ends.
 */
#include "core/services/coroutines_manager.h"
#include "core/services/event_dispatch_manager.h"
#include "core/triggers/trigger.h"
#include "engine/content/record.h"
#include "engine/input/input.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

// Shared by the actions, the condition and the listeners below. The fixture clears it for each
// test, but a test that loops or goes on to a second phase has to empty it itself.
std::string trail;

/// Leaves its mark in the trail, with a '+' when it was given parameters.
class Mark final : public IAction {
public:
  std::string mark;

  static void Describe(TypeBuilder<Mark>& type) { type.Field("mark", &Mark::mark); }
  bool InstantExecute(const ActionContext& context) override {
    trail += mark + (context.parameters.Count() > 0 ? "+" : "");
    // Reports the action as done within the call, which lets a list of marks finish before Execute
    // returns.
    return true;
  }
};
QUORVEL_REGISTER(Mark);

/// Yields its number the first time and 0 from then on; without a number it yields nothing.
class Jump final : public IAction {
public:
  std::optional<int> by;

  static void Describe(TypeBuilder<Jump>& type) { type.Field("by", &Jump::by); }
  Routine Execute(ActionContext) override {
    trail += "j";
    if (!by) co_return;
    // The number is replaced in the component itself, so a jump that lands on itself or before
    // itself goes on the second time instead of looping forever.
    const int result = std::exchange(*by, 0);
    co_yield result;
  }
};
QUORVEL_REGISTER(Jump);

class Answer final : public ICondition {
public:
  bool yes = false;

  static void Describe(TypeBuilder<Answer>& type) { type.Field("yes", &Answer::yes); }
  // The comma operator records the question before giving the answer, so the trail also shows how
  // many conditions were asked.
  bool Check(Handle<GameObject>) override { return trail += "?", yes; }
};
QUORVEL_REGISTER(Answer);

class ScriptingTest : public GameTest {
protected:
  ScriptingTest() { trail.clear(); }

  static std::string Marks(std::string_view mark) { return fmt::format(R"({{"$type": "Mark", "mark": "{}"}})", mark); }
  // The fields are pasted directly behind the closing bracket of the list, so they have to bring
  // their own leading comma. The actions are raw JSON, separated by commas.
  static std::string ListObject(std::string_view name, std::string_view actions, std::string_view fields = "") {
    return fmt::format(R"({{"name": "{}", "components": [{{"$type": "Actions", "actionsList": [{}] {}}}]}})", name,
                       actions, fields);
  }
  // Adds one more listener at each call, so calling it twice for the same list would give two dots
  // per run.
  static Actions& Watched(std::string_view name) {
    Actions& actions = Find<Actions>(name);
    actions.onFinish.Listen([] { trail += "."; });
    return actions;
  }

  const std::string wait = R"({"$type": "ActionWait", "waitTime": 1})";
};

TEST_F(ScriptingTest, TheLastIntegerMovesTheCursor) {
  // The jump is element 2, and the cursor goes to 2 + 1 + by. So 0 runs c next, -1 repeats the
  // jump, 1 skips c, and 2 lands on the null at the end, which is passed over. Yielding no number
  // ends the list there. The two extremes stop at the first element or past the last one instead
  // of overflowing.
  const std::pair<std::string, std::string> cases[] = {{"0", "abjcd."},       {"-1", "abjjcd."},
                                                       {"1", "abjd."},        {"2", "abj."},
                                                       {"null", "abj."},      {"-2147483648", "abjabjcd."},
                                                       {"2147483647", "abj."}};
  for (const auto& [by, expected] : cases) {
    LoadScene(ListObject("List", fmt::format(R"({}, {}, {{"$type": "Jump", "by": {}}}, {}, {}, )", Marks("a"),
                                             Marks("b"), by, Marks("c"), Marks("d")) +
                                     "null"));
    trail.clear();
    Watched("List").Execute();
    Step(3);
    EXPECT_EQ(trail, expected) << by;
  }
}

TEST_F(ScriptingTest, InstantListsEndInsideTheCallAndTimedOnesIgnoreRequests) {
  LoadScene(ListObject("Instant", Marks("a"), R"(, "enabled": false, "destroyAfterFinishing": true)") + "," +
            ListObject("Timed", Marks("b") + "," + wait + "," + Marks("c")));
  Watched("Instant").Execute();
  // No frame has been stepped, so the mark and the finish both happened inside Execute, although
  // the component is disabled.
  EXPECT_EQ(std::exchange(trail, ""), "a.");

  Actions& timed = Watched("Timed");
  timed.Execute();
  StepSeconds(0.9f);
  // Refused, as the list is still in its wait: a second b would show in the trail.
  timed.Execute();
  EXPECT_EQ(trail, "b");
  StepSeconds(0.2f);
  EXPECT_EQ(std::exchange(trail, ""), "bc.");
  EXPECT_FALSE(FindObject("Instant"));

  timed.Execute();
  // Cancelling leaves the current wait running, so there is still no dot 0.9 seconds later. Stop
  // then ends the list within two frames, and c is not run.
  timed.actionsList->Cancel();
  StepSeconds(0.9f);
  EXPECT_EQ(trail, "b");
  timed.Stop();
  Step(2);
  EXPECT_EQ(trail, "b.");
}

TEST_F(ScriptingTest, ADestroyedBlockingListLetsGoAtOnceAndOnlyOnce) {
  const std::string blocking = R"(, "runInBackground": false)";
  LoadScene(ListObject("First", wait + "," + Marks("1"), blocking) + "," +
            ListObject("Second", Marks("2") + "," + wait, blocking));
  Watched("First").Execute();
  // Refused while First blocks, and not queued either. A queued run would have ended its wait by
  // the time blocking is tested below.
  Find<Actions>("Second").Execute();
  EXPECT_EQ(trail, "");

  Destroy(Find("First"));
  StepSeconds(0.5f);
  Find<Actions>("Second").Execute();
  // First's dot comes after the 2, so its run finishes only now, well after its object was
  // destroyed, and without its mark. That late finish must not release the block, which has
  // belonged to Second since 0.5 seconds.
  StepSeconds(0.7f);
  EXPECT_EQ(trail, "2.");
  EXPECT_TRUE(Actions::IsBlockingActionRunning());
  StepSeconds(0.5f);
  EXPECT_FALSE(Actions::IsBlockingActionRunning());
}

TEST_F(ScriptingTest, AStoppedWaitEndsInTheStepThatStopsItOrTheNext) {
  const std::string forever = R"({"$type": "ActionWait", "waitTime": 1e9})";
  const auto stop = [](std::string_view id) {
    return fmt::format(R"({{"$type": "ActionCancelActions", "actions": "#{}", "stopImmidiately": true}})", id);
  };
  LoadScene(ListObject("Early", forever, R"(, "$id": "early")") + "," +
            ListObject("Stopper", wait + "," + stop("early") + "," + stop("late")) + "," +
            ListObject("Late", forever, R"(, "$id": "late")"));
  for (const char* name : {"Early", "Stopper", "Late"}) {
    Actions& actions = Find<Actions>(name);
    // The name is captured by value, as the listener outlives this round of the loop.
    actions.onFinish.Listen([name] { trail += name; });
    actions.Execute();
  }
  // The waits are tested in the order in which the lists started: the later one hears the stop in the same frame,
  // the earlier one in the next, and each list ends a frame after its wait.
  ASSERT_TRUE(StepUntil([] { return !trail.empty(); }, 120));
  EXPECT_EQ(trail, "Stopper");
  Step();
  EXPECT_EQ(trail, "StopperLate");
  Step();
  EXPECT_EQ(trail, "StopperLateEarly");
}

TEST_F(ScriptingTest, ListsThatStartEachOtherWithoutEndStopWithOneError) {
  // The event calls the list twice, so every level of recursion would double the calls. A limit on
  // depth alone could still mean a vast number of them, and as many errors.
  const std::string again = R"({"target": "#loop", "call": "Actions.Execute"})";
  LoadScene(ListObject("Loop", "", fmt::format(R"(, "$id": "loop", "onFinish": [{0}, {0}])", again)));
  Find<Actions>("Loop").Execute();
  EXPECT_EQ(TakeProblems().size(), 1u);
  EXPECT_FALSE(Find<Actions>("Loop").IsExecuting());
}

TEST_F(ScriptingTest, TheFirstPassingClauseRunsOrElseTheDefault) {
  LoadScene(fmt::format(R"({{"name": "If", "components": [{{"$type": "Conditions", "clauses": [
      {{"conditionsList": [{{"$type": "Answer"}}, {{"$type": "Answer"}}], "actions": [{}]}}, null,
      {{"conditionsList": [null, {{"$type": "Answer", "yes": true}}], "actions": [{}, {}]}}], "defaultActions": [{}]}}]}})",
                        Marks("a"), Marks("b"), wait, Marks("c")));
  Conditions& conditions = Find<Conditions>("If");
  conditions.Interact({}, Parameters::Of(1));
  EXPECT_EQ(std::exchange(trail, ""), "??b+");
  // Lets the one-second wait of this run end before the next one starts.
  StepSeconds(1.1f);

  // The routine lasts as long as the chosen actions, here the wait of one second.
  const RoutineHandle awaited = conditions.StartRoutine(conditions.InteractCoroutine({}));
  StepSeconds(0.9f);
  EXPECT_TRUE(awaited.IsRunning());
  StepSeconds(0.2f);
  EXPECT_FALSE(awaited.IsRunning());

  trail.clear();
  // Conditions written inline become components of the same object in their order, so the last one
  // is the Answer that said yes. The default actions then run without the parameters, hence no
  // "+".
  Find("If").GetComponents<Answer>().back()->yes = false;
  conditions.Interact({}, Parameters::Of(1));
  EXPECT_EQ(trail, "??c");
}

TEST_F(ScriptingTest, ATriggerPicksItsPlatformsSourceOrFiresAtStart) {
  WriteFile("Shared.json", ListObject("Shared", Marks("t")));
  // Set before the scene loads, so that the triggers find the platform in place when they choose
  // their source.
  Input::SetPlatform(Platform::Mobile);
  LoadScene(fmt::format(R"(
    {{"name": "Picky", "components": [{{"$type": "Trigger", "items": [{{"actions": [{}]}}],
      "igniters": {{"All": {{"$type": "IgniterStart"}}, "Mobile": {{"$type": "IgniterStart"}}}}}}]}},
    {{"position": [3, 0, 0], "components": [{{"$type": "Trigger", "igniters": {{"Desktop": {{"$type": "IgniterStart"}}}},
      "items": [{{"conditions": {{"defaultActions": [{}]}}}}, {{}}, {{"actions": "Shared"}}]}}]}})",
                        Marks("a"), Marks("b")));
  Step(2);
  // Picky uses its Mobile source and not All as well, or a would appear twice. The other trigger
  // has a source for Desktop alone, so it fires at start, and its empty item is passed over.
  EXPECT_EQ(trail, "abt");
  EXPECT_TRUE((*Find<Trigger>("Picky").igniters.Find(Trigger::Platforms::Mobile))->Enabled());
  EXPECT_TRUE(Near(Find("Shared(Clone)").transform().Position(), {3, 0, 0}));
}

TEST_F(ScriptingTest, ATriggerRefusesWhileDisabledOrFarFromThePlayer) {
  LoadScene(fmt::format(R"({{"name": "Player", "position": [5, 0, 0], "components": [{{"$type": "HookPlayer"}}]}},
    {{"name": "T", "components": [{{"$type": "Trigger", "minDistance": true, "items": [{{"actions": [{}]}}]}}]}})",
                        Marks("a")));
  Trigger& trigger = Find<Trigger>("T");
  // Without igniters the trigger fires at start. The player stands exactly 5 away, which is still
  // near enough, while 5.01 is refused.
  Step();
  Find("Player").transform().SetPosition({5.01f, 0, 0});
  trigger.Execute();
  EXPECT_EQ(trail, "a");

  Destroy(Find("Player"));
  Step();
  // With no player in the scene the distance is not tested, so this run adds the second a.
  trigger.Execute();
  trigger.SetEnabled(false);
  trigger.Execute();
  EXPECT_EQ(trail, "aa");
}

TEST_F(ScriptingTest, ItemsFromAnotherFileAreCopiedToTheTriggerForEachRun) {
  WriteFile("Lists/Ask.json", fmt::format(R"({{"name": "Ask", "components": [{{"$type": "Conditions", "clauses": [
    {{"conditionsList": [{{"$type": "Answer", "yes": true}}], "actions": [{}]}}]}}]}})",
                                          Marks("c")));
  WriteFile("Lists/Run.json", ListObject("Run", Marks("a") + "," + wait));
  LoadScene(R"({"name": "T", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": [
    {"$type": "Trigger", "items": [{"conditions": "Lists/Ask"}, {"actions": "Lists/Run"}]}]})");
  Step();
  Find<Trigger>("T").Execute();
  // Each run has copies of its own, so the list that still waits does not refuse the second run.
  EXPECT_EQ(trail, "?ca?ca");

  int copies = 0;
  for (const Handle<Actions>& actions : FindComponents<Actions>()) {
    const GameObject& copy = actions->gameObject();
    if (copy.name != "Run(Clone)" && copy.name != "Ask(Clone)") continue;
    ++copies;
    EXPECT_EQ(copy.transform().Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(Approximately(copy.transform().EulerAngles(), Vector3(0, 90, 0)));
  }
  // Two runs, each with a copy of both files.
  EXPECT_EQ(copies, 4);
  EXPECT_TRUE(Resources::Load<GameObject>("Lists/Run")->IsTemplate());
}

TEST_F(ScriptingTest, AServiceIsFoundOrCreatedAndOnlyACreatedOneIsKept) {
  LoadScene(R"({"name": "Placed", "components": [{"$type": "CoroutinesManager"}]})");
  EXPECT_EQ(CoroutinesManager::Instance()->Name(), "Placed");
  LoadScene("");
  const Handle<CoroutinesManager> created = CoroutinesManager::Instance();
  // The placed service went away with its scene, so a new one was made and named after its type.
  // That one has to outlive the next load.
  EXPECT_EQ(created->Name(), "Quorvel.Core.CoroutinesManager(singleton)");
  LoadScene("");
  EXPECT_TRUE(created);
}

TEST_F(ScriptingTest, EventNamesAreNormalised) {
  GameObject& door = GameObject::Create("Door");
  EventDispatchManager& bus = *EventDispatchManager::Instance();
  bus.Subscribe(" Door Open ", door, [](Handle<GameObject> invoker) { trail += invoker->name; });
  bus.Dispatch("door-open", door);
  // Names are trimmed and lowercased, and each space becomes a dash, so two spaces give
  // "door--open", which has no listener. The dispatch still leaves that key in the list below.
  bus.Dispatch("door  open", door);
  EXPECT_EQ(trail, "Door");
  EXPECT_EQ(bus.GetSubscribedKeys(), (std::vector<std::string>{"door-open", "door--open"}));
}

TEST(SerializableDictionary, IsStoredAsParallelArrays) {
  using Dictionary = SerializableDictionaryBase<int, std::string>;
  const auto restored = [](std::string_view text) { return ToRecordText(FromRecordText<Dictionary>(text)); };
  // A repeated key keeps its first place but takes the last value: 2 stays in front and ends with
  // "c".
  EXPECT_EQ(restored(R"({"keys":[2,1,2],"values":["a","b","c"]})"), R"({"keys":[2,1],"values":["c","b"]})");
  // A key without a value gets a default-constructed one.
  EXPECT_EQ(restored(R"({"keys":[1,2],"values":["a"]})"), R"({"keys":[1,2],"values":["a",""]})");
}

}  // namespace
}  // namespace quorvel
