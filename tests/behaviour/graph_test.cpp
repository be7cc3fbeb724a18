/*
 * Tests behaviour graphs from single ticks up to the depth limit. The helpers write nodes as JSON,
 * Agent loads them into a scene as the graph of one object, and the graph is then ticked by Step
 * or directly by Execute. Scripted leaves leave their trace in the shared string visits, and tasks
 * leave theirs in the info log, which TakeLog empties; the tests compare both with the expected
 * order. Since the traces pile up, they must be cleared or taken before the part that is to be
 * looked at.
 */
#include <set>

#include "behaviour/behavior.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

// Shared by the Scripted nodes, so that it shows their order across the whole tree: "A!B" means
// that A ran and then B was aborted.
std::string visits;

/// Gives the results of its script ('f', 's', 'r', 'n') in turn, the last for ever. Notes its name when it is run, and
/// after a '!' when it is aborted.
class Scripted final : public Node {
public:
  // Mutable because UpdateNode is const and yet uses the script up. It must hold at least one
  // letter.
  mutable std::string script;

  static void Describe(TypeBuilder<Scripted>& type) { type.Field("script", &Scripted::script); }

private:
  Return UpdateNode(Handle<GameObject>, Behavior&) const override {
    visits += name;
    const char next = script.front();
    if (script.size() > 1) script.erase(0, 1);
    // A letter's place in "nfsr" is the value of its Return, so 's' gives 2. The table test below
    // turns results back into letters with the same string, so the two must stay alike.
    return static_cast<Return>(std::string_view("nfsr").find(next));
  }
  void OnAbort(Behavior&) const override { visits += "!" + name; }
};
QUORVEL_REGISTER(Scripted);

// Names the leaves A, B, C and so on in the order given, and puts a comma before each but the
// first. The doubled braces are literal ones to fmt.
std::string Leaves(std::initializer_list<const char*> scripts) {
  std::string json;
  char name = 'A';
  for (const char* script : scripts) {
    json += fmt::format(R"({}{{"$type": "Scripted", "name": "{}", "script": "{}"}})", json.empty() ? "" : ",", name++,
                        script);
  }
  return json;
}

std::string Composite(std::string_view kind, std::string_view outputs) {
  return fmt::format(R"({{"$type": "NodeComposite", "composite": "{}", "outputs": [{}]}})", kind, outputs);
}

// The fields go in right after the decorator's type, so they must bring their own leading comma,
// as in `, "count": 2`.
std::string Decorated(std::string_view kind, std::string_view outputs, std::string_view fields = "") {
  return fmt::format(R"({{"$type": "NodeDecorator", "decorator": {{"$type": "NodeDecorator{}" {}}}, "outputs": [{}]}})",
                     kind, fields, outputs);
}

class GraphTest : public GameTest {
protected:
  // The outputs become the root's children, and the fields, again with a leading comma, belong to
  // the Behavior. "Switch" is there for tests that need a second object, one that outlives the
  // agent or goes before it.
  Behavior& Agent(std::string_view outputs, std::string_view fields = "") {
    LoadScene(fmt::format(R"({{"name": "Agent", "components": [
      {{"$type": "Behavior", "behaviorGraph": {{"root": {{"outputs": [{}]}}}} {}}}]}},
      {{"name": "Switch", "id": "switch"}})",
                          outputs, fields));
    visits.clear();
    return Find<Behavior>("Agent");
  }

  /// A task that takes a second, and may run while there is a player.
  static std::string Task(std::string_view fields = "") {
    return fmt::format(
        R"({{"$type": "NodeTask", "conditions": [{{"$type": "ConditionExistsObject", "target": "Player"}}],
      "actions": [{{"$type": "ActionDebugMessage", "message": "begun"}}, {{"$type": "ActionWait", "waitTime": 1}},
                  {{"$type": "ActionDebugName"}}] {}}})",
        fields);
  }

  // Takes the lines out as it reads them, so each call gives only what was logged since the last.
  // A space follows every line, the last one too.
  std::string TakeLog() {
    std::string log;
    for (const std::string& line : std::exchange(infoLines, {})) log += line + " ";
    return log;
  }
};

