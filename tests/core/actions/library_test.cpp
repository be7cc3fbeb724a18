/*
 * Runs actions from JSON in small scenes and checks what they leave behind on objects, variables,
 * other lists and global settings. Perform() builds a scene with the given objects, starts the
 * actions on an object called "List" and returns that list; the tests then step time and look at
 * the result. Counting actions read with TakeCount(), the global variable read with Thing() and
 * the problems taken by ExpectProblem() make effects visible that leave no mark on an object.
 * Tables of cases call Perform() again for each row, so a row starts with fresh objects.
 */
#include "core/scripted_test.h"
#include "core/variables/list_variables.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/window/cursor.h"

namespace quorvel {
namespace {

using LibraryTest = ScriptedTest;

// Each row names an action, then the object, type and field where its effect should show, and the
// value as JSON text. Some effects are looked for away from the target: switching "It" off is read
// from its child "Limb", and the animator's new state from the line spacing of the Text.
TEST_F(LibraryTest, EachActionLeavesItsMarkOnItsTarget) {
  const std::string objects = R"(
    {"name": "Stand", "id": "stand", "position": [10, 0, 0]},
    {"name": "It", "id": "it", "rotation": [0, 90, 0], "components": [
      {"$type": "HookPlayer"}, {"$type": "HookCamera"}, {"$type": "Camera"}, {"$type": "SphereCollider"},
      {"$type": "Rigidbody", "mass": 2}, {"$type": "Light"}, {"$type": "ReflectionProbe"}],
     "children": [{"name": "Limb"}]},
    {"template": "UI/Screen", "children": [{"name": "Label", "id": "label", "components": [
      {"$type": "Text"}, {"$type": "CanvasGroup"}, {"$type": "Image"}, {"$type": "Animator", "controller": {
        "parameters": {"Big": false}, "anyState": [{"to": "Big", "when": "Big", "duration": 0}],
        "states": [{"name": "Rest"}, {"name": "Big", "clip": {"tracks": {"Text.lineSpacing": 3}}}]}}]}]})";
  struct Case {
    const char *action, *object, *type, *field, *value;
  };
  // Several values pin down a rule. Local (1, 2, 3) under "Stand" at x = 10 becomes (11, 2, 3);
  // looking at (10, 9, 5) turns the object without tilting it up; a font size of 9.9 is cut to 9;
  // an unset variable is written as null; and "Collider" also finds a SphereCollider.
  const Case cases[] = {
      {R"("ActionToggleActive", "target": "#it")", "Limb", "GameObject", "activeInHierarchy", "false"},
      {R"("ActionChangeTag", "target": "Player", "newTag": "Hero")", "It", "GameObject", "tag", R"("Hero")"},
      {R"("ActionChangeLayers", "target": "#it", "layer": 9)", "Limb", "GameObject", "layer", "9"},
      {R"("ActionEnableComponent", "target": "#it", "componentName": "Collider", "enable": false)", "It",
       "SphereCollider", "enabled", "false"},
      {R"("ActionAddComponent", "target": "#stand")", "Stand", "Light", "enabled", "true"},
      {R"("ActionTransform", "changeParent": "ChangeParent", "newParent": "#stand", "changePosition": true,
          "positionRelativity": "Local", "position": [1, 2, 3])",
       "It", "Transform", "position", "[11,2,3]"},
      {R"("ActionInstantiate", "prefab": "#stand", "initLocation": [4, 5, 6])", "Stand(Clone)", "Transform", "position",
       "[4,5,6]"},
      {R"("ActionInstantiatePool", "prefab": {"name": "Spark", "components": [{"$type": "PoolObject", "initCount": 0}]},
          "initLocation": [4, 5, 6])",
       "Spark(Clone)", "Transform", "position", "[4,5,6]"},
      {R"("ActionLookAt", "target": "#stand", "lookAtPosition": [10, 9, 5])", "Stand", "Transform", "forward",
       "[0,0,1]"},
      {R"("ActionRigidbody", "target": "#it", "changeMass": true, "mass": 7)", "It", "Rigidbody", "mass", "7"},
      {R"("ActionLight", "lightTarget": "#it", "changeRange": true, "range": 3)", "It", "Light", "range", "3"},
      {R"("ActionCameraFOV", "fieldOfView": 30)", "It", "Camera", "fieldOfView", "30"},
      {R"("ActionReflectionProbes", "reflectionProbe": "#it")", "List", "IActionsList", "isExecuting", "false"},
      {R"("ActionCanvasGroup", "canvasGroup": "#label", "alpha": 0.25)", "Label", "CanvasGroup", "alpha", "0.25"},
      {R"("ActionGraphicColor", "graphic": "#label", "duration": 0.2, "color": [1, 0, 0, 1])", "Label", "Text", "color",
       "[1,0,0,1]"},
      {R"("ActionImageSprite", "image": "#label", "sprite": "UI/Sprites/Ring")", "Label", "Image", "sprite",
       R"("UI/Sprites/Ring")"},
      {R"("ActionChangeText", "text": "#label", "content": "<{0}>", "variable": {"global": "thing"})", "Label", "Text",
       "text", R"("<null>")"},
      {R"("ActionChangeFontSize", "text": "#label", "size": 9.9)", "Label", "Text", "fontSize", "9"},
      {R"("ActionAnimate", "animator": "#label", "parameterName": "Big", "parameterType": "Bool")", "Label", "Text",
       "lineSpacing", "3"},
  };
  // "It" carries a Rigidbody and its position is compared as exact text, so a body that fell
  // during the 0.6 s would spoil the match.
  Time::SetFixedDelta(0);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.action);
    Perform(fmt::format(R"({{"$type": {}}})", each.action), objects);
    StepSeconds(0.6f);
    // The object itself is the subject unless one of its components has the wanted type name,
    // which is how "GameObject" rows work. A name that matches nothing ends the whole test at the
    // assertion, before a wrong object is asked for the field.
    Object* subject = &Find(each.object);
    for (Component* component : Find(each.object).Components()) {
      if (component->Type().name == each.type) subject = component;
    }
    ASSERT_EQ(subject->Type().name, each.type);
    EXPECT_EQ(subject->Type().Described().FindField(each.field)->Write(subject, Dialect::Content).Dump(), each.value);
  }
}

TEST_F(LibraryTest, ForcesPushBodies) {
  const std::string ball = R"({"name": "Ball", "id": "ball", "position": [2, 0, 0], "rotation": [0, 180, 0],
    "components": [{"$type": "SphereCollider"}, {"$type": "Rigidbody"}]})";
  // Only the first case switches gravity off, while the second expects no fall either, so the
  // order matters. The ball is turned by 180 degrees, which makes its local push of +2 along z a
  // world movement of -2 in one second. The explosion gives a speed of about 2 for a force of 4,
  // because its strength falls off with distance.
  const std::pair<const char*, Vector3> cases[] = {
      {R"({"$type": "ActionGravity", "gravity": [0, 0, 0]}, {"$type": "ActionPhysics", "target": "#ball", "force": [0, 0, 2]})",
       {2, 0, -2}},
      {R"({"$type": "ActionExplosion", "radius": 3, "force": 4})", {4, 0, 0}},
  };
  for (const auto& [actions, position] : cases) {
    Perform(actions, ball);
    StepSeconds(1);
    EXPECT_TRUE(Near(Find("Ball").transform().Position(), position, 0.15f)) << actions;
  }
}

TEST_F(LibraryTest, AMoveEndsExactlyOrStaysWhereItWasStopped) {
  Actions& list = Perform(R"({"$type": "ActionTransformMove", "moveTo": [8, 0, 0]},
    {"$type": "ActionTransformRotate", "rotation": [0, 90, 0], "duration": 0},
    {"$type": "ActionTransformMove", "moveTo": [0, 0, 4], "space": "Self", "rotate": false, "easing": "Linear"})",
                          R"({"name": "It", "components": [{"$type": "HookPlayer"}]})");
  const Transform& moved = Find("It").transform();
  StepSeconds(0.5f);
  EXPECT_TRUE(Near(moved.Position(), {4, 0, 0}, 0.05f));
  // The index moves on once the first action is finished, and the position must then equal the
  // goal exactly, without a remainder from the last frame.
  ASSERT_TRUE(StepUntil([&] { return list.actionsList->executingIndex == 1; }));
  EXPECT_EQ(moved.Position(), Vector3(8, 0, 0));

  StepSeconds(0.5f);
  list.Stop();
  StepSeconds(1);
  // The first move turned the object towards +x and the rotation adds 90 degrees, so it faces -z.
  // Moving 4 along its own z therefore means -4 in the world, and stopping halfway leaves it at
  // -2, even after another second.
  EXPECT_TRUE(Near(moved.Forward(), kBack, 0.01f));
  EXPECT_TRUE(Near(moved.Position(), {8, 0, -2}, 0.15f));

  list.Execute();
  // With its target gone the move can never arrive, so the list has to give up by itself.
  Destroy(Find("It"));
  Step(6);
  EXPECT_FALSE(list.IsExecuting());
}

TEST_F(LibraryTest, AListRunsWaitsForAndCancelsAnother) {
  // "Other" counts once, a second after it starts. The tested list counts once as well, right
  // after its own action, so the moment of each count tells whether it waited.
  const std::string other = fmt::format(R"({{"name": "Other", "id": "other", "components": [
    {{"$type": "Actions", "actionsList": [{{"$type": "ActionWait", "waitTime": 1}}, {}]}},
    {{"$type": "Conditions", "defaultActions": "#other"}}]}})",
                                        kCountUp);
  struct Case {
    std::string actions;
    float afterAMoment, atTheEnd;
  };
  const std::string run = R"({"$type": "ActionActions", "actions": "#other"})";
  // Without waiting, the first count comes at once and the other after a second: 1 and 1. With
  // waiting, both fall after the first check: 0 and 2. After a cancel the second count never
  // comes: 1 and 0. TakeCount() also resets the count, so the second figure does not include the
  // first.
  const Case cases[] = {
      {run, 1, 1},
      {R"({"$type": "ActionActions", "actions": "#other", "waitToFinish": true})", 0, 2},
      {R"({"$type": "ActionConditions", "conditions": "#other"})", 0, 2},
      {run + R"(, {"$type": "ActionCancelActions", "actions": "#other"})", 1, 0},
  };
  for (const Case& each : cases) {
    Perform(each.actions + ", " + kCountUp, other);
    StepSeconds(0.2f);
    EXPECT_EQ(TakeCount(), each.afterAMoment) << each.actions;
    StepSeconds(1);
    EXPECT_EQ(TakeCount(), each.atTheEnd) << each.actions;
  }

  // Stopping a list that waits for another has to stop the other too.
  Perform(cases[1].actions, other).Stop();
  Step(3);
  EXPECT_FALSE(Find<Actions>("Other").IsExecuting());
}

TEST_F(LibraryTest, ListsAndEventsThatStartThemselvesMeetTheDepthLimit) {
  // The list starts itself and waits for the result, so no level could ever finish. The limit has
  // to break the chain, and the list must come to an end afterwards.
  Perform(R"({"$type": "ActionActions", "actions": "#list", "waitToFinish": true})");
  ExpectProblem("depth limit");
  EXPECT_TRUE(StepUntil([&] { return !Find<Actions>("List").IsExecuting(); }));

  const std::string dispatch = R"({"$type": "ActionDispatchEvent"})";
  WriteFile("Echo.json", R"({"components": [{"$type": "Actions", "actionsList": [)" + dispatch + "]}]}");
  Actions& list = Perform(dispatch, R"({"components": [{"$type": "Trigger",
    "igniters": {"All": {"$type": "IgniterEventReceive"}}, "items": [{"actions": "Echo"}]}]})");
  // The list is executed once more after a step, when the receiving Trigger has had a frame in the
  // scene. Its "Echo" actions send the same event again, which closes the circle.
  Step();
  list.Execute();
  ExpectProblem("depth limit");
}

