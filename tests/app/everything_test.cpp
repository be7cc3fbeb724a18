/*
 * Goes through all that the game can load or make, looking for failures rather than checking
 * behaviour. The content files are loaded one by one; then each component type gets a fresh scene
 * with an empty object of its own, where it is stepped, run if it is an action or a condition,
 * copied, saved and destroyed.
 */
#include "core/actions/actions.h"
#include "core/conditions/condition.h"
#include "core/save/save_load_manager.h"
#include "engine/scene/instantiate.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using EverythingTest = GameTest;

TEST_F(EverythingTest, EveryContentFileLoads) {
  const std::vector<std::string> paths = Resources::List();
  EXPECT_GT(paths.size(), 100u);
  for (const std::string& path : paths) EXPECT_TRUE(Resources::LoadFile(path)) << path;
}

// Error lines are in order here: this looks for crashes, hangs and what the sanitizers find.
TEST_F(EverythingTest, AnyComponentSurvivesABareObject) {
  for (const TypeInfo* type : TypeInfo::All()) {
    if (!type->Makes(kindOf<Component>) || type->Makes(kindOf<Transform>)) continue;
    SCOPED_TRACE(type->fullName);
    Restart();
    LoadScene("");
    const Handle<GameObject> object = GameObject::Create("Bare");
    const Handle<Component> component = object->AddComponent(*type);
    Step(3);

    if (const Handle<IAction> action = component.As<IAction>()) {
      const Handle<IActionsList> list = object->AddComponent<IActionsList>();
      list->actions = {action};
      list->Execute({});
    } else if (const Handle<ICondition> condition = component.As<ICondition>()) {
      const Handle<IConditionsList> list = object->AddComponent<IConditionsList>();
      list->SetConditions({condition});
      list->Check();
    }
    Step(3);

    // The steps above may have destroyed the object, so the handle is tested before it is
    // followed.
    if (object) Instantiate(*object);
    SaveLoadManager::Instance()->Save(0);
    Destroy(object);
    Step(2);
    EXPECT_FALSE(object);
    Quit();
    // Emptied for each type, so that its expected errors are not counted against the next.
    TakeProblems();
  }
}

}  // namespace
}  // namespace quorvel
