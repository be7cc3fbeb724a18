/*
 * Checks single variables, the database's globals, the locals on objects and the lists against
 * their saved form, their events and their edge cases. A test that uses globals writes the
 * database with DefineGlobals before LoadScene, then reads and writes through VariablesManager or
 * straight on the component. Listeners append what they hear to a string, so one comparison at the
 * end proves both which events came and that no others did.
 */
#include "core/variables/variables_test.h"

#include <gmock/gmock.h>

#include "core/variables/global_variables_manager.h"
#include "engine/content/record.h"
#include "engine/ui/input_field.h"

namespace quorvel {
namespace {

using Stores = VariablesTest;
using Position = ListVariables::Position;

TEST_F(Stores, AVariableConvertsNumbersAndRefusesOtherKinds) {
  // The text "3.5" is parsed into the number 3.5, since the type given here decides what is
  // stored, not the kind of the value.
  Variable variable("v", DataType::Number, "3.5");
  EXPECT_EQ(variable.Get(), 3.5f);
  EXPECT_TRUE(variable.Update({}));
  EXPECT_EQ(variable.Get(), 0);
  // True is stored as 1, and that 1 is what the last check of this test looks for after the
  // refused writes.
  EXPECT_TRUE(variable.Update(true));

  // A refused write returns false and leaves the stored number alone, whether the text is no
  // number, the value is a vector or Set asks for another type.
  EXPECT_FALSE(variable.Update("many"));
  EXPECT_FALSE(variable.Update(kUp));
  EXPECT_FALSE(variable.Set(DataType::Bool, {}));
  EXPECT_FALSE(variable.Set(DataType::String, 2));
  ExpectProblem("variable \"v\" cannot hold");

  // Putting the type back makes Get read the number slot, whatever type the refused Set calls left
  // behind.
  variable.type = DataType::Number;
  EXPECT_EQ(variable.Get(), 1);
}

TEST_F(Stores, AVariableIsSavedWithEverySlot) {
  // The whole text is compared, so renaming, reordering or dropping a slot breaks this test as it
  // would break existing saves. Slots the type does not use are written with their defaults: white
  // for the color, zeros for the vectors, null for texts and objects.
  EXPECT_EQ(ToRecordText(Variable("v", DataType::Number, 0.1f)),
            R"({"name":"v","save":true,"type":2,"tags":0,"varStr":{"value":null},"varNum":{"value":0.1},)"
            R"("varBol":{"value":false},"varCol":{"value":{"r":1,"g":1,"b":1,"a":1}},"varVc2":{"value":{"x":0,"y":0}},)"
            R"("varVc3":{"value":{"x":0,"y":0,"z":0}},"varTxt":{"value":null},"varSpr":{"value":null},)"
            R"("varObj":{"value":null}})");
}

TEST_F(Stores, ATextWithoutAValueHasNoneUntilGivenOne) {
  // "note" has a type but no value, so it starts with none; "blank" starts with an empty text. The
  // two must stay distinct in the log and in the save.
  DefineGlobals(R"({"name": "note", "type": "String"}, {"name": "blank", "value": ""})");
  LoadScene(R"({"template": "UI/Screen", "children": [
    {"name": "Field", "components": [{"$type": "InputFieldVariable", "variable": {"global": "note"}}]},
    {"name": "Debug", "components": [{"$type": "Actions", "actionsList": [
      {"$type": "ActionVariableDebug", "variable": {"global": "note"}},
      {"$type": "ActionVariableDebug", "variable": {"global": "blank"}}]}]}]})");
  Step();
  // Text set on the bound field from code does not reach the global: the debug action below still
  // prints null for "note".
  Find<InputField>("Field").SetText("typed");
  Find<Actions>("Debug").Execute();
  EXPECT_THAT(infoLines, testing::ElementsAre("note: null", "blank: "));
  EXPECT_THAT(
      ToRecordText(GlobalVariablesManager::Instance()->GetSaveData()),
      testing::StartsWith(R"({"variables":[{"name":"note","save":true,"type":1,"tags":0,"varStr":{"value":null},)"));