TEST_F(LibraryTest, ListsThatMultiplyComeToAnEnd) {
  const std::string twice =
      R"({"$type": "ActionActions", "actions": "#list"}, {"$type": "ActionActions", "actions": "#list"})";
  // Each run starts two more, so the runs double: 1, 2, 4, 8. Without a wait they nest inside one
  // another and meet the depth limit. With a wait each run begins from a later update, the depth
  // stays small, and a separate check has to notice the growth.
  for (const auto& [lead, problem] : {std::pair{"", "depth limit"}, {R"(, {"$type": "ActionWait"})", "without end"}}) {
    Perform(fmt::format("{}{}, {}", kCountUp, lead, twice));
    Step(120);
    ExpectProblem(problem);
    // The counts up to now are thrown away, so anything counted in the next ten steps comes from a
    // list that is still alive.
    TakeCount();
    Step(10);
    EXPECT_EQ(TakeCount(), 0) << problem;
  }
}

TEST_F(LibraryTest, ALoopThatFeedsItsOwnListTakesFrames) {
  // Each pass appends an element to the list being looped over, so the loop never reaches its end.
  // It must give the frame back between passes; otherwise Step() would not return.
  Actions& list = Perform(
      R"({"$type": "ActionListVariableLoop", "listVariables": "#it", "actions": [
    {"$type": "ActionListVariableAdd", "listVariables": {"list": "#it", "select": "Last"}, "item": "Invoker"}]})",
      R"({"id": "it", "components": [{"$type": "ListVariables", "references": [{"type": "GameObject", "value": "#it"}]}]})");
  Step(3);  // A list is built anew when it starts.
  list.Execute();
  Step(3);
  EXPECT_TRUE(list.IsExecuting());
}

