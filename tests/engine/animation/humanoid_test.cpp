/*
 * Poses a small human skeleton, built in code, from clips, layers and an IK callback, and compares
 * the world positions of its bones with values worked out by hand. The fixture's constructor
 * places all bones through AddBone before it adds the Animator, so the avatar's map is complete
 * when the Animator gets it. A test then sets a graph made by Clip, steps the game so that the
 * graph takes effect, and reads the outcome through At. The TEST_P tests expect the same numbers
 * from both bodies.
 */
#include "engine/animation/animator.h"
#include "engine/animation/playable.h"
#include "engine/scene/instantiate.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using enum HumanBodyBones;

class IKPass final : public Component, public IAnimatorIKListener {
public:
  // Has to be set before the next animated frame, since calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> pass;
  void OnAnimatorIK(int) override { pass(); }
};
QUORVEL_REGISTER(IKPass);

/// Runs on two bodies in one T-pose: a plain one, and one whose bones have other names and axes of their own.
class HumanoidTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
  HumanoidTest() {
    LoadScene("");
    GameObject& model = GameObject::Create("Model");
    Transform& hips = AddBone(model.transform(), Hips, {0, 2, 0});
    Transform& spine = AddBone(hips, Spine, {0, 2.2f, 0});
    AddBone(AddBone(spine, Neck, {0, 3, 0}), Head, {0, 3.2f, 0});
    // The sum in side() needs each right bone to come directly after its left one in
    // HumanBodyBones.
    for (const int right : {0, 1}) {
      const auto side = [&](HumanBodyBones left) {
        return static_cast<HumanBodyBones>(static_cast<int>(left) + right);
      };
      const float x = right ? 1 : -1;
      AddBone(AddBone(AddBone(hips, side(LeftUpperLeg), {x * 0.2f, 2, 0}), side(LeftLowerLeg), {x * 0.2f, 1, 0}),
              side(LeftFoot), {x * 0.2f, 0, 0});
      AddBone(AddBone(AddBone(spine, side(LeftUpperArm), {x * 0.5f, 3, 0}), side(LeftLowerArm), {x * 1, 3, 0}),
              side(LeftHand), {x * 1.5f, 3, 0});
    }
    animator = model.AddComponent<Animator>([&](Animator& added) { added.avatar = avatar; });
    animator->SetGraph(Clip({}));
  }

  Transform& AddBone(Transform& parent, HumanBodyBones bone, const Vector3& position) {
    const bool foreign = GetParam();
    const int id = static_cast<int>(bone);
    // The mapped body's joint is entered in the avatar as it is named; for the plain body the map
    // stays empty and the enum's own name has to be enough.
    const std::string name = foreign ? avatar->bones[bone] = fmt::format("joint{}", id) : std::string(EnumName(bone));
    Transform& transform = GameObject::Create(name, parent).transform();
    // Set in world space, so a parent's odd turn does not shift its children and both bodies have
    // their joints in the same places.
    transform.SetPositionAndRotation(position, foreign ? Euler(40 + id * 20.f, id * 50.f, 90) : kIdentity);
    return transform;
  }

  static std::shared_ptr<Playable> Clip(const std::map<HumanBodyBones, Vector3>& turns, float planted = 0) {
    const Handle<AnimationClip> clip = CreateAsset<AnimationClip>();
    for (const auto& [bone, turn] : turns) clip->bones.push_back({"", bone, {}, {{0}, {Euler(turn)}}});
    // The map is sorted by bone, so bones[0] is the hips as long as Hips has the lowest value in
    // it.
    if (turns.contains(Hips)) clip->bones[0].position = {{0}, {{0, 0.5f, 0}}};
    if (planted > 0) clip->curves["Planted"] = {{0}, {planted}};
    return std::make_shared<ClipPlayable>(clip);
  }

  Vector3 At(HumanBodyBones bone) const { return animator->GetBoneTransform(bone)->Position(); }

  Handle<Avatar> avatar = CreateAsset<Avatar>();
  Handle<Animator> animator;
};

INSTANTIATE_TEST_SUITE_P(PlainAndMapped, HumanoidTest, testing::Bool());

TEST_P(HumanoidTest, AClipFitsAnySkeleton) {
  ASSERT_TRUE(animator->IsHuman());
  EXPECT_FALSE(animator->GetBoneTransform(Chest));
  EXPECT_FALSE(animator->GetBoneTransform(static_cast<HumanBodyBones>(-1)));
  // The skeleton has no Chest, so that turn must vanish. The hips' 0.5 counts in units of their
  // rest height 2, which gives 1. The right hand goes from (1.5, 3, 0) to (1, 3.5, 0) as the
  // forearm turns up, sinks by 1 with the hips, and the quarter turn about y takes it to (0, 2.5,
  // -1).
  animator->SetGraph(Clip({{Hips, {0, 90, 0}}, {Chest, {90, 0, 0}}, {RightLowerArm, {0, 0, 90}}}));
  Step();
  EXPECT_TRUE(Near(At(Hips), {0, 1, 0}));
  EXPECT_TRUE(Near(At(RightHand), {0, 2.5f, -1}));
}

TEST_P(HumanoidTest, AModelThatTheClipsCannotMoveIsNamed) {
  // A skeleton from elsewhere, without a map: the mapped body above moves, this one would stand frozen.
  GameObject& fox = GameObject::Create("Fox");
  GameObject::Create("pelvis", GameObject::Create("Armature", fox.transform()).transform());
  fox.AddComponent<Animator>()->SetGraph(Clip({{Hips, {0, 90, 0}}, {Spine, {0, 10, 0}}}));
  animator->SetGraph(Clip({{Hips, {0, 90, 0}}}));
  Step(2);
  ExpectProblem(
      R"(the clip "" moves none of its bones: a humanoid's clip needs bones named as HumanBodyBones are (Hips, Spine, Head...), or an avatar on the Animator that maps them (Transform "Fox"))");
}

