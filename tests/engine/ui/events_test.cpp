/*
 * Feeds mouse, touch, key and script input to the event system and checks who hears of it and in
 * what order. PointerLog adds a word for each event, and taking the log empties it, so an
 * expectation covers what came since the previous one. Buttons are checked by a running count of
 * clicks instead. The screens also cover on-screen controls, keyboard selection, and colliders and
 * canvases in the world.
 */
#include <gmock/gmock.h>

#include "engine/application/script.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "ui_test.h"

namespace quorvel {
namespace {

/// Writes down the events that reach it.
class PointerLog final : public Component,
                         public IPointerEnterHandler,
                         public IPointerExitHandler,
                         public IPointerClickHandler,
                         public IBeginDragHandler,
                         public IEndDragHandler,
                         public IDropHandler,
                         public IMouseListener {
public:
  std::string Take() { return std::exchange(log_, {}); }

  void OnPointerEnter(const PointerEventData&) override { log_ += "enter "; }
  void OnPointerExit(const PointerEventData&) override { log_ += "exit "; }
  void OnPointerClick(const PointerEventData& event) override {
    log_ += event.button == PointerButton::Left ? "click " : "right ";
  }
  // With this a long press on mobile arrives as a right click; the plain button in the long-press
  // test gets its ordinary click on release.
  bool TakesRightClick() const override { return true; }
  void OnBeginDrag(const PointerEventData&) override { log_ += "begin "; }
  void OnEndDrag(const PointerEventData&) override { log_ += "end "; }
  void OnDrop(const PointerEventData& event) override { log_ += "drop:" + event.pointerDrag->name + " "; }
  void OnMouseDown() override { log_ += "mouse-down "; }

private:
  std::string log_;
};
QUORVEL_REGISTER(PointerLog);

constexpr std::string_view kLogged = R"({ "$type": "PointerLog" })";

class UiEventsTest : public UiTest {
protected:
  static std::string LogOf(std::string_view name) { return Find<PointerLog>(name).Take(); }

  void CountClicks(std::string_view name) {
    Find<Button>(name).onClick.Listen([this] { ++clicks; });
  }

