/*
 * Plays controllers written as JSON on a small object and checks the fields they move. Load builds
 * a rig whose root holds an Animator and a Dial, with a second Dial on a child. The tests then set
 * parameters, step the clock, and read the Dial, which also records the events clips call on it.
 * Most expected numbers are blends worked out from weights and times, so a change in timing or
 * mixing shows up as a wrong value.
 */
#include "engine/animation/animator.h"

#include "engine/animation/controller_playable.h"
#include "engine/animation/look_at_constraint.h"
#include "engine/render/material.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

/// Something to animate, and to hear events.
class Dial final : public Component {
public:
  // Nested on purpose, so that a track can reach down several levels, as in "Dial.face.color.a".
  struct Face {
    Color color = kWhite;
    static void Describe(TypeBuilder<Face>& type) { type.Field("color", &Face::color); }
  };

  float value = 0;
  Face face;
  std::string label;
  Handle<Material> material;
  std::string heard;
  float heardWeight = 0;

  // The names given here are the ones tracks and events use, so they have to match the JSON in the
  // tests. Operation makes Hear callable from a clip's events.
  static void Describe(TypeBuilder<Dial>& type) {
    type.Field("value", &Dial::value).Field("face", &Dial::face).Field("label", &Dial::label);
    type.Field("material", &Dial::material).Operation("Hear", &Dial::Hear);
  }
  void Hear(const std::string& word) {
    heard += word;
    // The weight is read during the call, while it still belongs to this event; only the last one
    // is kept.
    heardWeight = GetComponent<Animator>()->EventWeight();
  }
};
QUORVEL_REGISTER(Dial);

/// A clip that holds the dial at a value.
std::string Hold(float value, float length = 1) {
  // Gives a "clip" entry without braces around it, to be pasted into a state or a blend entry. A
  // bare number as a track holds the same value for the whole clip.
  return fmt::format(R"("clip": {{"length": {}, "tracks": {{"Dial.value": {}}}}})", length, value);
}

class AnimatorTest : public GameTest {
protected:
  void Load(const std::string& controller, const std::string& fields = "") {
    // Both arguments are pasted into the object as they are, so the extra fields have to end with
    // a comma, and the controller comes without its outer braces.
    LoadScene(R"({"name": "Rig", "children": [{"name": "Part", "components": [{"$type": "Dial"}]}],
                  "components": [{"$type": "Dial"}, {"$type": "Animator", )" +
              fields + R"("controller": {)" + controller + "}}]}");
    animator = Find<Animator>("Rig");
    dial = Find<Dial>("Rig");
  }

  Handle<Animator> animator;
  Handle<Dial> dial;
};

TEST_F(AnimatorTest, AnimatesAnyDescribedFieldWhileTimeIsPaused) {
  WriteFile("Gold.json", R"({"$type": "Material"})");
  // At half a second, "In" easing gives 8 * 0.5 * 0.5 = 2. Texts and bools do not blend but keep
  // the last key reached. The turn to 540 degrees is halfway at 270, facing left, so the angles
  // are blended as written and not by the shortest way.
  Load(R"("states": [{"clip": {"tracks": {
      "Dial.value": [[0, 0], [1, 8, "In"]],
      "Dial.face.color.a": [[0, 1], [1, 0]],
      "Dial.label": [[0, "first"], [0.4, "second"], [0.8, "third"]],
      "Dial.material": "Gold",
      "Part:GameObject.active": [[0, true], [0.25, false]],
      "Part:Transform.localScale": [2, 2, 2],
      "Part:Transform.localRotation": [[0, [0, 0, 0]], [1, [0, 540, 0]]]}}}])",
       R"("updateMode": "UnscaledTime",)");
  // With the scale at 0, only the unscaled mode moves; once switched to Normal below, the value
  // stays at 2.
  Time::SetScale(0);
  StepSeconds(0.5f);
  EXPECT_NEAR(dial->value, 2, 1e-3f);
  EXPECT_NEAR(dial->face.color.a, 0.5f, 1e-3f);
  EXPECT_EQ(dial->face.color.r, 1);
  EXPECT_EQ(dial->label, "second");
  EXPECT_EQ(dial->material, Resources::Load<Material>("Gold"));
  EXPECT_FALSE(Find("Part").ActiveSelf());
  EXPECT_TRUE(Near(Find("Part").transform().LocalScale(), Vector3(2)));
  EXPECT_TRUE(Near(Find("Part").transform().Forward(), kLeft));

  animator->updateMode = AnimatorUpdateMode::Normal;
  Step(10);
  EXPECT_NEAR(dial->value, 2, 1e-3f);
}

