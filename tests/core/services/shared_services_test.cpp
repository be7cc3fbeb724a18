/*
 * Exercises services that objects in a scene share: the time scale, object pools, and the camera
 * and event system used for pointer events. Each test sets up small templates or scenes, lets a
 * service act on them, and checks that it undoes its effect or leaves unrelated objects alone.
 */
#include <set>

#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "core/services/module_window.h"
#include "core/services/pool_manager.h"
#include "core/services/time_manager.h"
#include "engine/scene/instantiate.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using SharedServicesTest = GameTest;

class PlainWindow final : public ModuleWindow {
public:
  // The using declarations below make Show and Hide callable from the tests.
  PlainWindow() : ModuleWindow(200, "plainRoot") {}
  using ModuleWindow::Hide;
  using ModuleWindow::Show;
};
QUORVEL_REGISTER(PlainWindow);

TEST_F(SharedServicesTest, AWindowPausesTheGameOnlyWhileItIsOpenAndAlive) {
  WriteFile("Window.json",
            R"({"components": [{"$type": "PlainWindow"}], "children": [{"name": "Root", "active": false}]})");
  LoadScene(R"({"name": "Rootless", "components": [{"$type": "PlainWindow"}]})");
  // A window that can't find its root reports it and must not pause the game, as nothing would be
  // open to end the pause.
  Find<PlainWindow>("Rootless").Show(true);
  ExpectProblem("Unable to find plainRoot");
  EXPECT_EQ(Time::Scale(), 1);

  // A scale other than 1 shows that closing a window goes back to the game's own scale and doesn't
  // simply set 1.
  TimeManager::Instance()->SetTimeScale(0.5f);
  PlainWindow& window = *ModuleWindow::Create({}, "Window")->GetComponent<PlainWindow>();
  window.Show(true);
  EXPECT_TRUE(Find("Root").ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0);
  window.Hide();
  EXPECT_EQ(Time::Scale(), 0.5f);

  window.Show(true);
  // The window goes down with its scene while still open, without Hide; its pause must end all the
  // same.
  LoadScene("");
  EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(SharedServicesTest, APoolGrowsWhenAllAreInUseAndTakesCopiesBack) {
  WriteFile("Spark.json", R"({"components": [{"$type": "PoolObject", "initCount": 2, "duration": 1}]})");
  const Handle<GameObject> spark = Resources::Load<GameObject>("Spark");
  PoolManager& pools = *PoolManager::Instance();
  std::set<GameObject*> handedOut;
  // The pool starts with 2 copies, so the third pick has to add one, and all three must differ.
  for (int i = 0; i < 3; ++i) handedOut.insert(pools.Pick(spark).Get());
  EXPECT_EQ(handedOut.size(), 3u);

  // One copy is destroyed from outside while in use. The other two return after their duration of
  // 1 second, so the next pick must skip the dead one and reuse a living one. The count of 2 (3
  // made, 1 destroyed) shows that no further copy was made.
  Destroy(*handedOut.begin());
  StepSeconds(1.1f);
  const Handle<GameObject> again = pools.Pick(spark);
  EXPECT_TRUE(handedOut.contains(again.Get()) && again->ActiveInHierarchy());
  EXPECT_EQ(again->transform().Parent()->ChildCount(), 2);
}

TEST_F(SharedServicesTest, APooledTemplateStaysAsAuthoredForEveryoneElse) {
  WriteFile("Crate.json", R"({"components": [{"$type": "BoxCollider"}]})");
  const Handle<GameObject> crate = Resources::Load<GameObject>("Crate");
  const Handle<GameObject> pooled = PoolManager::Instance()->Pick(crate);
  // The template has no PoolObject, so the pool gives one to its copy; the template itself must
  // stay without.
  EXPECT_TRUE(pooled->ActiveSelf() && pooled->GetComponent<PoolObject>());
  EXPECT_TRUE(crate->ActiveSelf());
  EXPECT_FALSE(crate->GetComponent<PoolObject>());

  LoadScene(R"({"name": "Placed", "template": "Crate"})");
  const Handle<GameObject> copy = Instantiate(*crate);
  // Waits past the default duration: the pooled copy is switched off, while the placed and
  // instantiated ones, made after the pick, stay active.
  StepSeconds(PoolObject::DURATION + 1);
  EXPECT_FALSE(pooled->ActiveSelf());
  for (const Handle<GameObject> one : {Handle<GameObject>(&Find("Placed")), copy}) {
    EXPECT_TRUE(one->ActiveInHierarchy()) << one->name;
    EXPECT_FALSE(one->GetComponent<PoolObject>()) << one->name;
  }
}

TEST_F(SharedServicesTest, ATriggerReadiesTheMainCameraForPointerEvents) {
  // There are two cameras, and the tag decides which one is hooked. The scene already has an event
  // system, so the trigger must extend that one and not add a second.
  LoadScene(R"({"components": [{"$type": "Camera"}, {"$type": "EventSystem"}, {"$type": "Trigger"}]},
               {"name": "Main", "tag": "MainCamera", "components": [{"$type": "Camera"}]})");
  Step();
  EXPECT_EQ(HookCamera::GetGameObject(), &Find("Main"));
  EXPECT_EQ(Find("Main").GetComponents<PhysicsRaycaster>().size(), 1u);
  ASSERT_EQ(FindComponents<EventSystem>().size(), 1u);
  EXPECT_TRUE(FindComponent<EventSystem>()->GetComponent<EventSystemManager>());
}

}  // namespace
}  // namespace quorvel
