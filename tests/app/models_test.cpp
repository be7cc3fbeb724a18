/*
 * Loads the models and props, and checks the knight's clips against the numbers that movement and
 * weapons rely on. Play builds a scene with one animated hero; the tests advance his animator by
 * hand and read the bones.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

class ModelsTest : public GameTest {
protected:
  // The clip is the controller's one state, so it plays from its start without parameters or
  // transitions.
  Animator& Play(std::string_view clip) {
    LoadScene(fmt::format(R"({{"name": "Hero", "template": "Models/Characters/Knight", "components": [{{
      "$type": "Animator", "controller": {{"states": [{{"clip": "Models/Characters/Clips#{}"}}]}}}}]}})",
                          clip));
    return Find<Animator>("Hero");
  }
};

TEST_F(ModelsTest, EveryModelAndPropLoads) {
  for (const char* folder : {"Models", "Props"}) {
    const std::vector<std::string> paths = Resources::List(folder);
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(Resources::Load<GameObject>(path)) << path;
  }
}

TEST_F(ModelsTest, APlantedFootHoldsStillAtTheGaitsSpeed) {
  const struct {
    const char* clip;
    Vector3 velocity;
    float soleFlatAt;  ///< Seconds.
  } gaits[] = {{"Walk", {0, 0, 2}, 0.12f},     {"Run", {0, 0, 4}, 0.06f},        {"RunRight", {4, 0, 0}, 0.06f},
               {"RunBack", {0, 0, -4}, 0.11f}, {"Shamble", {0, 0, 1.4f}, 0.18f}, {"Stomp", {0, 0, 1.6f}, 0.16f}};
  constexpr float kSpan = 0.025f;
  for (const auto& [clip, velocity, soleFlatAt] : gaits) {
    Animator& animator = Play(clip);
    const Transform& foot = *animator.GetBoneTransform(HumanBodyBones::LeftFoot);
    animator.Evaluate(soleFlatAt);
    const Vector3 planted = foot.Position();
    // Evaluate moves on by a span, so this pose is at soleFlatAt + kSpan.
    animator.Evaluate(kSpan);
    // The clip plays on the spot, so a planted foot slides back as fast as the body would go
    // forward. Running at 4, it slides 4 * 0.025 = 0.1, and adding that must give its first place.
    EXPECT_TRUE(Near(foot.Position() + velocity * kSpan, planted, 0.004f)) << clip;
    EXPECT_EQ(animator.GetFloat("IK_leftFoot"), 1) << clip;
    EXPECT_LT(animator.GetFloat("IK_rightFoot"), 0.5f) << clip;
  }
}

TEST_F(ModelsTest, AnAimedWeaponPointsAheadInItsDocumentedGrip) {
  const struct {
    const char* clip;
    HumanBodyBones hand;
    Vector3 grip;
  } aims[] = {{"RifleAim", HumanBodyBones::RightHand, {0, 90, 90}},
              {"BazookaAim", HumanBodyBones::RightHand, {0, 90, 90}},
              {"BowDrawn", HumanBodyBones::LeftHand, {0, -90, -90}}};
  for (const auto& [clip, hand, grip] : aims) {
    Animator& animator = Play(clip);
    animator.Evaluate(0.3f);
    // The grip is a turn in the hand's axes, so it multiplies from the right.
    const Quaternion weapon = animator.GetBoneTransform(hand)->Rotation() * Euler(grip);
    EXPECT_TRUE(Near(weapon * kForward, kForward, 0.01f)) << clip;
    EXPECT_TRUE(Near(weapon * kUp, kUp, 0.2f)) << clip;
  }
}

}  // namespace
}  // namespace quorvel