  // A load gives back "" and none as they were saved, whichever the variable holds; saves from before texts could be
  // none hold "", which is what their texts read as then.
  const auto load = [](std::string_view name, std::string_view value) {
    // The record holds only a name, a type and the text slot, so it also shows that a load copes
    // with the other fields left out.
    GlobalVariablesManager::Instance()->OnLoad(FromRecordText<VariablesContainer>(
        fmt::format(R"({{"variables":[{{"name":"{}","type":1,"varStr":{{"value":{}}}}}]}})", name, value)));
  };
  // Both variables are loaded with the opposite of what they started with, none becoming "" and ""
  // becoming none, so neither check can pass on the starting value.
  load("note", R"("")");
  EXPECT_EQ(Global("note"), "");
  load("blank", "null");
  EXPECT_FALSE(Global("blank").HasValue());
  load("note", R"("kept")");
  EXPECT_EQ(Global("note"), "kept");
}

TEST_F(Stores, ACopyOfAVariableHasNoTagsButAGlobalKeepsItsAssets) {
  Variable tagged("v", DataType::Number, 1);
  tagged.tags = 6;
  EXPECT_EQ(Variable(tagged).tags, 0);
  // Declared first and assigned afterwards on purpose: writing it as one initialization would call
  // the copy constructor, which drops the tags, instead of the assignment, which keeps them.
  Variable assigned;
  assigned = tagged;
  EXPECT_EQ(assigned.tags, 6);

  constexpr std::string_view kTagged = R"([{"name": "v", "value": 1, "tags": 6}])";
  // DefineGlobals adds its own brackets, so the outer pair is cut off here; the scene below needs
  // the same list with its brackets.
  DefineGlobals(kTagged.substr(1, kTagged.size() - 2));
  LoadScene(fmt::format(R"({{"name": "A", "components": [{{"$type": "LocalVariables", "references": {0}}}]}},
                           {{"name": "L", "components": [{{"$type": "ListVariables", "type": "Number", "references": {0}}}]}})",
                        kTagged));
  Step();
  const auto tags = [](const VariablesContainer& record) { return record.variables.at(0).tags; };
  EXPECT_EQ(tags(GlobalVariablesManager::Instance()->GetSaveData()), 6);
  EXPECT_EQ(tags(Find<LocalVariables>("A").GetSaveData()), 0);
  EXPECT_EQ(tags(Find<ListVariables>("L").GetSaveData()), 0);
}

TEST_F(Stores, GlobalsTellTheirListenersAndResetSilently) {
  // Covers an entry wrapped in "variable", a second entry with a name already taken and a null
  // entry. The first "keys" wins with 2, and the null is skipped.
  DefineGlobals(R"({"variable": {"name": "keys", "type": "Number", "value": 2}}, {"name": "keys", "value": 9}, null)");
  LoadScene(R"({"name": "A", "components": [{"$type": "LocalVariables", "references": [{"name": "x", "value": 1}]}]})");
  std::string heard;
  for (const char* name : {"keys", "unknown"}) {
    VariablesManager::Events().Global(name).Listen([&](std::string_view changed) { heard += changed; });
  }

  EXPECT_EQ(Global("keys"), 2);
  VariablesManager::SetGlobal("keys", 5);
  // Writing a name the database does not define creates nothing and raises no event, which the
  // listener on "unknown" would have heard.
  VariablesManager::SetGlobal("unknown", 5);
  VariablesManager::SetLocal(Find("A"), "x", 5);
  EXPECT_EQ(Global("keys"), 5);
  EXPECT_FALSE(Global("unknown").HasValue());

  // Reset brings globals and locals back to their declared values, 5 to 2 and 5 to 1. Since "keys"
  // was heard just once, for the write of 5, the reset itself raised nothing.
  VariablesManager::Reset();
  EXPECT_EQ(Global("keys"), 2);
  EXPECT_EQ(VariablesManager::GetLocal(Find("A"), "x"), 1);
  EXPECT_EQ(heard, "keys");
}