TEST_F(LibraryTest, AnEventWithoutAnObjectCanSetASourceOff) {
  // The first call passes no argument and still has to set the trigger off, hence a count of 2.
  // The second passes the list, and its name is what remains stored as the invoker.
  Perform(
      R"({"$type": "ActionMethods", "events": [{"target": "#it", "call": "IgniterInvoke.ExecuteTrigger"},
    {"target": "#it", "call": "IgniterInvoke.ExecuteTrigger", "argument": "#list"}]})",
      fmt::format(R"({{"id": "it", "components": [{}]}})",
                  Counting(R"({"$type": "IgniterInvoke", "storeInvoker": {"variableType": 0, "global": "thing"}})")));
  EXPECT_EQ(TakeCount(), 2);
  EXPECT_EQ(Thing(), "List");
}

TEST_F(LibraryTest, WhatIsWrittenInPlaceRefersToTheOpenSceneEachTime) {
  WriteScene("Room", R"({"name": "Door", "id": "door", "components": [{"$type": "Trigger", "items": [{"actions": [
    {"$type": "ActionInstantiate", "prefab": {"components": [{"$type": "Trigger", "items": [{"actions": [
      {"$type": "ActionSetActive", "target": "#door", "active": false}]}]}]}}]}]}]})");
  // On the second visit "#door" has to mean the new Door. If the prefab written in place kept the
  // object it found on the first visit, the new Door would stay active.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(OpenScene("Room"));
    EXPECT_TRUE(Find("Door").ActiveSelf());
    Step();
    EXPECT_FALSE(Find("Door").ActiveSelf());
  }
}

