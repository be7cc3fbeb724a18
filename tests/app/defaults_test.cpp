/*
 * Guards the names that code and content must agree on: resources, scenes, fonts, animator
 * parameters and animator states. Each test loads the real content and looks the names up in
 * tables written out here, so a name that changes in the code has to be changed here too. Most
 * checks carry on after a failure and print the name concerned, so one run can list several
 * missing names.
 */
#include "characters/traversal/climbable.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/resources.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using DefaultsTest = GameTest;

// What the code loads by a name of its own, when content names nothing else.
TEST_F(DefaultsTest, EveryResourceAndSceneThatTheCodeNamesExists) {
  const char* const paths[] = {"Prefabs/Mirrowen",
                               "Quorvel/Crosshair-Default",
                               "Quorvel/Input/TouchStick",
                               "Quorvel/Inventory/ContainerUI",
                               "Quorvel/Inventory/InventoryRPG",
                               "Quorvel/Inventory/MerchantUI",
                               "Quorvel/Messages/FloatingMessage",
                               "Quorvel/Messages/SimpleMessage",
                               "Quorvel/QuestsHUD",
                               "Quorvel/QuestsJournal",
                               "Quorvel/provider.quorvel.default",
                               "Shaders/Blur",
                               "Shaders/BrightnessContrast",
                               "SkillTree/SkillTreeUIAutomatical",
                               "SkillTree/SkillTreeUIManual",
                               "UI/Screen",
                               "Scenes/Login",
                               "Scenes/MainMenu",
                               "Scenes/LoadingScreen"};
  for (const char* path : paths) EXPECT_TRUE(Resources::Exists(path)) << path;
  // Fonts are looked up as files, extension included, through Locate; the paths above have no
  // extension and go through Exists.
  const char* const fonts[] = {"Fonts/Inter-Medium.otf", "Fonts/Inter-Bold.otf", "Fonts/Inter-MediumItalic.otf",
                               "Fonts/Inter-BoldItalic.otf"};
  for (const char* font : fonts) EXPECT_TRUE(Resources::Locate(font)) << font;
}

// An animator ignores a parameter that its controller lacks, so a renamed one would go unnoticed in play.
TEST_F(DefaultsTest, EveryAnimatorParameterThatTheCodeSetsExists) {
  // FindParameter gives an index, so 0 is a hit and only a negative number means that the
  // parameter is missing.
  const auto expectParameters = [](const AnimatorController& controller,
                                   std::initializer_list<const char*> parameters) {
    for (const char* parameter : parameters)
      EXPECT_GE(controller.FindParameter(ParameterId(parameter)), 0) << parameter;
  };
  expectParameters(
      *Resources::Load<AnimatorController>("Characters/Controllers/Humanoid"),
      {"MoveForward", "MoveSides", "TurnSpeed", "Movement", "VerticalSpeed", "RunSpeed", "IsGrounded", "IsSliding",
       "IsDashing", "NormalX", "NormalY", "NormalZ", "Jump", "JumpChain", "Land", "LandForce", "TimeScale"});
  for (const char* clip : {"Traversal/Clips/Ladder", "Traversal/Clips/Ledge"}) {
    // Both clips are checked for the same parameters, so the trace tells which of them a failure
    // belongs to.
    SCOPED_TRACE(clip);
    expectParameters(*Resources::Load<ClimbClip>(clip)->animatorController, {"Move", "MoveX", "MoveY"});
  }

  const struct {
    const char* path;
    std::initializer_list<const char*> parameters;
  } templates[] = {{"Quorvel/Messages/SimpleMessage", {"Show", "Hide", "IsOpen"}},
                   {"Quorvel/Messages/FloatingMessage", {"Close"}},
                   {"Quorvel/QuestsJournal", {"Open"}},
                   {"Quorvel/QuestsHUD", {"Open"}},
                   {"Quorvel/Crosshair-Default", {"Precision"}},
                   {"Weapons/Models/Bow", {"Charge"}}};
  for (const auto& [path, parameters] : templates) {
    SCOPED_TRACE(path);
    // Takes a single animator, inactive ones included, so the parameters listed for a prefab must
    // all be on that one's controller.
    const Handle<Animator> animator =
        Resources::Load<GameObject>(path)->GetComponentInChildren<Animator>(Inactive::Include);
    // Stops the whole test, as the next line dereferences the controller; the templates after this
    // one then go unchecked.
    ASSERT_TRUE(animator && animator->controller);
    expectParameters(*animator->controller, parameters);
  }
}

// An animator that is told to play a state it lacks only warns, so a renamed state would go unnoticed outside play.
TEST_F(DefaultsTest, EveryAnimatorStateThatTheCodePlaysExists) {
  const struct {
    const char* path;
    std::initializer_list<const char*> states;
  } templates[] = {{"Menus/Fader", {"Fader In"}}, {"Menus/Level", {"saveGameUI_open", "SaveTextHUD"}}};
  for (const auto& [path, states] : templates) {
    for (const char* state : states) {
      // Unlike the parameters, a state may be on any animator of the prefab, so the two states of
      // Menus/Level can belong to different ones. The result is judged after all of them have been
      // searched.
      bool found = false;
      for (const Handle<Animator>& animator :
           Resources::Load<GameObject>(path)->GetComponentsInChildren<Animator>(Inactive::Include)) {
        // An animator without a controller counts as lacking the state and is no failure by
        // itself.
        found |= animator->controller && animator->controller->FindState(state) >= 0;
      }
      EXPECT_TRUE(found) << path << ": " << state;
    }
  }
}

}  // namespace
}  // namespace quorvel
