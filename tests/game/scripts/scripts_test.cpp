/*
 * Tries the game's scripts one by one, each in a small scene written as JSON. A test loads the
 * scene, drives the script by messages, input or the mere passing of time, and then checks
 * positions, colours, variables or log lines. Many of the times and distances are chosen so that a
 * wrong rule would give a different number, so change them together with the values expected.
 * Scripts that lack something they need are expected to report it and carry on.
 */
#include "core/save/save_load_manager.h"
#include "core/variables/variables_manager.h"
#include "engine/input/input_queue.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/text.h"
#include "game/services/adverts.h"
#include "game/services/creature_spawner.h"
#include "game/services/rope.h"
#include "support/game_test.h"
#include "support/physics_scenes.h"

namespace quorvel {
namespace {

using ScriptsTest = GameTest;

Vector3 PlaceOf(std::string_view name) { return TestGame::Find(name).transform().Position(); }
Color Fog() { return RenderSettings::Current().fogColor; }

TEST_F(ScriptsTest, KillsReachTheVariableAndPurchasesDoNot) {
  // The file must be in place before the scene loads, as the variable gets its starting value of 0
  // from it.
  WriteFile("Quorvel/Databases/DatabaseVariables.json", R"({"$type": "DatabaseVariables",
    "variables": {"references": [{"variable": {"name": "Player_Points", "type": "Number", "value": 0}}]}})");
  // The upper bound is not itself drawn, so a range of 50 to 51 gives exactly 50 a kill. Two kills
  // make 100 in the variable; the purchase then takes 300 off the text alone, which leaves it at
  // -200.
  LoadScene(R"({"name": "Score", "id": "score", "components": [{"$type": "RectTransform"}, {"$type": "Text"},
    {"$type": "Points", "currencyText": "#score", "minPointsPerKill": 50, "maxPointsPerKill": 51}]})");
  Step();
  for (const char* call : {"UpdateCurrency", "UpdateCurrency", "BazookaBuy"}) Find("Score").SendMessage(call);
  EXPECT_EQ(Find<Text>("Score").text, "-200");
  EXPECT_EQ(VariablesManager::GetGlobal("Player_Points").As<float>(), 100);

  // Without its text only the showing is lost, and that is said once.
  LoadScene(R"({"name": "Bare", "components": [{"$type": "Points", "minPointsPerKill": 7, "maxPointsPerKill": 8}]})");
  Step();
  Find("Bare").SendMessage("UpdateCurrency");
  // It is 7 and not 107, because the variable starts again from its stored value with the new
  // scene.
  EXPECT_EQ(VariablesManager::GetGlobal("Player_Points").As<float>(), 7);
  ExpectProblem("a missing Text was used");
}

TEST_F(ScriptsTest, AWeaponReusesItsBullets) {
  WriteFile("Bullet.json", R"({"tag": "Bullet"})");
  LoadScene(R"({"components": [{"$type": "Quorvel.Game.Weapon", "bullet": "Bullet", "bulletLifetime": 1}]})");
  const auto fire = [&] {
    // The comma keeps the step inside the loop, so the press and the release each get a frame of
    // their own.
    for (const bool held : {true, false}) InputQueue::SetKey(KeyCode::Mouse0, held), Step();
    return FindWithTag("Bullet");
  };
  const Handle<GameObject> first = fire();
  ASSERT_TRUE(first);
  StepSeconds(1.1f);
  // The handle still reaches the bullet after its lifetime of 1 s: it was put away, not destroyed,
  // and the next shot must return the same object.
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(fire(), first);
}

TEST_F(ScriptsTest, AChaserFollowsThePlayerAlsoAfterARestInThePool) {
  LoadScene(R"({"name": "Player", "tag": "Player", "position": [6, 0, 0]},
    {"name": "Chaser", "active": false, "components": [{"$type": "NavMeshAgent"}, {"$type": "AI"}]})");
  // The chaser is authored inactive so that its agent wakes only once there is a floor to walk on.
  AddFloor();
  // The second round moves the player ten units away, which the chaser can only follow if it takes
  // up the chase again on being reactivated.
  for (const float x : {6.f, -4.f}) {
    Find("Player").transform().SetPosition({x, 0, 0});
    Find("Chaser").SetActive(true);
    EXPECT_TRUE(StepUntil([&] { return Distance(PlaceOf("Chaser"), PlaceOf("Player")) < 0.5f; }));
    Find("Chaser").SetActive(false);
  }
}

TEST_F(ScriptsTest, APatrolGoesRoundItsTargets) {
  LoadScene(R"({"position": [0, -0.5, 0], "components": [{"$type": "BoxCollider", "size": [30, 1, 30]}]},
    {"name": "A", "id": "a", "position": [5, 0, 0]}, {"name": "B", "id": "b", "position": [5, 0, 5]},
    {"name": "C", "id": "c", "position": [-5, 0, 5]},
    {"name": "Guard", "components": [{"$type": "PathAgent"}, {"$type": "PatrolExample", "targets": ["#a", "#b", "#c"]}]})");
  // The guard starts at the origin, five units from A, so no target is met by chance. The second A
  // shows the route closing.
  for (const char* target : {"A", "B", "C", "A"}) {
    EXPECT_TRUE(StepUntil([&] { return Distance(PlaceOf("Guard"), PlaceOf(target)) < 0.5f; }, 300)) << target;
  }
}