TEST_F(GraphTest, NodesCombineTheirChildrensResults) {
  // For each tick: the leaves that were run or aborted, and the result.
  const std::pair<std::string, std::string> cases[] = {
      {Leaves({"s", "s"}), "n"},
      {Composite("Selector", ""), "s"},
      {Composite("Selector", Leaves({"fs", "r", "s"})), "ABr A!Bs"},
      {Composite("Selector", Leaves({"n", "f"})), "ABf"},
      {Composite("Sequence", Leaves({"s", "sf", "r"})), "ABCr AB!B!Cf"},
      {Composite("Sequence", Leaves({"nr", "r"})), "ABr Ar"},
      {Composite("Parallel", Leaves({"rf", "f"})), "ABr ABf"},
      {Composite("Parallel", Leaves({"rs", "f"})), "ABr ABs"},
      {Decorated("Fail", Leaves({"rs"})), "Ar Af"},
      {Decorated("Success", ""), "s"},
      {Decorated("Running", Leaves({"f"})), "Ar"},
      {Decorated("Invert", Leaves({"nrsf"})), "An Ar Af As"},
      {Decorated("Once", Leaves({"rnsf"})), "Ar Ar As s"},
      {Decorated("RepeatWhileFail", Leaves({"ffsf"})), "Ar Ar As s"},
      {Decorated("RepeatWhileSuccess", Leaves({"sfs"})), "Ar Af f"},
      {Decorated("Repeater", Leaves({"srf"}), R"(, "count": 2)"), "Ar Ar Ar s"},
      {Decorated("Repeater", Decorated("Once", Leaves({"s"}))), "Ar Ar Ar"},
  };
  // The first case gives the root two outputs and expects neither to run. In the selector of "fs",
  // "r" and "s", A fails and B runs on, "ABr"; at the second tick A succeeds, so B is aborted,
  // "A!Bs".
  for (const auto& [tree, expected] : cases) {
    Behavior& agent = Agent(tree);
    // Each round adds at least the result's letter, so the loop ends even if the tree goes wrong;
    // a trace that is too long then fails the comparison.
    while (visits.size() < expected.size()) {
      if (!visits.empty()) visits += ' ';
      const char result = "nfsr"[static_cast<int>(agent.behaviorGraph->Execute(agent))];
      visits += result;
    }
    EXPECT_EQ(visits, expected) << tree;
  }
}

TEST_F(GraphTest, ARandomOrderHoldsWhileRunningAndChangesAfterwards) {
  Agent(Composite("RandomSelector", Leaves({"r", "r", "r", "r"})));
  Step(20);
  // A new draw at each tick would soon bring in another of the four letters.
  EXPECT_EQ(visits, std::string(20, visits[0]));

  Agent(Composite("RandomSequence", Leaves({"s", "s", "s"})));
  std::set<std::string> orders;
  // Three leaves have 3 * 2 * 1 = 6 orders. If they are equally likely, 100 ticks miss one of them
  // less than once in ten million runs.
  for (int tick = 0; tick < 100; ++tick) {
    Step();
    orders.insert(std::exchange(visits, ""));
  }
  EXPECT_EQ(orders, (std::set<std::string>{"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"}));
}

TEST_F(GraphTest, AnAgentTicksAndRepeatsAsItIsSetUp) {
  const std::pair<const char*, size_t> cases[] = {{R"("onComplete": "Stop")", 1},
                                                  {R"("onComplete": "RepeatWhileSuccess")", 3},
                                                  {R"("update": "SetFrequency", "frequency": 4)", 4},
                                                  {R"("update": "SetFrequency", "frequency": 0)", 0},
                                                  {R"("onComplete": "RepeatForever")", 60}};
  // With the game's time standing still the ticks must come all the same, those set by a frequency
  // included.
  Time::SetScale(0);
  for (const auto& [fields, ticks] : cases) {
    Agent(Leaves({"ssf"}), fmt::format(", {}", fields));
    // The script "ssf" tells the modes apart: Stop ends after the first success,
    // RepeatWhileSuccess after the failure at the third tick, and RepeatForever goes on for all
    // 60.
    Step(60);
    EXPECT_EQ(visits.size(), ticks) << fields;
  }
}

