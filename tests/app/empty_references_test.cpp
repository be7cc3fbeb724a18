#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/actions/actions.h"
#include "core/conditions/condition.h"
#include "engine/physics/listeners.h"
#include "engine/ui/pointer_events.h"
#include "game/menus/audio/mirrowen.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using EmptyReferencesTest = GameTest;

// Calls that an error may still end, and why that costs nothing: each raises its set-up error before it changes
// anything. Each must still be ended, or it leaves the list.
const std::map<std::string_view, std::string_view> kUnjudged = {
    {"CharacterSelectMenuController.Start, Update", "a carousel without characters is a mistake in the scene"},
    {"CharacterSelectMenuController.GetCharacter", "a carousel without characters is a mistake in the scene"},
    {"CharacterSelectMenuController.SelectNextCharacter", "a carousel without characters is a mistake in the scene"},
    {"LevelSelectMenuController.Start, Update", "a carousel without levels is a mistake in the scene"},
    {"LevelSelectMenuController.ChangeLevel", "a carousel without levels is a mistake in the scene"},
    {"DayCicleManager.Start, Update", "a day needs its colours"},
    {"SaveGameUI.SaveData_quickSlot", "without a player there is nothing to save"},
    {"SaveGameUI.SavePositions", "without a player there is nothing to save"},
    {"SaveGameUI.LoadnSetPosition", "without a player there is nothing to place"},
};

// What the engine calls on the pointer's, the mouse's and the physics' events, each once with a plain event.
std::vector<std::pair<std::string_view, std::function<void()>>> EventCalls(Component& component, Collider& other) {
  static const PointerEventData event;
  std::vector<std::pair<std::string_view, std::function<void()>>> calls;
  const auto add = [&]<class Handler>(std::string_view name, void (Handler::*method)(const PointerEventData&)) {
    if (auto* handler = dynamic_cast<Handler*>(&component))
      calls.emplace_back(name, [=] { (handler->*method)(event); });
  };
  add("OnPointerEnter", &IPointerEnterHandler::OnPointerEnter);
  add("OnPointerDown", &IPointerDownHandler::OnPointerDown);
  add("OnBeginDrag", &IBeginDragHandler::OnBeginDrag);
  add("OnDrag", &IDragHandler::OnDrag);
  add("OnEndDrag", &IEndDragHandler::OnEndDrag);
  add("OnDrop", &IDropHandler::OnDrop);
  add("OnPointerUp", &IPointerUpHandler::OnPointerUp);
  add("OnPointerClick", &IPointerClickHandler::OnPointerClick);
  add("OnScroll", &IScrollHandler::OnScroll);
  add("OnSubmit", &ISubmitHandler::OnSubmit);
  add("OnPointerExit", &IPointerExitHandler::OnPointerExit);
  if (auto* mouse = dynamic_cast<IMouseListener*>(&component)) {
    calls.emplace_back("OnMouseEnter", [=] { mouse->OnMouseEnter(); });
    calls.emplace_back("OnMouseDown", [=] { mouse->OnMouseDown(); });
    calls.emplace_back("OnMouseDrag", [=] { mouse->OnMouseDrag(); });
    calls.emplace_back("OnMouseUp", [=] { mouse->OnMouseUp(); });
    calls.emplace_back("OnMouseExit", [=] { mouse->OnMouseExit(); });
  }
  if (auto* trigger = dynamic_cast<ITriggerListener*>(&component)) {
    calls.emplace_back("OnTriggerEnter", [=, &other] { trigger->OnTriggerEnter(other); });
    calls.emplace_back("OnTriggerStay", [=, &other] { trigger->OnTriggerStay(other); });
    calls.emplace_back("OnTriggerExit", [=, &other] { trigger->OnTriggerExit(other); });
  }
  if (auto* body = dynamic_cast<ICollisionListener*>(&component)) {
    const Collision collision{other, other.gameObject(), {}, kUp};
    calls.emplace_back("OnCollisionEnter", [=] { body->OnCollisionEnter(collision); });
    calls.emplace_back("OnCollisionExit", [=] { body->OnCollisionExit(collision); });
  }
  return calls;
}