TEST_F(LibraryTest, AListGoesOnAfterASceneThatCannotBeLoaded) {
  WriteScene("Annex", R"({"name": "Annex"})");
  // Both ways of loading, at once and in the background, fail first. "Annex" can only appear if
  // the list went on after each failure, and it is gone again at the end because the last action
  // unloads it.
  Actions& list = Perform(R"({"$type": "ActionLoadScene", "sceneName": "Nowhere"},
    {"$type": "ActionLoadScene", "sceneName": "Nowhere", "async": true},
    {"$type": "ActionLoadScene", "sceneName": "Annex", "mode": "Additive", "async": true},
    {"$type": "ActionUnloadSceneAsync", "sceneName": "Annex"})");
  EXPECT_TRUE(StepUntil([] { return static_cast<bool>(FindObject("Annex")); }, 20));
  EXPECT_TRUE(StepUntil([&] { return !list.IsExecuting(); }, 20));
  EXPECT_FALSE(FindObject("Annex"));
  ExpectProblem(R"(there is no scene "Nowhere")");
}

TEST_F(LibraryTest, OnlyWebAndMailAddressesAreOpened) {
  Perform(R"({"$type": "ActionOpenURL", "link": "file:///bin/sh"}, {"$type": "ActionOpenURL", "link": "--help; ls"},
    {"$type": "ActionOpenURL", "link": "https://example.com/?a=1&b=$c"})");
  // The file address and the text without a scheme each leave one problem. The web address goes
  // through with its "&" and "$" unchanged.
  EXPECT_EQ(TakeProblems().size(), 2u);
  EXPECT_EQ(infoLines, std::vector<std::string>{"Open https://example.com/?a=1&b=$c"});
}