using AvatarTest = GameTest;

TEST_F(AvatarTest, AMapToABoneThatTheModelLacksIsNamedByItsFile) {
  LoadScene("");
  WriteFile("Characters/Fox.json", R"({ "name": "Fox", "components": [
    { "$type": "Animator", "avatar": { "bones": { "Hips": "pelvis" } } }], "children": [{ "name": "hip" }] })");
  ASSERT_FALSE(Instantiate(*Resources::Load<GameObject>("Characters/Fox"))->GetComponent<Animator>()->IsHuman());
  ExpectProblem(R"(error: Characters/Fox: the model has no bone "pelvis" to be its Hips)");
}

TEST_P(HumanoidTest, AMaskedLayerMovesOnlyItsBones) {
  const Handle<AvatarMask> mask = CreateAsset<AvatarMask>();
  mask->include = {"Spine"};
  mask->exclude = {"LeftUpperArm"};
  const auto mixer = std::make_shared<LayerMixerPlayable>(2);
  mixer->inputs[0] = {Clip({{LeftLowerArm, {0, 0, 90}}}, 1), 1};
  // At weight 0.5 the right forearm gets 45 of its 90 degrees. The leg hangs from the hips,
  // outside the included spine, and the left arm is excluded, so the base layer's bend of it stays
  // whole.
  mixer->inputs[1] = {Clip({{RightLowerArm, {0, 0, 90}}, {LeftUpperLeg, {90, 0, 0}}}), 0.5f, mask};
  animator->SetGraph(mixer);
  Step();
  EXPECT_TRUE(Near(At(RightHand), Vector3(1, 3, 0) + Normalized(Vector3(1, 1, 0)) * 0.5f));
  EXPECT_TRUE(Near(At(LeftHand), {-1, 2.5f, 0}));
  EXPECT_TRUE(Near(At(LeftFoot), {-0.2f, 0, 0}));
  EXPECT_EQ(animator->GetFloat("Planted"), 1);

  mixer->inputs[1].mask = {};
  Step();
  // Without a mask the layer blends curves too, and its clip has no Planted: 1 * 0.5 + 0 * 0.5.
  EXPECT_EQ(animator->GetFloat("Planted"), 0.5f);
}

TEST_P(HumanoidTest, TheIKPassPlacesLimbsAndLeavesNothingBehind) {
  animator->transform().SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
  const Vector3 foot = At(LeftFoot), hand = At(RightHand);
  const Quaternion tilt = Euler(0, 0, 20);
  const Quaternion footRest = animator->GetBoneTransform(LeftFoot)->Rotation();
  const Quaternion headRest = animator->GetBoneTransform(Head)->Rotation();
  IKPass& ik = *animator->gameObject().AddComponent<IKPass>();
  ik.pass = [&] {
    animator->SetIKPosition(AvatarIKGoal::LeftFoot, animator->GetIKPosition(AvatarIKGoal::LeftFoot) + kUp * 0.5f);
    animator->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
    animator->SetIKRotation(AvatarIKGoal::LeftFoot, tilt * animator->GetIKRotation(AvatarIKGoal::LeftFoot));
    animator->SetIKRotationWeight(AvatarIKGoal::LeftFoot, 1);
    animator->SetIKPosition(AvatarIKGoal::RightHand, hand + kForward);
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
    animator->SetLookAtPosition(At(Head) + Vector3(5, 0, 5));
    animator->SetLookAtWeight(0.8f);
  };
  // Three frames, because the pass adds to GetIKPosition: if that gave the last result instead of
  // the animated pose, the foot would climb to 1.5.
  Step(3);
  EXPECT_TRUE(Near(At(LeftFoot), foot + kUp * 0.5f));
  // The model faces +x. Hip and foot are 1.5 apart with two bones of length 1 between them, so the
  // knee stands sqrt(1 - 0.75 * 0.75) = 0.66 out, at x 10.66.
  EXPECT_GT(At(LeftLowerLeg).x, 10.5f) << "a knee bends forward";
  EXPECT_NEAR(Angle(animator->GetBoneTransform(LeftFoot)->Rotation(), tilt * footRest), 0, 0.1f);
  EXPECT_TRUE(Near(At(RightHand), hand + kForward * 0.5f));
  EXPECT_LT(At(RightLowerArm).x, 9.7f) << "an elbow bends back";
  // The model faces 90 degrees and the target lies at 45, so the whole turn is -45, and 0.8 of it
  // is -36.
  EXPECT_NEAR(Angle(animator->GetBoneTransform(Head)->Rotation(), Euler(0, -36, 0) * headRest), 0, 0.1f);

  ik.pass = [] {};
  Step();
  EXPECT_TRUE(Near(At(LeftFoot), foot));
}

TEST_P(HumanoidTest, AnOuterAnimatorDoesNotTakeTheBonesOfAnInnerOne) {
  GameObject& menu = GameObject::Create("Menu");
  animator->transform().SetParent(menu.transform());
  // The plain body is the telling case: its bones have the very names that an Animator without an
  // avatar looks for.
  EXPECT_FALSE(menu.AddComponent<Animator>()->IsHuman());
}

}  // namespace
}  // namespace quorvel
