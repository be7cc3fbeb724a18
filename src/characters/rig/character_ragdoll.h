#pragma once

#include <vector>

#include "characters/rig/ragdoll_builder.h"

namespace quorvel {

class Character;
class CharacterAnimator;

/// Lets a humanoid character go limp, follows it as it falls, and blends it back into its get-up clip.
class CharacterRagdoll {
public:
  enum class State { Normal, Ragdoll, Recover };

  /// Gives the character's model its dormant bodies, unless that is not humanoid.
  explicit CharacterRagdoll(Character& character);

  bool IsInitialized() const { return !bones_.empty(); }
  State GetState() const { return state_; }

  /// Goes limp, or gets up, from whatever state it is in; does nothing without bodies. Going limp while limp only
  /// takes the new `autoStandUp`, with which it gets up once it lies still; getting up while standing or getting up
  /// plays the get-up clip from the present pose.
  void Ragdoll(bool active, bool autoStandUp);
  /// Back to `Normal` at once and where the character is, without getting up.
  void Reset();

  /// Late in each frame.
  void Update();

private:
  /// A transform of the model, with its pose as the body lay.
  struct HumanChunk {
    Handle<Transform> transform;
    Vector3 animatedPosition;  ///< Local, from before the fall: joints stretch a little.
    Quaternion localRotation;
  };

  void AddChunks(const Transform& parent);
  void SetLimp(bool limp);
  void GoLimp();
  void FollowBody();
  void StartRecover();
  void SnapToGround();
  void BlendIntoAnimation(float progress);
  /// Level, from the knees towards the head.
  Vector3 LyingDirection() const;
  Transform& Anchor(RagdollBone bone) const { return *bones_[static_cast<int>(bone)].anchor; }

  Character& character_;
  Handle<CharacterAnimator> charAnimator_;
  Handle<Transform> model_;
  std::vector<RagdollPart> bones_;
  std::vector<HumanChunk> chunks_;

  State state_ = State::Normal;
  bool autoStandUp_ = false;
  float changeTime_ = 0;
  float stableTime_ = 0;
  Vector3 followVelocity_;
  Vector3 modelPosition_, hipsPosition_;  // The model's is local and from before the fall; the hips' is in the world.
  Quaternion modelRotation_, hipsRotation_;
};

}  // namespace quorvel
