/*
 * Drives event sources through simulated input, physics and scene changes, and compares how often
 * they fired with tables of expected counts. A source is a piece of JSON spliced into a small
 * scene; the pointer, keys or objects are then moved and frames stepped. TakeCount hands over the
 * firings since its last call and starts again from zero, so the expectations are per phase and
 * the order of the calls matters. Globals such as "point" and "thing" bring back what a source has
 * stored.
 */
#include "core/scripted_test.h"
#include "core/services/event_dispatch_manager.h"
#include "engine/input/input_queue.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

class IgnitersTest : public ScriptedTest {
protected:
  /// A box with that source, in the middle of the camera's view.
  void Watch(std::string_view source) {
    LoadScene(fmt::format(R"({{"tag": "MainCamera", "components": [{{"$type": "Camera"}}]}},
      {{"name": "Box", "position": [0, 0, 5], "components": [{{"$type": "BoxCollider"}},
        {{"$type": "MeshRenderer", "mesh": "Meshes/Cube"}}, {}]}})",
                          Counting(source)));
    // The pointer starts beside the box, so that a later move onto it is seen as an entry.
    Point(false);
  }

  void Point(bool atBox) {
    InputQueue::MoveMouse(atBox ? Screen::Size() / 2.f : Vector2(5, 5));
    Step(2);
  }

  void Press(KeyCode key, int frames) {
    InputQueue::SetKey(key, true);
    // The hold cases depend on the key being down for this many frames; the two frames after the
    // release let sources that wait for it fire.
    Step(frames);
    InputQueue::SetKey(key, false);
    Step(2);
  }
};

TEST_F(IgnitersTest, KeysAndButtonsFireByTheirOwnRules) {
  struct Case {
    // Pasted right after "$type":, so it begins with the quoted type name and may go on with
    // further fields.
    const char* source;
    KeyCode key;
    int frames;
    float overBox, besideBox;
  };
  // The IgniterKeyHold rows bracket its default time: 29 frames are too few, 36 are enough, and 90
  // frames with OnTimeout still fire just once. They name no key and so rely on Space being the
  // default, as the IgniterKeyDown row does.
  const Case cases[] = {
      {R"("IgniterKeyDown")", KeyCode::Space, 3, 1, 1},
      {R"("IgniterKeyUp", "keyCode": "E")", KeyCode::Space, 3, 0, 0},
      {R"("IgniterWhileKeyDown", "key": "E")", KeyCode::E, 3, 3, 3},
      {R"("IgniterMouseUp", "mouseButton": "Right")", KeyCode::Mouse1, 3, 1, 1},
      {R"("IgniterKeyHold")", KeyCode::Space, 29, 0, 0},
      {R"("IgniterKeyHold")", KeyCode::Space, 36, 1, 1},
      {R"("IgniterKeyHold", "execute": "OnTimeout")", KeyCode::Space, 90, 1, 1},
      {R"("IgniterHoverPressKey")", KeyCode::E, 1, 1, 0},
      {R"("IgniterHoverHoldKey")", KeyCode::E, 36, 1, 0},
      {R"("IgniterCursorRaycast")", KeyCode::Mouse0, 1, 1, 0},
      {R"("IgniterMouseEnter")", KeyCode::Space, 1, 1, 0},
      {R"("IgniterOnMouseExitUI")", KeyCode::Space, 1, 0, 1},
      {R"("IgniterMouseMiddleClick")", KeyCode::Mouse2, 1, 1, 0},
      {R"("IgniterMouseLeftClick")", KeyCode::Mouse1, 1, 0, 0},
      {R"("IgniterMouseHoldRight")", KeyCode::Mouse1, 36, 1, 0},
      {R"("IgniterMouseHoldRight")", KeyCode::Mouse0, 36, 0, 0},
      {R"("IgniterMouseHoldLeft", "execute": "OnTimeout")", KeyCode::Mouse0, 90, 1, 0},
      {R"("IgniterRaycastMousePosition", "storeWorldPosition": {"global": "point"})", KeyCode::Mouse0, 1, 1, 0},
  };
  for (const Case& each : cases) {
    Watch(fmt::format(R"({{"$type": {}}})", each.source));
    // Over the box has to come first: IgniterOnMouseExitUI counts 0 there and 1 when the pointer
    // then leaves for the second round.
    for (const bool atBox : {true, false}) {
      Point(atBox);
      Press(each.key, each.frames);
      EXPECT_EQ(TakeCount(), atBox ? each.overBox : each.besideBox) << each.source << " over the box: " << atBox;
    }
  }
  // The unit cube at z = 5 has its near face at 4.5. The last row stored that point, and its later
  // click beside the box left it alone.
  EXPECT_TRUE(Near(Global<Vector3>("point"), {0, 0, 4.5f}, 0.01f));
}

TEST_F(IgnitersTest, ADoubleClickCountsFromTheFirstClick) {
  Watch(R"({"$type": "IgniterMouseLeftClick", "clickType": "DoubleClick"})");
  Point(true);
  // Clicks follow each other 12 frames apart, 10 held and 2 released. The second and third come 12
  // and 24 frames after the first and count as double; the fourth comes after 36, which is too
  // late. Measured from the previous click, the fourth would have counted too.
  for (const float expected : {0, 1, 1, 0}) {
    Press(KeyCode::Mouse0, 10);
    EXPECT_EQ(TakeCount(), expected);
  }
}