TEST_F(LibraryTest, SearchesFindWhatIsInRangeNearestFirst) {
  std::string objects =
      R"({"name": "Me", "id": "me", "components": [{"$type": "HookPlayer"}, {"$type": "ListVariables"}]})";
  // The objects are written out of order, so the nearest is not simply the first. Each number
  // serves as name, layer and distance; 30 is there to be out of range.
  for (const int x : {5, 2, 8, 30}) {
    objects +=
        fmt::format(R"(, {{"name": "{0}", "tag": "Enemy", "layer": {0}, "position": [{0}, 0, 0],
      "components": [{{"$type": "SphereCollider"}} {1}]}})",
                    x, x == 8 ? R"(, {"$type": "LocalVariables", "references": [{"variable": {"name": "a-b"}}]})" : "");
  }
  // The layer search skips 2, which is nearer but not in the mask. The variable search has to
  // treat " a b " and "a-b" as the same name, and a component search without a component finds
  // nothing.
  const std::pair<const char*, const char*> cases[] = {
      {R"("ActionNearestTag", "tagName": "Enemy")", "2"},
      {R"("ActionNearestInLayer", "layerMask": [5, 8])", "5"},
      {R"("ActionNearestVariable", "variableName": " a b ")", "8"},
      {R"("ActionNearestComponent")", "null"},
  };
  for (const auto& [action, nearest] : cases) {
    Perform(fmt::format(R"({{"$type": {}, "storeInVariable": {{"global": "thing"}}}})", action), objects);
    EXPECT_EQ(Thing(), nearest) << action;
  }

  // The list is executed a second time, yet each name is expected once: gathering replaces the old
  // elements.
  Perform(R"({"$type": "ActionGatherTagsByDistance", "listVariables": "#me"})", objects).Execute();
  std::string names;
  for (const Variable& element : Find<ListVariables>("Me").Elements()) names += element.Get().ToString();
  EXPECT_EQ(names, "258");
}

TEST_F(LibraryTest, ActionsReachTheCursorAnAnimatorsLayerAndABlendShape) {
  Perform(R"({"$type": "ActionCursor", "changeTexture": true, "texture": "UI/Sprites/Ring", "hotspot": [2, 3],
    "changeCursorLock": true, "cursorLockMode": "Locked", "changeVisibility": true, "isVisible": false})");
  EXPECT_TRUE(Cursor::HasImage());
  EXPECT_EQ(Cursor::GetLockMode(), CursorLockMode::Locked);
  EXPECT_FALSE(Cursor::IsVisible());

  // The extra layer has index 1 and starts with weight 0, so its clip shows in the Text only after
  // the action raises the weight.
  Perform(R"({"$type": "ActionAnimatorLayer", "animator": "#label", "layerIndex": 1, "weight": 1})",
          R"({"name": "Label", "id": "label", "components": [{"$type": "Text"}, {"$type": "Animator", "controller": {
            "states": [{"name": "Rest"}],
            "layers": [{"weight": 0, "states": [{"name": "Wide", "clip": {"tracks": {"Text.lineSpacing": 3}}}]}]}}]})");
  Step();
  EXPECT_EQ(Find<Text>("Label").lineSpacing, 3);

  // The mesh is made in code, so the scene is loaded without Perform() and the list is executed
  // only once the face has its blend shape.
  LoadScene(R"({"name": "Face", "id": "face", "components": [{"$type": "SkinnedMeshRenderer"}]},
    {"name": "List", "components": [{"$type": "Actions", "actionsList": [
      {"$type": "ActionBlendShape", "skinnedMeshRenderer": "#face", "blendShape": "Smile", "weight": 0.8}]}]})");
  const Handle<Mesh> mesh = CreateAsset<Mesh>();
  mesh->primitive = Primitive::Quad;
  mesh->OnLoaded({});
  // A blend shape holds one offset per vertex, and a quad has four.
  mesh->blendShapes.push_back({"Smile", std::vector<Vector3>(4, {0, 1, 0})});
  mesh->Apply();
  SkinnedMeshRenderer& face = Find<SkinnedMeshRenderer>("Face");
  face.mesh = mesh;
  Find<Actions>("List").Execute(Find("List"));
  StepSeconds(0.05f);
  // The weight is on its way after 0.05 s and has to be exactly 0.8 by 0.15 s, so it is blended
  // and not set at once.
  EXPECT_GT(face.GetBlendShapeWeight(0), 0.1f);
  EXPECT_LT(face.GetBlendShapeWeight(0), 0.7f);
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(0), 0.8f);
}