TEST_F(GraphTest, ATaskRunsACopyOfItsListWhileItsConditionsAllow) {
  // The running copy of a task's list is a component in the scene, so counting the lists shows
  // whether one was left behind.
  const auto copies = [] { return FindComponents<IActionsList>().size(); };
  const std::pair<std::string, const char*> cases[] = {
      {Task(), "begun "},
      {Task(R"(, "mode": "AllowToComplete")"), "begun Agent "},
  };
  for (const auto& [tree, log] : cases) {
    Agent(tree);
    // HookPlayer makes "Switch" the player that the task's condition looks for; destroying it
    // later makes the condition fail.
    Find("Switch").AddComponent(TypeInfo::Find("HookPlayer"));
    // One run takes a second, so after 1.5 the first has ended and the second is half done.
    StepSeconds(1.5f);
    EXPECT_EQ(TakeLog(), "begun Agent begun ");
    EXPECT_EQ(copies(), 1u);

    StepSeconds(1);
    TakeLog();
    Destroy(Find("Switch"));
    StepSeconds(1.5f);
    // The third run's "begun" went with the log thrown away above, so it is put back here. In the
    // default mode that run is cut short before it logs "Agent"; with AllowToComplete it gets
    // there.
    EXPECT_EQ("begun " + TakeLog(), log) << tree;
    EXPECT_EQ(copies(), 0u);
  }

  Agent(Task());
  Find("Switch").AddComponent(TypeInfo::Find("HookPlayer"));
  // An agent that goes while its condition still holds must take the copy with it.
  Destroy(Find("Agent"));
  Step(3);
  EXPECT_EQ(copies(), 0u);
}

// A composite keeps its children as pointers between ticks; it must follow every change to them.
TEST_F(GraphTest, ACompositeFollowsItsOutputsAsTheyChange) {
  const auto selector = [](char name, const char* script) {
    return Composite("Selector", fmt::format(R"({{"$type": "Scripted", "name": "{}", "script": "{}"}})", name, script));
  };
  Behavior& agent = Agent(
      Composite("Sequence", fmt::format("{}, {}, {}", selector('A', "s"), selector('B', "s"), selector('C', "f"))));
  // The root is nodes[0], so the sequence, its only child, is nodes[1].
  const Handle<Node> sequence = agent.behaviorGraph->nodes[1];
  const std::vector<Handle<Node>> selectors = sequence->Outputs();
  Step(2);
  // C fails, which ends the sequence and aborts C itself; A and B, which had succeeded, are left
  // alone.
  EXPECT_EQ(visits, "ABC!CABC!C");

  // As a scene call or a copy sets it.
  visits.clear();
  const FieldInfo& outputs = *sequence->Type().Described().FindField("outputs");
  outputs.Edit(static_cast<Object*>(sequence.Get()), [&](void* value) {
    *static_cast<std::vector<Handle<Node>>*>(value) = {selectors[2], selectors[0]};
  });
  Step();
  // C now comes first and fails, so A is not reached.
  EXPECT_EQ(visits, "C!C");

  visits.clear();
  sequence->SetOutputs({selectors[1], selectors[0]});
  Step();
  EXPECT_EQ(visits, "BA");

  // A destroyed child is found as before: the tick stops there with an error.
  Destroy(selectors[0]);
  // This step lets the destruction take effect; the next tick is the one that is read.
  Step();
  visits.clear();
  Step();
  EXPECT_EQ(visits, "B");
  EXPECT_EQ(TakeProblems().size(), 1u);
}