TEST_F(Stores, LocalsAreFoundOnChildrenAndAlongPaths) {
  LoadScene(R"(
    {"name": "A", "components": [{"$type": "LocalVariables", "references": [
        {"name": "target", "type": "GameObject", "value": "#b"}, {"name": "age", "value": 7}]}],
     "children": [{"name": "Child", "components": [
        {"$type": "LocalVariables", "references": [{"name": "mood", "value": "calm"}]}]}]},
    {"name": "B", "id": "b", "components": [
        {"$type": "LocalVariables", "references": [{"name": "health", "value": 40}]}]})");
  GameObject& a = Find("A");
  // The part before the slash names a variable that holds an object, and the rest is looked up
  // there: "target" leads to B, whose "health" is 40.
  EXPECT_EQ(VariablesManager::GetLocal(a, "target/health"), 40);
  // "age" holds a number, so there is no object to go on to, and the rest of the path is ignored.
  EXPECT_EQ(VariablesManager::GetLocal(a, "age/health"), 7);
  // B has no "age", and the lookup does not fall back to the one on A.
  EXPECT_FALSE(VariablesManager::GetLocal(a, "target/age").HasValue());
  EXPECT_FALSE(VariablesManager::GetLocal(a, "mood").HasValue());

  std::string heard;
  VariablesManager::Events().Local(a, "mood").Listen([&] { heard += "A"; });
  VariablesManager::Events().Local(Find("Child"), "mood").Listen([&] { heard += "Child"; });
  // The last argument extends the search to children, so the value lands on Child. The event is
  // still raised for A, the object that was asked, and a listener on Child hears nothing.
  VariablesManager::SetLocal(a, "mood", "cross", true);
  EXPECT_EQ(VariablesManager::GetLocal(Find("Child"), "mood"), "cross");
  EXPECT_EQ(heard, "A");

  // Once its object is gone, the variable reads as having no value rather than giving back a dead
  // object.
  Destroy(Find("B"));
  Step();
  EXPECT_FALSE(VariablesManager::GetLocal(a, "target").HasValue());
}

TEST_F(Stores, OnlyReadingMovesAListsIterator) {
  LoadScene(R"({"name": "L", "components": [{"$type": "ListVariables", "type": "Number"}]})");
  ListVariables& list = Find<ListVariables>("L");
  EXPECT_FALSE(list.Get(Position::Next));
  EXPECT_EQ(list.iterator, 0);
  // Stepping back from 0 wraps to the count minus one, which is -1 in an empty list.
  EXPECT_FALSE(list.Get(Position::Previous));
  EXPECT_EQ(list.iterator, -1);

  // Back to a valid index, since the pushes below leave the iterator where it is and the reads
  // count from 0.
  list.iterator = 0;
  for (const int number : {10, 11, 12}) list.Push(number);
  // From index 0, Next gives 11 and 12 and then wraps to 10; Previous wraps the other way to 12.
  // The reads end with the iterator on index 2, where the pushes below start from.
  const std::pair<Position, int> reads[] = {{Position::Next, 11},     {Position::Next, 12},  {Position::Next, 10},
                                            {Position::Previous, 12}, {Position::First, 10}, {Position::Last, 12},
                                            {Position::Current, 12}};
  for (const auto& [position, expected] : reads) EXPECT_EQ(list.Get(position)->Get(), expected);
  EXPECT_FALSE(list.Get(Position::Index, 3));

  std::string heard;
  auto& events = VariablesManager::Events().List(Find("L"));
  events.onListAny.Listen([&](int index, const AnyValue& before, const AnyValue& after) {
    heard += fmt::format("{}:{}>{} ", index, before.ToString(), after.ToString());
  });
  // With the iterator on 2, 5 goes in before 12, giving 10 11 5 12. Index 99 is cut to the end, so
  // 6 gets index 4. Previous is then index 1 and removes 11. Index 9 does not exist, so nothing is
  // removed or raised.
  list.Push(5, Position::Current);
  list.Push(6, 99);
  list.Remove(Position::Previous);
  list.Remove(9);
  list.Push(kUp);
  ExpectProblem("The Number list \"L\" cannot hold (0, 1, 0)");
  EXPECT_EQ(Contents(list), "10 5 12 6 ");
  // Elements that merely shift because of an insertion or a removal raise no event of their own.
  EXPECT_EQ(heard, "2:null>5 4:null>6 1:11>null ");
  EXPECT_EQ(list.iterator, 2);
}

}  // namespace
}  // namespace quorvel
