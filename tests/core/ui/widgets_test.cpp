/*
 * Loads small screens whose widgets are bound to global variables, save profiles or action lists,
 * changes one side and reads the other. Changes go both ways: a control writes its variable, and a
 * changed variable shows in the controls and labels bound to it. The checks after a change step no
 * frame, so the updates have to arrive through notifications and not by polling. The starting
 * values of the globals come from the fixture.
 */
#include "core/save/save_load_manager.h"
#include "core/scripted_test.h"
#include "engine/base/date_time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace quorvel {
namespace {

using WidgetsTest = ScriptedTest;

TEST_F(WidgetsTest, ControlsAndVariablesFollowEachOther) {
  LoadScene(R"({"template": "UI/Screen", "children": [
    {"name": "Label", "components": [{"$type": "TextVariable", "variable": {"global": "count"}}]},
    {"name": "Slider", "components": [{"$type": "SliderVariable", "maxValue": 9, "variable": {"global": "count"}}]},
    {"name": "Axis", "components": [{"$type": "SliderVectorVariable", "maxValue": 9, "component": "Y",
                                     "variable": {"global": "point"}}]},
    {"name": "Toggle", "components": [{"$type": "ToggleVariable", "variable": {"global": "flag"}}]},
    {"name": "Field", "components": [{"$type": "InputFieldVariable", "variable": {"global": "word"}}]}]})");
  Step();
  // The slider shows the y of the point, and moving it to 5 below changes that part alone, giving
  // (1, 5, 3).
  EXPECT_EQ(Find<Slider>("Axis").value, 2);
  EXPECT_TRUE(Find<Toggle>("Toggle").isOn);
  EXPECT_EQ(Find<InputField>("Field").text, "old");

  Find<Slider>("Slider").SetValue(2.5f);
  Find<Slider>("Axis").SetValue(5);
  Find<Toggle>("Toggle").SetIsOn(false);
  Find<InputField>("Field").SetText("new");
  EXPECT_EQ(Find<Text>("Label").text, "Variable: 2.5");
  EXPECT_EQ(Global<Vector3>("point"), Vector3(1, 5, 3));
  EXPECT_FALSE(Global<bool>("flag"));
  EXPECT_EQ(Global<std::string>("word"), "new");

  Find("Label").SetActive(false);
  // The label is inactive and misses this change, so it has to read the variable afresh when it is
  // enabled again. The slider is active and follows at once; its maximum of 9 leaves room for 7.
  VariablesManager::SetGlobal("count", 7);
  Find("Label").SetActive(true);
  EXPECT_EQ(Find<Slider>("Slider").value, 7);
  EXPECT_EQ(Find<Text>("Label").text, "Variable: 7");
}

TEST_F(WidgetsTest, AVariablesLabelPutsTheValueForEachPlaceholderAndLeavesTheRest) {
  // Only the exact text {0} is a placeholder, and each occurrence is replaced. Doubled braces are
  // not an escape, and a format such as {0:00} stays as written.
  const std::pair<const char*, const char*> cases[] = {
      {"HP {0}/{1}", "HP 0/{1}"}, {"{ {0}", "{ 0"}, {"{0} {{x}} {0}", "0 {{x}} 0"}, {"{0:00}", "{0:00}"}};
  for (const auto& [format, shown] : cases) {
    LoadScene(fmt::format(R"({{"template": "UI/Screen", "children": [{{"name": "Label",
        "components": [{{"$type": "TextVariable", "format": "{}", "variable": {{"global": "count"}}}}]}}]}})",
                          format));
    EXPECT_EQ(Find<Text>("Label").text, shown);
  }
}

TEST_F(WidgetsTest, AProfileDisplayFollowsOnlyItsOwnSaves) {
  LoadScene(R"({"template": "UI/Screen", "components": [
    {"$type": "GameProfileUI", "profile": 7, "textProfile": "#number", "textDate": "#date"}], "children": [
    {"name": "Number", "id": "number", "components": [{"$type": "Text"}]},
    {"name": "Date", "id": "date", "components": [{"$type": "Text", "text": "Empty"}]},
    {"name": "Time", "components": [{"$type": "Text"}, {"$type": "GameProfileUI", "profile": 7,
                                    "textDate": "#time", "formatDate": "%d HH:mm:ss.fff"}], "id": "time"}]})");
  Step();
  // Fixes the clock before saving, as the labels show the moment of the save.
  DateTime::SetNow({2031, 3, 9, 17, 5, 0});
  SaveLoadManager::Instance()->Save(3);
  EXPECT_EQ(Find<Text>("Number").text, "07");
  // Profile 7 has no save yet, so its date keeps the text from the scene even though profile 3 was
  // saved.
  EXPECT_EQ(Find<Text>("Date").text, "Empty");
  SaveLoadManager::Instance()->Save(7);
  // The default format puts the day first and pads it, so 9 March becomes 09/03; "%d" in the other
  // label gives a bare 9.
  EXPECT_EQ(Find<Text>("Date").text, "09/03/2031 17:05");
  EXPECT_EQ(Find<Text>("Time").text, "9 17:05:00.000");
}

TEST_F(WidgetsTest, AnActionButtonPassesItselfOnWhileItIsInteractable) {
  // The list inside the button carries the id that its own onClick refers to. ExecuteWithTarget
  // passes the button's object to the list, and ActionDebugName logs that object's name.
  LoadScene(fmt::format(R"({{"name": "Button", "components": [{{"$type": "ButtonActions",
    "actions": {{"$id": "run", "actionsList": [{}, {{"$type": "ActionDebugName"}}]}},
    "onClick": [{{"target": "#run", "call": "Actions.ExecuteWithTarget"}}]}}]}})",
                        kCountUp));
  const auto submit = [] {
    Find("Button").Notify<ISubmitHandler>([](ISubmitHandler& button) { button.OnSubmit({}); });
  };
  submit();
  Find<Selectable>("Button").interactable = false;
  // This second submit must do nothing, so the count over both stays at 1.
  submit();
  EXPECT_EQ(TakeCount(), 1);
  EXPECT_EQ(infoLines.back(), "Button");
}

}  // namespace
}  // namespace quorvel
