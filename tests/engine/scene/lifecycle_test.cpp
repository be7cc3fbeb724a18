/*
 * Tests the order of component calls and what happens when objects, routines, events, scenes and
 * parents change in the middle of things. Most tests work with Probe, which writes each call it
 * gets into the shared text `calls` and then runs whatever the test has hung on that call.
 * TakeCalls returns the text and empties it, so every comparison covers the calls since the last
 * one. Problems are expected as log lines and do not end the frame.
 */
#include "engine/scene/event.h"
#include "engine/scene/instantiate.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

std::string calls;

std::string TakeCalls() { return std::exchange(calls, ""); }

/// Notes every call that it gets, and does in it what the test has asked for.
class Probe final : public Component {
public:
  Handle<Probe> peer;
  std::map<std::string, std::function<void()>> on;

  // Describing the field lets a scene set it, as "peer": "#b" does below.
  static void Describe(TypeBuilder<Probe>& type) { type.Field("peer", &Probe::peer); }

  // Tells whether the peer was already linked and its object active when this component woke.
  void Awake() override { Note(peer && peer->gameObject().ActiveInHierarchy() ? "awake+peer" : "awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  // Tells an object destroyed by itself from one that goes with its scene.
  void OnDestroy() override { Note(gameObject().GetScene()->IsUnloading() ? "unload" : "destroy"); }
  void OnApplicationQuit() override { Note("quit"); }

  // Writes the call down before running the test's action, so calls caused by that action follow
  // it in the text. Looking the name up first keeps `on` from gaining empty functions that would
  // fail when called.
  void Note(const std::string& call) {
    calls += fmt::format("{}{}.{}", calls.empty() ? "" : " ", Name(), call);
    if (on.contains(call)) on[call]();
  }

  /// Counts the frames that it lives through in `*steps`, reading its own memory each time.
  Routine Tick(int* steps) {
    // Counts first and waits afterwards, so a new routine counts once at its start. Reading `on`
    // touches the component even after it has been destroyed, if the routine runs on.
    for (;; co_yield kNextFrame) *steps += static_cast<int>(on.size()) + 1;
  }
};
QUORVEL_REGISTER(Probe);

class LifecycleTest : public GameTest {
protected:
  // The text outlives a test, so calls from an earlier one must be cleared.
  LifecycleTest() { calls.clear(); }

  static Probe& Make(std::string name, Handle<Transform> parent = {}) {
    return *GameObject::Create(std::move(name), parent).AddComponent<Probe>();
  }
};

TEST_F(LifecycleTest, CallsComeInOrder) {
  LoadScene(R"({"name": "A", "components": [{"$type": "Probe", "peer": "#b"}]},
               {"name": "B", "id": "b", "components": [{"$type": "Probe", "enabled": false}]},
               {"name": "C", "active": false, "components": [{"$type": "Probe"}]})");
  // A wakes after its link to B is made, although B comes later in the scene. A disabled component
  // still wakes; one on an inactive object gets no call.
  EXPECT_EQ(TakeCalls(), "A.awake+peer A.enable B.awake");
  Step(2);
  // The first frame has no fixed update, and Start comes once, before the first Update.
  EXPECT_EQ(TakeCalls(), "A.start A.update A.late A.fixed A.update A.late");

  Time::SetScale(0);
  Find("A").SetActive(false);
  Find<Probe>("B").SetEnabled(true);
  // Destruction waits for the end of the frame: B still starts and updates before it goes. C never
  // woke, so it is destroyed without a call. At time scale 0 no fixed update runs.
  Destroy(Find("B"));
  Destroy(Find("C"));
  Step();
  EXPECT_EQ(TakeCalls(), "A.disable B.enable B.start B.update B.late B.disable B.destroy");

  Find("A").SetActive(true);
  Step();
  Quit();
  // Enabled a second time, A does not start again. Quit is told before the disabling and
  // unloading.
  EXPECT_EQ(TakeCalls(), "A.enable A.update A.late A.quit A.disable A.unload");
}

TEST_F(LifecycleTest, ATemplateSleepsAndItsCopyWakesInPlace) {
  WriteFile("Thing.json", R"({"position": [1, 0, 0], "components": [{"$type": "Probe"}]})");
  const Handle<Probe> original = Resources::Load<Probe>("Thing");
  Step();
  // Loading a template makes its components but wakes none of them; the copy wakes inside
  // Instantiate.
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_TRUE(Near(Instantiate(*original, {0, 5, 0}, kIdentity)->transform().Position(), {0, 5, 0}));
  EXPECT_EQ(TakeCalls(), "Thing(Clone).awake Thing(Clone).enable");
}

TEST_F(LifecycleTest, ADeadHandleIsAnErrorLineAndTheFrameGoesOn) {
  Probe& user = Make("User");
  const Handle<Probe> victim = Make("Victim");
  // The first frame destroys the victim. In the second the same action uses the dead handle, which
  // must give an error that names the user and still let Heir update.
  user.on["update"] = [&] { Destroy(victim->gameObject()); };
  Step();
  EXPECT_FALSE(victim);
  Make("Heir");  // Takes the dead one's slot.
  // The handle must not come alive again with the newcomer in its old slot.
  EXPECT_FALSE(victim);

  TakeCalls();
  Step();
  ExpectProblem(R"(a destroyed Probe was used (Probe "User"))");
  EXPECT_NE(TakeCalls().find("Heir.update"), std::string::npos);
}

TEST_F(LifecycleTest, TheHierarchyMayChangeWhileItIsDestroyed) {
  Probe& parent = Make("Parent");
  const Handle<Probe> leaver = Make("Leaver", parent.transform());
  const Handle<Probe> joiner = Make("Joiner");
  const Handle<Probe> bystander = Make("Bystander");
  // While the parent is being destroyed, one child moves out, another object moves in and a
  // component is added. Both objects still die with the parent, and the bystander is left as the
  // only root.
  parent.on["destroy"] = [&] {
    leaver->transform().SetParent(bystander->transform());
    joiner->transform().SetParent(parent.transform());
    parent.gameObject().AddComponent<Probe>();
  };
  Destroy(parent.gameObject());
  Step();
  EXPECT_FALSE(leaver);
  EXPECT_FALSE(joiner);
  EXPECT_EQ(bystander->transform().ChildCount(), 0);
  EXPECT_EQ(Scene::Active().Roots().size(), 1u);
}

TEST_F(LifecycleTest, EndlessSwitchingStopsAtTheDepthLimit) {
  Probe& probe = Make("A");
  // The two actions undo each other without end, each calling the next from inside, until the
  // depth limit cuts them off with a problem.
  probe.on["disable"] = [&] { probe.SetEnabled(true); };
  probe.on["enable"] = [&] { probe.SetEnabled(false); };
  probe.SetEnabled(false);
  ExpectProblem("depth limit");
  // Otherwise the disabling at the end of the test would set the switching off again.
  probe.on.clear();
}

TEST_F(LifecycleTest, ARoutineStopsWithItsHostButNotWhenThatIsDisabled) {
  Probe& host = Make("Host");
  int steps = 0, calledLater = 0;
  const RoutineHandle routine = host.StartRoutine(host.Tick(&steps));
  // First called after 0.1 s and then every 0.5 s. The time up to the check is a little over a
  // second, so calls at 0.1 and 0.6 make two.
  host.CallAfter(
      0.1f, [&] { ++calledLater; }, 0.5f);
  EXPECT_EQ(steps, 1);
  host.SetEnabled(false);
  Step(2);
  // One count at the start and one for each of two frames: disabling the component does not stop
  // its routine.
  EXPECT_EQ(steps, 3);

  host.gameObject().SetActive(false);
  EXPECT_FALSE(routine.IsRunning());
  host.gameObject().SetActive(true);
  StepSeconds(1);
  // Deactivating the object ended the routine for good, and activating it again does not bring it
  // back. The repeated call goes on until the host is destroyed.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(calledLater, 2);

  Destroy(host);
  StepSeconds(1);
  EXPECT_EQ(calledLater, 2);
}

TEST_F(LifecycleTest, ARoutineOutlivesItsOwnersSceneOnAHostThatStays) {
  LoadScene(R"({"name": "Owner", "components": [{"$type": "Probe"}]})");
  Probe& host = Make("Host");
  DontDestroyOnLoad(host.gameObject());
  const Handle<Probe> owner = Find<Probe>("Owner");
  int onHost = 0, onOwner = 0;
  // The routine runs on the host but reads the owner's memory, so that memory has to last as long
  // as the routine, even after the owner is destroyed.
  host.StartRoutine(owner->Tick(&onHost));
  owner->StartRoutine(owner->Tick(&onOwner));

  Scenes::Load("Test");
  Step(3);
  EXPECT_FALSE(owner);
  // One count at the start and three for the frames after it. The routine on the owner stops when
  // the scene goes, before its second count.
  EXPECT_EQ(onHost, 4);
  EXPECT_EQ(onOwner, 1);
}

Routine Failing() {
  co_yield 7;
  throw Error("it broke");
}

// Notes the frame at which each kind of wait ends. `self` is filled when StartRoutine returns,
// which is before the wait ahead of its use is over.
Routine Waits(std::vector<int>* frames, RoutineHandle* self) {
  const auto note = [&] { frames->push_back(Time::Frame()); };
  co_yield RealSeconds(0.49f);
  note();
  co_yield Seconds(0.49f);
  note();
  co_yield Until([] { return Time::Frame() == 100; });
  note();
  const Routine inner = Failing();
  co_yield inner;
  // The inner routine throws after its first yield, so it ends without a result and the outer one
  // carries on.
  if (!inner.Result()) note();
  // Stopped by its own hand, the routine runs on to the next yield and never comes back, so the
  // last note is not made.
  self->Stop();
  co_yield kNextFrame;
  note();
}

Routine Endless() { co_yield Endless(); }

TEST_F(LifecycleTest, WaitsEndOnTheirOwnClocks) {
  Time::SetScale(0.5f);
  std::vector<int> frames;
  Probe& host = Make("Host");
  RoutineHandle routine = host.StartRoutine(Waits(&frames, &routine));
  Step(110);
  // At 60 frames a second, 0.49 real seconds end at frame 30. At half speed the same game time
  // takes 0.98 s, or 59 frames: 30 + 59 = 89. The inner routine fails one frame after 100.
  EXPECT_EQ(frames, (std::vector{30, 89, 100, 101}));
  ExpectProblem("it broke");

  EXPECT_FALSE(host.StartRoutine(Endless()).IsRunning());
  ExpectProblem("depth limit");
}

TEST_F(LifecycleTest, ListenersMayChangeOrDestroyTheirEvent) {
  auto event = std::make_unique<Event<int>>();
  Probe &first = Make("First"), &second = Make("Second"), &gone = Make("Gone");
  std::string heard;
  event->Listen(gone, [&] { heard += "gone "; });
  // During the call this listener removes itself and the second one, adds a new one and throws.
  // The second is no longer called, the new one waits for the next Raise, and the last is still
  // heard.
  event->Listen(first, [&](int value) {
    heard += fmt::format("first{} ", value);
    event->Forget(first);
    event->Forget(second);
    // Destroys the event in the middle of its own Raise.
    event->Listen(first, [&] { event.reset(), heard += "late "; });
    throw Error("it broke");
  });
  event->Listen(second, [&] { heard += "second "; });
  event->Listen([&] { heard += "last "; });
  // A listener tied to a destroyed component falls silent without being forgotten.
  Destroy(gone);
  Step();

  event->Raise(1);
  ExpectProblem(R"(it broke (Probe "First"))");
  event->Raise(2);
  EXPECT_EQ(heard, "first1 last last late ");
}

TEST_F(LifecycleTest, ScenesLoadInTheBackgroundAndCanBeHeldBack) {
  std::string objects = R"({"name": "Level"})";
  // Seven templates give the load enough to do that one step does not finish it.
  for (int i = 0; i < 7; ++i) {
    WriteFile(fmt::format("Prop{}.json", i), "{}");
    objects += fmt::format(R"(, {{"template": "Prop{}"}})", i);
  }
  WriteScene("Level", objects);
  WriteScene("Annex", R"({"name": "Annex"})");
  LoadScene(R"({"name": "Menu"})");

  const auto load = Scenes::LoadAsync("Level");
  load->allowSceneActivation = false;
  Step();
  EXPECT_GT(load->progress, 0);
  EXPECT_LT(load->progress, SceneOperation::kReady);
  Step(10);
  // Held back, the load stops at kReady and the old scene stays open.
  EXPECT_EQ(load->progress, SceneOperation::kReady);
  EXPECT_TRUE(FindObject("Menu"));

  load->allowSceneActivation = true;
  // Asked for after Level, Annex is added to it. In the other order, Level would have closed it.
  Scenes::Load("Annex", LoadSceneMode::Additive);
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(FindObject("Menu"));
  EXPECT_TRUE(FindObject("Level") && FindObject("Annex"));
  EXPECT_EQ(Scene::Active().name, "Level");

  Scenes::UnloadAsync("Annex");
  const auto last = Scenes::UnloadAsync("Level");
  Step();
  EXPECT_FALSE(FindObject("Annex"));
  // With Annex gone first, Level is the last scene, and unloading it fails.
  EXPECT_TRUE(last->failed);
  ExpectProblem("the only one open");
}

TEST_F(LifecycleTest, TransformsFollowTheirParents) {
  Transform& parent = GameObject::Create("Parent").transform();
  Transform& child = GameObject::Create("Child").transform();
  parent.SetPositionAndRotation({1, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(Vector3(2));
  child.SetPosition({5, 0, 0});
  child.SetParent(parent);
  // The child is 4 m along world x, which is the turned parent's z, and the parent's scale of 2
  // halves that to 2. Its own scale is halved too, so its size in the world stays the same.
  EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
  EXPECT_TRUE(Near(child.LossyScale(), kOne));

  parent.Rotate(Euler(0, 90, 0));
  // Turned to 180 degrees, the parent's z points along world -z: 2 * 2 = 4 m from x = 1.
  EXPECT_TRUE(Near(child.Position(), {1, 0, -4}));
  EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3}));
  // A parent cannot become the child of its own child.
  EXPECT_THROW(parent.SetParent(child), Error);

  child.SetPosition({NAN, 0, 0});
  ExpectProblem("not finite");
  // A position that is not finite is reported and dropped; the old one stays.
  EXPECT_TRUE(Near(child.Position(), {1, 0, -4}));
}

}  // namespace
}  // namespace quorvel