// The walk keeps a pointer to each task's list and the list to its conditions; they must follow every change too.
TEST_F(GraphTest, ATaskFollowsItsConditionsAsTheyChange) {
  LoadScene(R"({"name": "Agent", "components": [{"$type": "Behavior", "behaviorGraph": {"root": {"outputs": [
      {"$type": "NodeComposite", "composite": "Sequence", "outputs": [
        {"$type": "NodeTask", "conditions": [{"$type": "ConditionSimple", "satisfied": true}]},
        {"$type": "Scripted", "name": "B", "script": "s"}]}]}}}]},
    {"name": "Fails", "components": [{"$type": "IConditionsList", "conditions": [
      {"$type": "ConditionSimple", "satisfied": false}]}]},
    {"name": "Passes", "components": [{"$type": "ConditionSimple"}]})");
  // Nodes are numbered from the root down: root, sequence, task, then B.
  const Handle<Node> task = Find<Behavior>("Agent").behaviorGraph->nodes[2];
  IConditionsList& fails = Find<IConditionsList>("Fails");
  const Handle<ICondition> failing = fails.Conditions()[0];
  const Handle<ICondition> passes = &Find<ICondition>("Passes");
  // B comes after the task in the sequence, so "B" means that the task's conditions let it pass,
  // and an empty string that they did not.
  const auto tick = [&] {
    visits.clear();
    Step();
    return visits;
  };
  // Writes the field through its description, past the setters. The cast trusts the type of the
  // value, so it must be exactly the field's own; hence the vector is spelled out in the call
  // below.
  const auto edit = [](Object& object, std::string_view field, const auto& value) {
    object.Type().Described().FindField(field)->Edit(
        &object, [&](void* stored) { *static_cast<std::decay_t<decltype(value)>*>(stored) = value; });
  };
  EXPECT_EQ(tick(), "B");

  // The task's own condition is satisfied, so only the list can stop it here. Clearing the flag
  // leaves the list out, and setting it again brings it back.
  task->SetPrefabConditionsList(&fails);
  EXPECT_EQ(tick(), "");
  edit(*task, "useConditionsList", false);
  EXPECT_EQ(tick(), "B");
  edit(*task, "useConditionsList", true);
  EXPECT_EQ(tick(), "");

  // The list's own conditions, as a scene call and by code.
  edit(fails, "conditions", std::vector<Handle<ICondition>>{passes});
  EXPECT_EQ(tick(), "B");
  fails.SetConditions({passes, failing});
  EXPECT_EQ(tick(), "");
  // An empty handle among the conditions is passed over and does not count as a failure.
  fails.SetConditions({passes, Handle<ICondition>(), passes});
  EXPECT_EQ(tick(), "B");

  // A list or a condition that is destroyed.
  const Handle<IConditionsList> other = Find("Passes").AddComponent<IConditionsList>();
  other->SetConditions({passes});
  edit(*task, "prefabConditionsList", other);
  EXPECT_EQ(tick(), "B");
  // Unlike a destroyed child, a destroyed condition or list is simply left out: the task passes
  // and no problem is logged.
  Destroy(passes);
  Step();
  EXPECT_EQ(tick(), "B");
  Destroy(other);
  Step();
  EXPECT_EQ(tick(), "B");
  EXPECT_TRUE(TakeProblems().empty());
}