  // Not set back within a test, so expectations are totals over all the buttons being counted.
  int clicks = 0;
};

TEST_F(UiEventsTest, HoverClickDragAndDrop) {
  Show(Themed("Slot", "A", {-200, 0}, kLogged) + "," + Themed("Slot", "B", {200, 0}, kLogged));
  Click(CenterOf("A"));
  Press(KeyCode::Mouse1);
  EXPECT_EQ(LogOf("A"), "enter click right ");

  // The 3 is added to both axes, a move of about 4 pixels, which is still a click. With 20 it
  // becomes a drag, and the click is lost.
  Drag(CenterOf("A"), CenterOf("A") + 3.f);
  EXPECT_EQ(LogOf("A"), "click ");
  Drag(CenterOf("A"), CenterOf("A") + 20.f);
  EXPECT_EQ(LogOf("A"), "begin drop:A end ");
  Drag(CenterOf("A"), CenterOf("B"));
  // The pointer jumps to B in the drag, so A hears the exit before the begin; the drop goes to B,
  // the end to A.
  EXPECT_EQ(LogOf("A"), "exit begin end ");
  EXPECT_EQ(LogOf("B"), "enter drop:A ");
}

TEST_F(UiEventsTest, AButtonAnswersOnlyWhatReachesIt) {
  Show(R"({ "name": "Group", "components": [{ "$type": "CanvasGroup" }], "children": [)" + Themed("Button", "Go", {}) +
       R"(] }, { "name": "Cover", "template": "UI/Dimmer", "active": false })");
  CountClicks("Go");
  const Vector2 center = CenterOf("Go");
  // Turns one flag off for a single click and then on again. It returns the total, so a click that
  // gets through also spoils the later checks.
  const auto clicksWith = [&](bool& flag) {
    flag = false;
    Step();
    Click(center);
    flag = true;
    return clicks;
  };
  EXPECT_EQ(clicksWith(Find<Button>("Go").interactable), 0);
  EXPECT_EQ(clicksWith(Find<CanvasGroup>("Group").interactable), 0);
  EXPECT_EQ(clicksWith(Find<CanvasGroup>("Group").blocksRaycasts), 0);
  Step();
  // Pressed on the button but released elsewhere, which is no click.
  Drag(center, {5, 5});
  Find("Cover").SetActive(true);
  Click(center);
  EXPECT_EQ(clicks, 0);

  Find("Cover").SetActive(false);
  // The button's own event destroys the group it is in. The first click is still counted, and the
  // second finds nothing there.
  Find<Button>("Go").onClick.Listen([] { Destroy(Find("Group")); });
  Click(center);
  Click(center);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, ALongPressIsARightClickForThoseWhoTakeOne) {
  Input::SetPlatform(Platform::Mobile);
  Show(Themed("Slot", "Skill", {-300, 0}, kLogged) + "," + Themed("Button", "Go", {300, 0}));
  CountClicks("Go");
  SetFinger(0, TouchPhase::Began, CenterOf("Skill"));
  SetFinger(1, TouchPhase::Began, CenterOf("Go"));
  StepSeconds(1);
  // Skill had its right click during the hold, so lifting the finger adds no click, just the exit,
  // as a lifted finger points at nothing.
  SetFinger(0, TouchPhase::Ended, CenterOf("Skill"));
  SetFinger(1, TouchPhase::Ended, CenterOf("Go"));
  EXPECT_EQ(LogOf("Skill"), "enter right exit ");
  EXPECT_EQ(clicks, 1);

  SetFinger(0, TouchPhase::Began, CenterOf("Go"));
  // A cancelled touch ends without a click, though it never left the button.
  SetFinger(0, TouchPhase::Canceled, CenterOf("Go"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, AScriptClicksAndDragsByNameOnBothPlatforms) {
  struct Host final : ScriptHost {
    explicit Host(TestGame& game) : game(game) {}
    // Runs one frame of the test's game for the script and answers true so that it goes on.
    bool Step() override { return game.Step(), true; }
    TestGame& game;
  } host(*this);

  for (const Platform platform : {Platform::Desktop, Platform::Mobile}) {
    Input::SetPlatform(platform);
    // Two objects are called A: the button lies under the dimmer, the slot above it. The script
    // must choose the one that a pointer can reach.
    Show(Themed("Button", "A", {0, 200}) + R"(, { "template": "UI/Dimmer" },)" +
         Themed("Slot", "A", {-200, 0}, kLogged) + "," + Themed("Slot", "B", {200, 0}, kLogged));
    // The touch picks up B and is moved, relative to B, onto A on its left, so it is A that hears
    // the drop.
    Script("", R"(click "A"
                  click right "A"
                  touch 1 down "B"
                  wait 1
                  touch 1 move "B" -4.5 0.5
                  wait 1
                  touch 1 up
                  wait 1)")
        .Play(host);
    // The pattern pins the first click, the right click and the drop, and leaves room for enters
    // and exits between them.
    EXPECT_THAT(FindComponent<PointerLog>()->Take(), testing::ContainsRegex("^enter click [a-z ]*right .*drop:B"));
  }
}

TEST_F(UiEventsTest, OnScreenControlsWorkTogetherAndLetGoWhenHidden) {
  Input::SetPlatform(Platform::Mobile);
  Show(Themed("Slot", "Stick", {-300, 0}, R"({ "$type": "OnScreenStick" })") + "," +
       Themed("KeyButton", "Jump", {300, 0}, R"({ "$type": "OnScreenButton", "key": "Space" })"));
  SetFinger(0, TouchPhase::Began, CenterOf("Stick"));
  SetFinger(1, TouchPhase::Began, CenterOf("Jump"));
  // 200 is beyond the stick's reach, so the axis must stop at exactly 1.
  SetFinger(0, TouchPhase::Moved, CenterOf("Stick") + Vector2(0, 200));
  Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);

  // Both fingers are still down; without a release on hiding, the key and the axis would stay
  // stuck.
  Find("Screen").SetActive(false);
  Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
}

TEST_F(UiEventsTest, KeysMoveAmongTheControlsInSight) {
  Show(Themed("Button", "Top", {0, 100}, R"({ "$type": "Button", "autoSelect": true })") + "," +
       Themed("Button", "Locked", {}, R"({ "$type": "Button", "interactable": false })") + "," +
       Themed("Button", "Aside", {300, 20}) + "," + Themed("Button", "Bottom", {0, -100}) +
       R"(, { "name": "Dialog", "template": "UI/Dimmer", "active": false, "children": [)" +
       Themed("Button", "Yes", {0, -200}) + "] }");
  CountClicks("Bottom");
  const auto after = [&](KeyCode key) {
    Press(key);
    return EventSystem::Selected() ? EventSystem::Selected()->name : "";
  };
  // Locked lies between Top and Bottom but cannot be used, so the arrows and Tab pass over it.
  EXPECT_EQ(after(KeyCode::RightArrow), "Aside");
  EXPECT_EQ(after(KeyCode::Tab), "Bottom");
  EXPECT_EQ(after(KeyCode::UpArrow), "Top");
  EXPECT_EQ(after(KeyCode::DownArrow), "Bottom");
  EXPECT_TRUE(Find("Bottom/Focus").ActiveSelf());
  Press(KeyCode::Return);
  EXPECT_EQ(clicks, 1);

  Find("Dialog").SetActive(true);
  // The dialog now covers Bottom, which is still selected, so Return must not click it.
  Step();
  Press(KeyCode::Return);
  EXPECT_EQ(clicks, 1);
  // Yes is placed lower than Bottom, yet Up selects it, being the one control in reach; a further
  // Up has nowhere to go.
  EXPECT_EQ(after(KeyCode::UpArrow), "Yes");
  EXPECT_EQ(after(KeyCode::UpArrow), "Yes");
}

TEST_F(UiEventsTest, ThePointerReachesCollidersAndCanvasesInTheWorld) {
  Show(R"({ "name": "Cover", "template": "UI/Dimmer" })", R"(
    { "tag": "MainCamera", "components": [{ "$type": "Camera" }, { "$type": "PhysicsRaycaster" }] },
    { "name": "Crate", "position": [0, 0, 5], "components": [{ "$type": "BoxCollider" }, { "$type": "PointerLog" }] },
    { "position": [3, 1, 6], "rotation": [0, 30, 0], "scale": [0.01, 0.01, 0.01],
      "components": [{ "$type": "Canvas", "renderMode": "WorldSpace" }],
      "children": [{ "name": "Sign", "template": "UI/Button" }] })");
  Click({640, 360});
  EXPECT_EQ(LogOf("Crate"), "");
  Find("Cover").SetActive(false);
  Click({640, 360});
  EXPECT_EQ(LogOf("Crate"), "enter mouse-down click ");
  const PointerEventData* last = StandaloneInputModule::LastPointerEvent(kMousePointerId);
  // The box is 1 deep around z = 5, so the ray from the camera at the origin meets its front at
  // 4.5.
  EXPECT_TRUE(Near(last->pointerCurrentRaycast.worldPosition, {0, 0, 4.5f}, 0.01f));

  CountClicks("Sign");
  // At a scale of 0.01 this is 40 units above the sign's centre and misses it; 1.2 is 20 units
  // above and hits. Both points are on the axis the canvas is turned about, so the turn does not
  // shift them.
  Click(Vector2(Camera::Main()->WorldToScreenPoint({3, 1.4f, 6})));
  EXPECT_EQ(clicks, 0);
  Click(Vector2(Camera::Main()->WorldToScreenPoint({3, 1.2f, 6})));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, AScalerHoldsACanvasInTheWorldToItsSizeOnTheScreen) {
  // A sign 2.8 m wide: from 1 m away it would be wider than the screen, but it keeps its 280 units, also for a click.
  Show("", R"(
    { "tag": "MainCamera", "components": [{ "$type": "Camera" }] },
    { "name": "Board", "position": [0, 0, 30], "scale": [0.01, 0.01, 0.01],
      "components": [{ "$type": "Canvas", "renderMode": "WorldSpace" }, { "$type": "CanvasScaler" }],
      "children": [{ "name": "Sign", "template": "UI/Button" }] })");
  // The view is 2 * 30 * tan(30°) = 34.6 m high there, so a metre takes 720 / 34.6 = 20.8 pixels.
  // Being under 280, the sign is not enlarged.
  EXPECT_NEAR(RectOf("Sign").width, 58.2f, 0.1f);  // 2.8 m at 30 m, with 720 rows over 60 degrees

  Find("Board").transform().SetPosition({0, 0, 1});
  Step();
  EXPECT_NEAR(RectOf("Sign").width, 280, 0.1f);
  CountClicks("Sign");
  // Half of 280 is 140, so 150 misses and 130 hits; unscaled, the sign would reach past both.
  Click({640 + 150, 360});
  EXPECT_EQ(clicks, 0);
  Click({640 + 130, 360});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace quorvel