TEST_F(IgnitersTest, LifecycleAndVisibilitySourcesFireOnTheirChange) {
  const std::pair<const char*, std::array<float, 3>> cases[] = {{"IgniterOnEnable", {1, 0, 1}},
                                                                {"IgniterOnDisable", {0, 0, 1}},
                                                                {"IgniterVisible", {1, 0, 0}},
                                                                {"IgniterInvisible", {0, 1, 0}}};
  for (const auto& [source, expected] : cases) {
    LoadScene("");
    // Throws away whatever the previous box counted while its scene was unloaded, so that it can't
    // slip into the first expectation below.
    TakeCount();
    Watch(fmt::format(R"({{"$type": "{}"}})", source));
    EXPECT_EQ(TakeCount(), expected[0]) << source;
    // Moves the box behind the camera, which takes it out of view without disabling it.
    Find("Box").transform().SetPosition({0, 0, -5});
    Step(2);
    EXPECT_EQ(TakeCount(), expected[1]) << source;
    Find("Box").SetActive(false);
    // No frame is stepped before the count is taken, so the enable and disable sources have to
    // fire within SetActive itself. The box is still behind the camera, so the visibility sources
    // stay at 0.
    Find("Box").SetActive(true);
    EXPECT_EQ(TakeCount(), expected[2]) << source;
  }
}

TEST_F(IgnitersTest, ANamedEventBringsItsInvokerUntilTheSourceIsGone) {
  Watch(R"({"$type": "IgniterEventReceive", "eventName": "Door Open", "storeInvoker": {"global": "thing"}})");
  EventDispatchManager::Instance()->Dispatch("door-open", GameObject::Create("Door"));
  EXPECT_EQ(Thing(), "Door");
  // Unloading the scene has to end the subscription: the count of 1 below covers both dispatches.
  LoadScene("");
  EventDispatchManager::Instance()->Dispatch("door-open", {});
  EXPECT_EQ(TakeCount(), 1);
}

TEST_F(IgnitersTest, VolumesAndContactsFilterWhatPassesThrough) {
  struct Case {
    const char* source;
    bool isVolume;
    // Firings after the ball has arrived, after 2.5 more seconds and a press of E, and after it
    // has been moved away and E pressed again.
    std::array<float, 3> onEntryStayExit;
    const char* stored;
  };
  // A filtered source may store the collider without firing: IgniterTriggerEnter with "#other"
  // counts 0 and still leaves "Ball", whereas IgniterTriggerExit with the same filter leaves
  // "null". A nullptr marks a source that gets no storeCollider field.
  const Case cases[] = {
      {R"("IgniterTriggerEnter")", true, {1, 0, 0}, "Ball"},
      {R"("IgniterTriggerEnter", "otherCollider": "#other")", true, {0, 0, 0}, "Ball"},
      {R"("IgniterTriggerExit", "otherCollider": "#other")", true, {0, 0, 0}, "null"},
      {R"("IgniterTriggerEnterTag")", true, {0, 0, 0}, "Ball"},
      {R"("IgniterTriggerExitTag")", true, {0, 0, 1}, "Ball"},
      {R"("IgniterTriggerStayTimeout")", true, {0, 1, 0}, "Ball"},
      {R"("IgniterPlayerEnter")", true, {1, 0, 0}, nullptr},
      {R"("IgniterPlayerExit")", true, {0, 0, 1}, nullptr},
      {R"("IgniterPlayerStayTimeout", "duration": 1)", true, {0, 1, 0}, nullptr},
      {R"("IgniterPlayerEnterPressKey")", true, {0, 1, 0}, nullptr},
      {R"("IgniterCollisionEnter")", false, {1, 0, 0}, "Ball"},
      {R"("IgniterCollisionEnterTag", "withTag": "Enemy")", false, {0, 0, 0}, "null"},
      {R"("IgniterCollisionExit", "otherCollider": "#ball")", false, {0, 0, 1}, "Ball"},
      {R"("IgniterCollisionExitTag", "withTag": "Player")", false, {0, 0, 1}, "Ball"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.source);
    const std::string source = fmt::format(R"({{"$type": {} {}}})", each.source,
                                           each.stored ? R"(, "storeCollider": {"global": "thing"})" : "");
    // Box and ball reach 0.5 each, so at a height of 0.99 they overlap by 0.01. For volumes the
    // ball is kinematic and hangs there; for contacts both flags are false, so the box is solid
    // and the ball a moving body.
    LoadScene(fmt::format(R"({{"components": [{{"$type": "BoxCollider", "isTrigger": {0}}}, {1}]}},
      {{"id": "other", "position": [9, 0, 0], "components": [{{"$type": "BoxCollider"}}]}},
      {{"name": "Ball", "id": "ball", "tag": "Player", "position": [0, 0.99, 0], "components": [
        {{"$type": "SphereCollider"}}, {{"$type": "Rigidbody", "isKinematic": {0}}}, {{"$type": "HookPlayer"}}]}})",
                          each.isVolume, Counting(source)));
    Step(5);
    EXPECT_EQ(TakeCount(), each.onEntryStayExit[0]);
    StepSeconds(2.5f);
    // Pressed once inside the volume and once more after the ball has left;
    // IgniterPlayerEnterPressKey may count only the first press.
    Press(KeyCode::E, 1);
    EXPECT_EQ(TakeCount(), each.onEntryStayExit[1]);
    Find("Ball").transform().SetPosition({0, 9, 0});
    Step(5);
    Press(KeyCode::E, 1);
    EXPECT_EQ(TakeCount(), each.onEntryStayExit[2]);
    EXPECT_EQ(Thing(), each.stored ? each.stored : "null");
  }
}

}  // namespace
}  // namespace quorvel