TEST_F(LibraryTest, ARenderersOwnColourAndTextureLeaveTheSharedMaterialAlone) {
  Perform(R"({"$type": "ActionChangeColor", "target": "#a", "color": "#ff0000"},
             {"$type": "ActionChangeTexture", "target": "#a", "texture": "UI/Sprites/Ring"},
             {"$type": "ActionChangeMaterial", "targetRenderer": "#b", "materialIndex": 1, "material": {}},
             {"$type": "ActionQualitySettings", "level": 0.9, "applyExpensiveSettings": false})",
          R"({"name": "A", "id": "a", "components": [{"$type": "MeshRenderer", "materials": [{"$id": "shared"}]}]},
             {"name": "B", "id": "b", "components": [{"$type": "MeshRenderer", "materials": ["#shared"]}]})");
  // A and B refer to the same material. If the actions wrote into it directly, B would turn red
  // and get the texture as well.
  EXPECT_EQ(Find<Renderer>("A").MaterialAt(0).color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(Find<Renderer>("A").MaterialAt(0).mainTexture, Resources::Load<Texture2D>("UI/Sprites/Ring"));
  EXPECT_EQ(Find<Renderer>("B").MaterialAt(0).color, kWhite);
  EXPECT_FALSE(Find<Renderer>("B").MaterialAt(0).mainTexture);
  // Index 1 is beyond B's single material, and the change must not make the array longer.
  EXPECT_EQ(Find<Renderer>("B").materials.size(), 1u);
  EXPECT_EQ(QualitySettings::Current().shadows, ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::Current().antiAliasing, 4);
}

TEST_F(LibraryTest, TimelineClipsFireTheirTracksComponentOnce) {
  Perform(R"({"$type": "ActionTimeline", "director": "#scene"})",
          fmt::format(R"({{"id": "scene", "components": [{}, {{"$type": "Conditions", "defaultActions": [{}]}},
    {{"$type": "PlayableDirector", "playOnAwake": false, "bindings": {{"A": "#scene", "C": "#scene", "T": "#scene"}},
      "playableAsset": {{"tracks": [{{"$type": "ActionsTrack", "name": "A", "clips": [0.5]}},
        {{"$type": "ConditionsTrack", "name": "C", "clips": [1.5]}}, {{"$type": "TriggerTrack", "name": "T", "clips": [2.5]}},
        {{"$type": "ActionsTrack", "name": "Unbound", "clips": [0]}}]}}}}]}})",
                      Counting(R"({"$type": "IgniterInvoke"})"), kCountUp));
  // The clips start at 0.5, 1.5 and 2.5 s, so each of the first three seconds holds one start and
  // the fourth none. The track without a binding has a clip at 0, which would make the first count
  // 2 if it fired.
  for (const float expected : {1, 1, 1, 0}) {
    StepSeconds(1);
    EXPECT_EQ(TakeCount(), expected);
  }
}

TEST_F(LibraryTest, TheMessagePanelStaysUpBetweenMessages) {
  Perform(R"({"$type": "ActionSimpleMessageShow", "message": "One", "time": 1},
             {"$type": "ActionSimpleMessageShow", "message": "Two", "time": 1})");
  StepSeconds(0.5f);
  EXPECT_EQ(Find<Text>("Message").text, "One");
  // The step range crosses the change from the first message to the second. An alpha below 1
  // anywhere in it would mean that the panel began to fade between them.
  EXPECT_FALSE(StepUntil([] { return Find<CanvasGroup>("Message").alpha < 1; }, 80));
  EXPECT_EQ(Find<Text>("Message").text, "Two");
  StepSeconds(1);
  EXPECT_EQ(Find<CanvasGroup>("Message").alpha, 0);
}

TEST_F(LibraryTest, ABubbleFacesTheCameraAndEndsInRealTime) {
  Actions& list = Perform(R"({"$type": "ActionFloatingMessage", "target": "Invoker", "message": "Halt!"})",
                          R"({"position": [-9, 2, 0], "components": [{"$type": "Camera"}, {"$type": "HookCamera"}]})");
  // Scaled time stands still from here on, so the bubble can only disappear by real time, while
  // the list, which waits in scaled time, is still executing at the end.
  Time::SetScale(0);
  StepSeconds(1.6f);
  EXPECT_EQ(Find<Text>("Bubble").text, "Halt!");
  EXPECT_EQ(Find<CanvasGroup>("Bubble").alpha, 1);
  // The camera is on the -x side and the bubble's forward points to +x, away from it, which is how
  // canvas text is readable from the camera.
  EXPECT_TRUE(Near(Find("Bubble").transform().Forward(), kRight));
  StepSeconds(0.5f);
  EXPECT_FALSE(FindObject("Bubble"));
  EXPECT_TRUE(list.IsExecuting());
}

}  // namespace
}  // namespace quorvel