TEST_F(AnimatorTest, AFieldThatAStateDoesNotAnimateKeepsItsValue) {
  // "Off" has no clip, so the field's own value, 4, stands in for it: halfway to 10 that makes 7.
  Load(R"("parameters": {"On": false}, "states": [
      {"name": "Off", "transitions": [{"to": "On", "when": "On", "duration": 1}]},
      {"name": "On", "transitions": [{"to": "Off", "when": "!On", "duration": 1}], )" +
       Hold(10) + "}]");
  dial->value = 4;
  animator->SetBool("On", true);
  StepSeconds(0.5f);
  EXPECT_NEAR(dial->value, 7, 1e-3f);
  StepSeconds(1);
  animator->SetBool("On", false);
  StepSeconds(2);
  // Going back to "Off" leaves the last animated value in place instead of restoring the old 4.
  EXPECT_NEAR(dial->value, 10, 1e-3f);
  // In a state that does not animate the field, the animator must not write it at all, or this 3
  // would be lost in the next step.
  dial->value = 3;
  Step();
  EXPECT_EQ(dial->value, 3);
}

TEST_F(AnimatorTest, TransitionsWaitForConditionsAndExitTimesAndCanBeInterrupted) {
  Load(R"("parameters": {"Go": "Trigger", "Hit": "Trigger", "Level": "Int"},
      "anyState": [{"to": "C", "when": "Hit", "duration": 0.5}], "states": [
      {"name": "A", "transitions": [{"to": "B", "when": "Go && Level >= 2", "duration": 1}], )" +
       Hold(0) + R"(},
      {"name": "B", )" +
       Hold(8) + R"(},
      {"name": "C", "transitions": [{"to": "A"}], )" +
       Hold(20) + "}]");
  // The trigger alone is not enough while "Level" is 0. It must stay set rather than be used up by
  // the failed check, since raising the level is all that starts the transition below.
  animator->SetTrigger("Go");
  Step(5);
  EXPECT_EQ(animator->CurrentState(), "A");

  animator->SetInteger("Level", 2);
  StepSeconds(0.5f);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(dial->value, 4, 1e-3f);

  // The interruption starts from the pose reached so far, 4, and not from either state: halfway to
  // 20 is 12.
  animator->SetTrigger("Hit");
  StepSeconds(0.25f);
  EXPECT_NEAR(dial->value, 12, 1e-3f);
  // "C" leaves without a condition, so it waits for its 1 second clip to end. 0.95 seconds after
  // the hit it is still playing, and at 1.15 it has gone back to "A".
  StepSeconds(0.7f);
  EXPECT_EQ(animator->CurrentState(), "C");
  StepSeconds(0.2f);
  EXPECT_EQ(animator->CurrentState(), "A") << "both triggers are used up";

  // Play jumps without blending, so one step shows the full 8. An unknown name is reported and
  // leaves the state as it was.
  animator->Play("B");
  Step();
  EXPECT_EQ(dial->value, 8);
  animator->Play("Z");
  ExpectProblem("no state \"Z\"");

  // Disabling the component keeps the state, but deactivating the object starts over in the first
  // one and drops pending triggers, or "Hit" would lead to "C".
  animator->SetEnabled(false);
  EXPECT_EQ(animator->CurrentState(), "B");
  animator->SetEnabled(true);
  animator->SetTrigger("Hit");
  Find("Rig").SetActive(false);
  Find("Rig").SetActive(true);
  Step();
  EXPECT_EQ(animator->CurrentState(), "A");
}

TEST_F(AnimatorTest, BlendedClipsKeepInStepAndTheirEventsCarryTheirWeight) {
  // At 0.25 the clips weigh 0.75 and 0.25, so their common length is 0.5 * 0.75 + 2.5 * 0.25 = 1
  // second. After half a second both are halfway, and "b", at 1 of 2.5 seconds, has just passed
  // with weight 0.25.
  Load(R"("parameters": {"Speed": 0.25, "Rate": 1}, "states": [{"x": "Speed", "speedParameter": "Rate", "blend": [
      {"at": 0, "clip": {"loop": true, "tracks": {"Dial.value": [[0, 0], [0.5, 1]]},
                         "events": [{"call": "Hear", "argument": "a"}]}},
      {"at": 1, "clip": {"loop": true, "tracks": {"Dial.value": [[0, 0], [2.5, 1]]},
                         "events": [{"time": 1, "call": "Hear", "argument": "b"}]}}]}])");
  StepSeconds(0.5f);
  EXPECT_NEAR(dial->value, 0.5f, 1e-3f);
  EXPECT_EQ(dial->heard, "ab");
  EXPECT_NEAR(dial->heardWeight, 0.25f, 1e-3f);
  animator->SetFloat("Rate", 2);
  // At double speed this covers 0.6 of a round, from 0.5 to 1.1, so "a" is raised again at the
  // wrap and "b", due at 1.4, is not.
  StepSeconds(0.3f);
  EXPECT_EQ(dial->heard, "aba");
  EXPECT_NEAR(dial->heardWeight, 0.75f, 1e-3f);
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopRaisesEachEventOnceInEitherDirection) {
  // The events are listed out of order, to show that time decides which comes first and not the
  // list.
  const std::string clip = R"("clip": {"tracks": {"Dial.value": [[0, 0], [1, 1]]}, "events": [
      {"time": 1, "call": "Hear", "argument": "z"}, {"call": "Hear", "argument": "a"}]})";
  Load(R"("states": [{"name": "Open", )" + clip + R"(}, {"name": "Close", "speed": -2, )" + clip + "}]");
  StepSeconds(2.5f);
  EXPECT_EQ(dial->value, 1);
  // With a negative speed the clip starts at its end, so 0.1 seconds at -2 leads to 0.8. Both
  // events are heard again, now in reverse, and standing at either end repeats none.
  animator->Play("Close");
  StepSeconds(0.1f);
  EXPECT_NEAR(dial->value, 0.8f, 1e-3f);
  StepSeconds(2);
  EXPECT_EQ(dial->heard, "azza");
}