TEST_F(ScriptsTest, MistakesInSetUpAreErrorLines) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("AI")", "Player"},
      {R"("CheckDist")", "Player"},
      {R"("Vfx_Manager", "vfxNum": 2)", "no effect"},
      {R"("SpawnDespawn")", "ObjectPool"},
      {R"("SpawnEffect")", "renderer"},
      {R"("DayCicleManager")", "no colour"},
      {R"("PoolObjectsInScene")", "PoolingManager"},
  };
  for (const auto& [component, problem] : cases) {
    // Doubled braces come out of fmt::format as single ones. The component text closes its own
    // quotes, which lets the effect case add a member.
    LoadScene(fmt::format(R"({{"name": "It", "components": [{{"$type": {}}}]}})", component));
    Step(3);
    // Some mistakes show only when the script is called. A component need not know these messages,
    // so the results are not checked.
    for (const char* call : {"StartCHeckRoutine", "RandomVfx", "SpawnEnemy"}) Find("It").SendMessage(call);
    ExpectProblem(problem);
  }
}

TEST_F(ScriptsTest, ARopeHoldsItsLoadAndWindsIn) {
  LoadScene(R"({"name": "Load", "id": "load", "position": [0, -1, 0],
                "components": [{"$type": "SphereCollider"}, {"$type": "Rigidbody"}]},
    {"name": "Winch", "components": [{"$type": "Rope", "load": "#load", "restLength": 3}, {"$type": "RopeCursor"},
                                     {"$type": "CursorController", "minLength": 1}]})");
  // The load falls from 1 to 3 below the winch, the rest length of the rope. One RopeShorter then
  // keeps winding until minLength stops it at 1.
  StepSeconds(2);
  EXPECT_TRUE(Near(PlaceOf("Load"), {0, -3, 0}, 0.1f));
  Find("Winch").SendMessage("RopeShorter");
  StepSeconds(4);
  EXPECT_TRUE(Near(PlaceOf("Load"), {0, -1, 0}, 0.1f));
}

TEST_F(ScriptsTest, FingersZoomAndThePointerDragsWithinLimits) {
  LoadScene(R"({"name": "Eye", "id": "eye", "tag": "MainCamera", "position": [0, 0, -5],
                "components": [{"$type": "Camera"}, {"$type": "PinchZoom", "camera": "#eye"}]},
    {"name": "Knob", "components": [{"$type": "BoxCollider"}, {"$type": "ObjectDragger"}, {"$type": "ObjectLimit"}]})");
  Camera& camera = Find<Camera>("Eye");
  const auto pointAt = [&](const Vector3& place) { InputQueue::MoveMouse(camera.WorldToScreenPoint(place)), Step(2); };
  // The knob is grabbed 0.2 to the right of its centre and keeps that offset: a pointer at x = 0.7
  // puts it at 0.5. The height of 2 is cut to the limit of 1.
  pointAt({0.2f, 0, 0});
  InputQueue::SetKey(KeyCode::Mouse0, true);
  Step();
  pointAt({0.7f, 2, 0});
  InputQueue::SetKey(KeyCode::Mouse0, false);
  Step();
  EXPECT_TRUE(Near(PlaceOf("Knob"), {0.5f, 1, 0}, 0.02f));

  InputQueue::SetTouch(0, TouchPhase::Began, Vector2(10, 10));
  InputQueue::SetTouch(1, TouchPhase::Began, Vector2(110, 10));
  Step();
  // The fingers go from 100 to 120 pixels apart. Three frames follow this single move, yet the 20
  // pixels must count only once.
  InputQueue::SetTouch(1, TouchPhase::Moved, Vector2(130, 10));
  Step(3);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 50);
}

TEST_F(ScriptsTest, OverlappingShakesEndWhereTheFirstBegan) {
  LoadScene(R"({"name": "Crate", "components": [
    {"$type": "SimpleShake", "shakeDuration": 1, "shakeAmount": 0.5, "decreaseFactor": 2}]})");
  // The second shake begins while the crate is displaced, so it must not take that place for home.
  // At a decrease factor of 2, a duration of 1 is over in 0.5 s.
  for (int i = 0; i < 2; ++i) Find("Crate").SendMessage("StartShaking"), Step(10);
  EXPECT_NE(PlaceOf("Crate"), kZero);
  StepSeconds(0.5f);
  EXPECT_EQ(PlaceOf("Crate"), kZero);
}