// Every component alone on an object, with each reference empty, without a player and then beside a bare one and the
// menus' sounds: each of its calls may log that something is missing, but none may be ended by it, or the state changes
// and events after the missing step would be lost. A line that one frame's call has logged does not come again in the
// next frames.
TEST_F(EmptyReferencesTest, NoCallOfAnyComponentEndsAtAnEmptyReference) {
  std::vector<std::string> ended, repeated;
  std::set<std::string> excused;
  for (const bool withPlayer : {false, true}) {
    for (const TypeInfo* type : TypeInfo::All()) {
      if (!type->Makes(kindOf<Component>) || type->Makes(kindOf<Transform>)) continue;
      Restart();
      LoadScene("");
      int count = EndedCallCount();
      const auto note = [&](std::string_view call) {
        const std::string name = fmt::format("{}.{}", type->name, call);
        const std::string_view where = withPlayer ? " (beside a player)" : "";
        if (EndedCallCount() != count && kUnjudged.contains(name)) {
          excused.insert(name);
        } else if (EndedCallCount() != count) {
          const std::vector<std::string> lines = TakeProblems();
          ended.push_back(fmt::format("{}{}: {}", name, where, lines.empty() ? "" : lines.back()));
        }
        count = EndedCallCount();
      };

      const std::string scene = Scene::Active().name;
      Handle<Collider> touched;
      Handle<GameObject> object;
      Handle<Component> component;
      const auto setUp = [&] {
        GameObject& other = GameObject::Create("Other");
        if (withPlayer) other.tag = "Player";
        // The menus' sounds outlive every scene after the first menu, so calls that use them go further beside one.
        if (withPlayer && !Mirrowen::Instance()) {
          GameObject& sounds = GameObject::Create("Sounds");
          sounds.AddComponent<Mirrowen>();
          sounds.AddComponent<Mirrowen_SceneManager>();
        }
        touched = other.AddComponent<BoxCollider>();
        object = GameObject::Create("Bare");
        component = object->AddComponent(*type);
      };
      setUp();
      const auto run = [&](std::string_view call, const std::function<void()>& body) {
        try {
          body();
        } catch (const std::exception& error) {
          ReportEndedCall(component.Get(), error);
        }
        note(call);
      };
      note("Awake");
      Step(3);
      note("Start, Update");

      if (const Handle<IAction> action = component.As<IAction>()) {
        const Handle<IActionsList> list = object->AddComponent<IActionsList>();
        list->actions = {action};
        list->Execute({});
        Step(3);
        note("Execute");
      } else if (const Handle<ICondition> condition = component.As<ICondition>()) {
        const Handle<IConditionsList> list = object->AddComponent<IConditionsList>();
        list->SetConditions({condition});
        list->Check();
        note("Check");
      }
      for (const OperationInfo& operation : type->Described().operations) {
        // A call that has opened another scene has taken the component with it: the next calls go to a new one.
        if (!component && Scene::Active().name != scene) {
          LoadScene("");
          setUp();
          note("Awake");
          Step(3);
          note("Start, Update");
        }
        if (!component) break;
        const std::shared_ptr<void> argument(operation.parameter ? operation.parameter->create() : nullptr,
                                             [&](void* value) {
                                               if (value) operation.parameter->destroy(value);
                                             });
        run(operation.name, [&] { operation.Call(static_cast<Object*>(component.Get()), argument.get()); });
        Step();
        note(fmt::format("{} (what it started)", operation.name));
      }
      if (component) {
        for (const auto& [call, body] : EventCalls(*component, *touched)) run(call, body);
      }
      Step();
      note("what the events started");

      TakeProblems();
      Step(3);
      note("Update after the calls");
      for (const std::string& line : TakeProblems()) repeated.push_back(fmt::format("{}: {}", type->name, line));
      Destroy(object);
      Step();
      note("OnDisable, OnDestroy");
      Quit();
      TakeProblems();
    }
  }
  for (const std::string& each : ended) ADD_FAILURE() << "ended: " << each;
  for (const std::string& each : repeated) ADD_FAILURE() << "repeated: " << each;
  for (const auto& [call, reason] : kUnjudged) EXPECT_TRUE(excused.contains(std::string(call))) << call;
}

}  // namespace
}  // namespace quorvel