TEST_F(AnimatorTest, LayersShareTriggersAndAnEmptyStateLetsTheBaseShow) {
  // Closes the first state and opens "Next", so the base and the layer share the same transition
  // text.
  const std::string go = R"("transitions": [{"to": "Next", "when": "Go"}]}, {"name": "Next", )";
  Load(R"("parameters": {"Go": "Trigger"}, "states": [{"name": "First", )" + Hold(1) + "," + go + Hold(2) + R"(}],
          "layers": [{"weight": 0.5, "states": [{"name": "Empty", )" +
       go + Hold(10) + "}]}]");
  Step();
  EXPECT_EQ(dial->value, 1);
  animator->SetTrigger("Go");
  Step();
  // One trigger moves both layers, since it is used up only after all of them have seen it: 2 *
  // 0.5 + 10 * 0.5 = 6.
  EXPECT_EQ(dial->value, 6);
  // Index 1 is the first entry of "layers"; the base is 0.
  animator->SetLayerWeight(1, 1);
  Step();
  EXPECT_EQ(dial->value, 10);
}

TEST_F(AnimatorTest, OverridesSwapClipsAndLeaveTheBaseAlone) {
  WriteFile("Low.json", R"({"$type": "AnimationClip", "tracks": {"Dial.value": 2}})");
  WriteFile("Base.json", R"({"$type": "AnimatorController", "parameters": {"X": 0.5}, "states": [{"x": "X", "blend": [
      {"at": 0, "clip": "Low"}, {"at": 1, )" +
                             Hold(10) + "}]}]}");
  Load(R"("basedOn": "Base", "overrides": {"Low": {"length": 3, "tracks": {"Dial.value": 4}}})");
  Step();
  // The replacement counts for half, 4 * 0.5 + 10 * 0.5 = 7. With the base put back it is 2 * 0.5
  // + 10 * 0.5 = 6, which shows that the override did not touch the loaded base.
  EXPECT_EQ(dial->value, 7);
  EXPECT_EQ(animator->controller->LongestClipLength(), 3);
  animator->controller = Resources::Load<AnimatorController>("Base");
  Step();
  EXPECT_EQ(dial->value, 6);
}

TEST_F(AnimatorTest, AGraphMixesPlayablesThatHaveTheirOwnTimeAndParameters) {
  WriteFile("Ramp.json", R"({"$type": "AnimationClip", "tracks": {"Dial.value": [[0, 0], [10, 10]]}})");
  Load(R"("parameters": {"X": 0}, "states": [{"x": "X", "blend": [{"at": 0, "clip": "Ramp"}, {"at": 1, )" + Hold(100) +
       "}]}]");
  const auto shared = std::make_shared<ControllerPlayable>(*animator->controller);
  const auto own = std::make_shared<ControllerPlayable>(*animator->controller);
  const auto mixer = std::make_shared<MixerPlayable>(2);
  // Weights are divided by their sum, so 1 and 3 count as 0.25 and 0.75.
  mixer->inputs = {{shared, 1}, {own, 3}};
  animator->SetGraph(mixer);
  animator->SetFloat("X", 1);
  own->SetFloat("X", 0);
  own->SetTime(3);
  StepSeconds(1);
  // The first playable has "X" at 1 and gives 100. The second has its own 0 and its own clock,
  // which started at 3, so after a second the ramp gives 4.
  EXPECT_NEAR(dial->value, 100 * 0.25f + 4 * 0.75f, 1e-3f);

  const auto clip = std::make_shared<ClipPlayable>(Resources::Load<AnimationClip>("Ramp"));
  clip->delay = 0.5f;
  clip->speed = 2;
  clip->duration = 3;
  animator->SetGraph(clip);
  StepSeconds(1);
  // The delay passes in real time and the speed applies after it: (1 - 0.5) * 2 = 1. Two seconds
  // later it would be at 5, but the duration stops it at 3.
  EXPECT_NEAR(dial->value, 1, 1e-3f);
  EXPECT_FALSE(clip->IsDone());
  StepSeconds(2);
  EXPECT_NEAR(dial->value, 3, 1e-3f);
  EXPECT_TRUE(clip->IsDone());
}

TEST_F(AnimatorTest, MistakesAreFoundAtLoad) {
  WriteFile("Base.json", R"({"$type": "AnimatorController", "states": [{"name": "Idle", "clip": {}}]})");
  // Each entry pairs a broken controller with a part of the message it must cause. Near misses
  // like "Opn" have to name the likely word, and a controller based on itself must be caught
  // instead of being followed forever.
  const std::pair<std::string, std::string> cases[] = {
      {R"("states": [])", "need a state"},
      {R"("states": [{"name": "A"}, {"name": "A"}])", "two states"},
      {R"("states": [{"name": "Open", "transitions": [{"to": "Opn"}]}])", "did you mean \"Open\""},
      {R"("parameters": {"Go": 0}, "states": [{"transitions": [{"when": "Go && Goo"}]}])", "no parameter \"Goo\""},
      {R"("parameters": {"Go": 0}, "states": [{"transitions": [{"when": "Go > high"}]}])", "expected a number"},
      {R"("states": [{"clip": {"tracks": {"Dial.valu": 1}}}])", "did you mean \"value\""},
      {R"("states": [{"clip": {"tracks": {"Dial.face.color.x": 1}}}])", "no part \"x\""},
      {R"("states": [{"clip": {"tracks": {"Dial.value": [[1, 0], [0, 0]]}}}])", "in order"},
      {R"("basedOn": "Base", "overrides": {"Idel": {}})", "did you mean \"Idle\""},
      {R"("$id": "self", "basedOn": "#self")", "based on itself"},
  };
  int number = 0;
  for (const auto& [fields, problem] : cases) {
    // A new name for each case keeps Resources from having anything loaded under it already.
    const std::string name = fmt::format("Bad{}", ++number);
    WriteFile(name + ".json", R"({"$type": "AnimatorController", )" + fields + "}");
    EXPECT_FALSE(Resources::Load<AnimatorController>(name)) << fields;
    ExpectProblem(problem);
  }

  Load(R"("states": [{"clip": {"tracks": {"Gone:Dial.value": 1}}}])");
  // A track for a child that does not exist is only noticed while playing, and it must be reported
  // once, not again in each step.
  Step(3);
  EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(AnimatorTest, ALookAtConstraintFacesItsSourceWhileItIsActive) {
  // The eye lies to the right, and the offset of 180 degrees turns the sign to face left.
  LoadScene(R"({"name": "Eye", "id": "eye", "position": [5, 0, 0]}, {"name": "Sign", "components": [
      {"$type": "LookAtConstraint", "rotationOffset": [0, 180, 0], "sources": [{"sourceTransform": "#eye"}]}]})");
  Step();
  EXPECT_TRUE(Near(Find("Sign").transform().Forward(), kLeft));
  // While inactive the constraint keeps the last rotation; following the eye to its new place
  // would turn the sign backward.
  Find<LookAtConstraint>("Sign").constraintActive = false;
  Find("Eye").transform().SetPosition({0, 0, 5});
  Step();
  EXPECT_TRUE(Near(Find("Sign").transform().Forward(), kLeft));
}

}  // namespace
}  // namespace quorvel