TEST_F(ScriptsTest, HooksRouteCreaturesThroughThePool) {
  LoadScene(R"({"id": "glue", "components": [{"$type": "Example"}, {"$type": "CreatureSpawnerHandler"},
    {"$type": "CreatureSpawner", "onDespawn": [{"target": "#glue", "call": "CreatureSpawnerHandler.Despawn"}]}]})");
  Step();
  GameObject& prefab = GameObject::CreateTemplate("Wolf");
  const Handle<GameObject> wolf = CreatureSpawner::Instance()->Spawn(prefab);
  CreatureSpawner::Instance()->Despawn(wolf);
  Step();
  EXPECT_EQ(infoLines.back(), "Despawned");
  // The wolf survives being despawned, and the next spawn of the same prefab hands it out again.
  EXPECT_TRUE(wolf && CreatureSpawner::Instance()->Spawn(prefab) == wolf);
}

TEST_F(ScriptsTest, AnAdvertShowsOnlyWhenAProviderHasOneReady) {
  struct SecondTimeLucky : IAdvertProvider {
    void LoadInterstitial() override { ++loads; }
    // Not ready until a second load, so the first ShowAd with this provider has nothing to show.
    bool IsInterstitialReady() const override { return loads > 1; }
    void ShowInterstitial() override { LogInfo("shown"); }
    int loads = 0;
  };
  LoadScene(R"({"name": "Ads", "components": [{"$type": "SimpleAdsActivator"}]})");
  infoLines.clear();
  Find("Ads").SendMessage("ShowAd");
  *IAdvertProvider::current = std::make_unique<SecondTimeLucky>();
  for (int i = 0; i < 2; ++i) Find("Ads").SendMessage("ShowAd");
  // The whole list is compared, which also proves that the call without a provider and the one
  // before the advert was ready logged nothing.
  EXPECT_EQ(infoLines, (std::vector<std::string>{"shown", "ad loaded"}));
}

TEST_F(ScriptsTest, TheDayWaitsBlendsAndWrapsAtTheEndOfItsList) {
  LoadScene(R"({"components": [{"$type": "DayCicleManager", "cycleUpdateRate": 5,
                                "colorList": [[0, 0, 0, 1], [1, 0, 0, 1], [1, 1, 0, 1]]}]})");
  // The seconds add up, so the checks fall at 4, 10, 17, 32 and 40 s. Each colour holds for 5 s
  // and then blends for 10, so 10 s is halfway to red. After yellow the list starts again at 35 s
  // with the blend from black to red, and 40 s is halfway through that.
  const std::pair<float, Color> day[] = {
      {4, kBlack}, {6, {0.5f, 0, 0, 1}}, {7, {1, 0, 0, 1}}, {15, {1, 1, 0, 1}}, {8, {0.5f, 0, 0, 1}}};
  for (const auto& [seconds, color] : day) {
    StepSeconds(seconds);
    EXPECT_TRUE(Near({Fog().r, Fog().g, Fog().b}, {color.r, color.g, color.b}, 0.03f));
  }
}

TEST_F(ScriptsTest, ALoadedDayGoesOnFromTheHourItWasSavedAt) {
  LoadScene(R"({"name": "Sky", "components": [{"$type": "DayCicleManager", "cycleUpdateRate": 5,
                                "colorList": [[0, 0, 0, 1], [1, 0, 0, 1], [1, 1, 0, 1]]}]})");
  StepSeconds(25);  // Red, and halfway on to yellow.
  SaveLoadManager::Instance()->Save(0);
  StepSeconds(6);
  // Makes sure the day has moved on to yellow; otherwise the colour checked after the load might
  // simply have been left over.
  ASSERT_TRUE(Near({Fog().r, Fog().g, Fog().b}, {1, 1, 0}, 0.03f));

  SaveLoadManager::Instance()->Load(0);
  Step(2);
  EXPECT_TRUE(Near({Fog().r, Fog().g, Fog().b}, {1, 0.5f, 0}, 0.05f));
  StepSeconds(6);
  EXPECT_TRUE(Near({Fog().r, Fog().g, Fog().b}, {1, 1, 0}, 0.03f));
}

TEST_F(ScriptsTest, ZoneFogEndsOnTheColourLastAskedFor) {
  LoadScene(R"({"name": "Zones", "components": [
    {"$type": "FogLerper", "wildColor": "#000000", "discoveredColor": "#ffffff", "duration": 2}]})");
  Find("Zones").SendMessage("FogToDiscovered");
  StepSeconds(1);
  Find("Zones").SendMessage("FogToWild");
  // The way back from halfway fits into 1.1 s. The first fade would still have had a second to
  // run, and must no longer pull the fog towards white.
  StepSeconds(1.1f);
  EXPECT_EQ(Fog(), kBlack);
  // Asking for the colour already reached must not restart a fade from the other one.
  Find("Zones").SendMessage("FogToWild");
  Step(2);
  EXPECT_EQ(Fog(), kBlack);
}

}  // namespace
}  // namespace quorvel