// An agent's records cover the slots of its graphs wherever a sub-graph's lie. Here the sub-graph, loaded first, is
// reached only at the second tick, while a task that began at the first runs on: it must not begin again.
TEST_F(GraphTest, ASubGraphReachedLaterKeepsTheRecordsOfTheRest) {
  WriteFile("Inner.json", R"({"$type": "BehaviorGraph", "root": {"outputs": [
    {"$type": "Scripted", "name": "B", "script": "r"}]}})");
  Agent(
      Composite("Parallel", Task() + ", " + Composite("Sequence", R"({"$type": "Scripted", "name": "A", "script": "fs"},
    {"$type": "NodeBehaviorGraph", "behaviorGraph": "Inner"})")));
  Find("Switch").AddComponent(TypeInfo::Find("HookPlayer"));
  StepSeconds(0.5f);
  // At the first tick A fails and is aborted, "A!A"; at the second it succeeds and B in the
  // sub-graph runs, "AB"; the third repeats that, since the sequence starts from A again.
  EXPECT_EQ(visits.substr(0, 7), "A!AABAB");
  // Half a second is less than the task's one, so a second "begun" could only come from its record
  // being lost.
  EXPECT_EQ(TakeLog(), "begun ");
  EXPECT_EQ(FindComponents<IActionsList>().size(), 1u);
}

// A task in a composite's loop takes its guards without the test where there is room: near the limit, the guard that
// is refused, and what it refuses, must be those of a node taken the usual way.
TEST_F(GraphTest, ATaskNearTheDepthLimitIsRefusedWhereItsGuardsAre) {
  std::string seen;
  for (int composites = 194; composites <= 200; ++composites) {
    Behavior& agent =
        Agent(R"({"$type": "NodeTask", "actions": [{"$type": "ActionDebugMessage", "message": "begun"}]})",
              R"(, "onComplete": "Stop")");
    const Handle<NodeRoot> root = agent.behaviorGraph->root;
    Handle<Node> below = root->Outputs()[0];
    // Wraps the task from the inside out: each new composite takes the chain so far as its only
    // child, and the root gets the outermost.
    for (int i = 0; i < composites; ++i) {
      Node& composite = static_cast<Node&>(CreateAsset(TypeInfo::Find("NodeComposite")));
      composite.SetOutputs({below});
      below = &composite;
    }
    root->SetOutputs({below});
    Step(3);
    const std::vector<std::string> problems = TakeProblems();
    const std::string log = TakeLog();
    // Each entry has the number of composites, "begun" if the task's action ran, and which guard
    // spoke: "copies" for the one on copied lists, "graphs" for any other problem.
    seen += fmt::format("{}:{}{} ", composites, log.find("begun") != log.npos ? "begun" : "",
                        problems.empty()                                  ? ""
                        : problems[0].find("copies") != std::string::npos ? "copies"
                                                                          : "graphs");
  }
  // The root, the composites and the task: with 197 composites the task is at 199, and the copy of its list at 200.
  EXPECT_EQ(seen, "194:begun 195:begun 196:begun 197:begun 198:copies 199:graphs 200:graphs ");
}

TEST_F(GraphTest, AGraphTooDeepIsToldOnceWhateverTicksItAndHowOften) {
  WriteFile("Inner.json", R"({"$type": "BehaviorGraph", "root": {"outputs": [
      {"$type": "NodeBehaviorGraph", "behaviorGraph": "Inner"}]}})");
  LoadScene(R"({"name": "First", "components": [{"$type": "Behavior", "behaviorGraph": "Inner"}]},
               {"name": "Second", "components": [{"$type": "Behavior", "behaviorGraph": "Inner"}]})");
  // Both agents tick the endless graph over and over, yet a single line is expected, naming the
  // first of them.
  Step(60);
  EXPECT_TRUE(Find<Behavior>("Second").IsExecuting());
  const std::vector<std::string> lines = TakeProblems();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(R"(the behaviour graph "Inner" of "First" nests deeper than the depth limit of 200)"),
            std::string::npos)
      << lines[0];
}

TEST_F(GraphTest, AGraphThatContainsItselfFailsAtTheDepthLimit) {
  WriteFile("Inner.json", R"({"$type": "BehaviorGraph", "blackboard": {"list": [{"name": "alert", "type": "Bool"}]},
    "root": {"outputs": [{"$type": "NodeComposite", "outputs": [
      {"$type": "NodeBehaviorGraph", "behaviorGraph": "Inner"}, {"$type": "NodeBehaviorGraph", "behaviorGraph": "Inner"}]}]}})");
  Behavior& agent = Agent(R"({"$type": "NodeBehaviorGraph", "behaviorGraph": "Inner"})", R"(, "onComplete": "Stop")");
  // Each level has two ways down. If a refusal at the limit let the walk try the other one, the
  // work would double with every level, and the test would not end in any useful time.
  Step(2);
  EXPECT_EQ(TakeProblems().size(), 1u);
  EXPECT_FALSE(agent.IsExecuting());
  // Aborting walks the same endless nesting, so it has to come to an end as well.
  agent.behaviorGraph->Abort(agent);

  // The item belongs to the sub-graph, but is found from the agent's own graph, and once only
  // however often "Inner" turns up inside itself.
  EXPECT_EQ(agent.behaviorGraph->GetBlackboardItems().size(), 1u);
  EXPECT_EQ(agent.Get("alert")->type, DataType::Bool);
  const Handle<BehaviorGraph> inner = Resources::Load<BehaviorGraph>("Inner");
  // The root, the composite and the two graph nodes; what lies inside those is not added to the
  // list.
  ASSERT_EQ(inner->nodes.size(), 4u);
  EXPECT_EQ(inner->nodes[3]->input, inner->nodes[1]);
  EXPECT_EQ(inner->nodes[3]->graph, inner);
}

}  // namespace
}  // namespace quorvel
