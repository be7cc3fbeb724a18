/*
 * Simulated clicks, drags, wheel turns and keys drive the controls, and the tests check what these
 * report and where their parts end up. Toggles and the slider have their events gathered in a list
 * that is compared whole, so a superfluous event fails just like a missing one.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_test.h"

namespace quorvel {
namespace {

using UiControlsTest = UiTest;

TEST_F(UiControlsTest, OneToggleOfAGroupIsOn) {
  constexpr std::string_view kGrouped = R"({ "$type": "Toggle", "group": "#group" })";
  Show(Themed("Toggle", "A", {0, 100}, kGrouped) + "," + Themed("Tab", "B", {}, kGrouped),
       R"({ "name": "Group", "id": "group", "components": [{ "$type": "ToggleGroup" }] })");
  std::vector<bool> heard;
  Find<Toggle>("A").onValueChanged.Listen([&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(Find<ToggleGroup>("Group").AnyTogglesOn());
  // The first click turns A on, the second is refused because the group must keep one on, and the
  // click on B turns A off: two events for A.
  for (const char* name : {"A", "A", "B"}) Click(CenterOf(name));
  EXPECT_EQ(heard, (std::vector{true, false}));
  EXPECT_FALSE(Find("A/Box/Mark").ActiveSelf());
  EXPECT_TRUE(Find("B/Mark").ActiveSelf());

  Find<ToggleGroup>("Group").allowSwitchOff = true;
  Click(CenterOf("B"));
  EXPECT_FALSE(Find<ToggleGroup>("Group").AnyTogglesOn());
}

TEST_F(UiControlsTest, ASliderFollowsPointerAndKeysAndTellsOnlyOfChanges) {
  Show(Themed("Slider", "Volume", {}, R"({ "$type": "Slider", "maxValue": 10, "wholeNumbers": true })"));
  std::vector<float> heard;
  Find<Slider>("Volume").onValueChanged.Listen([&](float value) { heard.push_back(value); });
  // The press in the middle gives 5 and the drag to the far right 10. The arrow then takes off 1,
  // and 9.2 rounds to the 9 already there, so it is not reported.
  Drag(CenterOf("Volume"), {1270, 10});
  Press(KeyCode::LeftArrow);
  Find<Slider>("Volume").SetValue(9.2f);
  EXPECT_EQ(heard, (std::vector<float>{5, 10, 9}));
  EXPECT_NEAR(CenterOf("Handle").x, RectOf("Track").x + 0.9f * RectOf("Track").width, 0.01f);
}

TEST_F(UiControlsTest, AnInputFieldEditsByCharacterAndMasksAPassword) {
  Show(Themed("InputField", "Field", {},
              R"({ "$type": "InputField", "contentType": "Password", "characterLimit": 5 })"));
  InputField& field = Find<InputField>("Field");
  std::string submitted;
  field.onSubmit.Listen([&](const std::string& text) { submitted = text; });
  const auto type = [&](const std::string& text) {
    InputQueue::Type(text);
    Step();
  };
  type("unheard");
  Click(CenterOf("Field"));
  // The tab is dropped, leaving "Zoëé". Left and Backspace remove the ë, "123" fits up to the
  // limit of five as "Zo12é", and Home and Delete take the Z. Counting bytes instead of characters
  // would go wrong at the accented letters.
  type("Zoë\té");
  Press(KeyCode::LeftArrow);
  Press(KeyCode::Backspace);
  type("123");
  Press(KeyCode::Home);
  Press(KeyCode::Delete);
  Press(KeyCode::Return);
  EXPECT_EQ(submitted, "o12é");
  EXPECT_EQ(field.textComponent->text, "••••");
  EXPECT_FALSE(field.placeholder->Enabled());

  field.characterLimit = 0;
  // The text is far wider than the field, so it has to slide for the caret to stay visible.
  field.SetText(std::string(200, 'x'));
  Step();
  EXPECT_TRUE(RectOf("View").Contains(CenterOf("Caret")));
}

TEST_F(UiControlsTest, AScrollViewSlidesClipsAndKeepsTheSelectionInView) {
  std::string rows;
  for (int i = 0; i < 10; ++i) rows += (i ? "," : "") + Themed("Button", fmt::format("Row{}", i), {});
  Show(R"({ "name": "View", "template": "UI/ScrollView",
            "components": [{ "$type": "RectTransform", "anchor": "Center", "size": [320, 200] }],
            "children": [{ "name": "Rows", "template": "UI/List", "children": [)" +
       rows + "] }] }");
  int clicks = 0;
  for (const Handle<Button>& row : FindComponents<Button>()) row->onClick.Listen([&] { ++clicks; });
  // A reference, so that later checks read the current offset; the Rows object must outlive it,
  // and only its children are destroyed.
  const float& scrolled = Find<RectTransform>("Rows").offset.y;

  // Row4 is clipped away below the view, and the drag on Row1 scrolls, so neither counts as a
  // click.
  Click(CenterOf("Row4"));
  Drag(CenterOf("Row1"), CenterOf("Row1") + Vector2(0, 30));
  EXPECT_EQ(clicks, 0);
  StepSeconds(3);
  EXPECT_GT(scrolled, 40) << "a fling goes on";

  InputQueue::TurnWheel(-100);
  Step();
  EXPECT_EQ(RectOf("Rows").y, RectOf("View").y);
  Click(CenterOf("Row9"));
  EXPECT_EQ(clicks, 1);
  // Six steps up from Row9 select Row3, which had scrolled out at the top and must be brought
  // back.
  for (int i = 0; i < 6; ++i) Press(KeyCode::UpArrow);
  EXPECT_TRUE(Find<Button>("Row3").IsSelected());
  EXPECT_TRUE(RectOf("View").Contains(RectOf("Row3").Max()));

  // The one row left is shorter than the view, so the offset must return to 0.
  for (int i = 1; i < 10; ++i) Destroy(Find(fmt::format("Row{}", i)));
  Step(2);
  EXPECT_EQ(scrolled, 0);
}

}  // namespace
}  // namespace quorvel
