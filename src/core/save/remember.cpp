/*
 * Two components that carry an object's transform, and its active or destroyed state, through
 * saved games. Each pairs a small record struct with a component that fills it in `GetSaveData`
 * and applies it in `OnLoad`. Both file their record under the id from `GetID`, so that id has to
 * stay the same between saving and loading.
 */
#include "core/save/saveable.h"
#include "engine/math/text_forms.h"
#include "engine/scene/scene.h"

namespace quorvel {
namespace {

struct TransformMemory {
  Vector3 position;     ///< In the world.
  Quaternion rotation;  ///< In the world.
  // Relative to the parent, unlike the two above.
  Vector3 scale = kOne;

  static void Describe(TypeBuilder<TransformMemory>& type) {
    type.Field("position", &TransformMemory::position)
        .Field("rotation", &TransformMemory::rotation)
        .Field("scale", &TransformMemory::scale);
  }
};

struct ActiveMemory {
  enum class State { Active, Inactive, Destroyed };

  State state = State::Active;

  static void Describe(TypeBuilder<ActiveMemory>& type) { type.Field("state", &ActiveMemory::state); }
};

/// Brings something about an ordinary object back when a profile is loaded.
template <class Memory>
class RememberBase : public Saveable<Memory> {
public:
  std::string GetUniqueName() override { return this->GetID(); }
};

class RememberTransform final : public RememberBase<TransformMemory> {
public:
  bool rememberPosition = true;
  bool rememberRotation = true;
  bool rememberScale = true;

  static void Describe(TypeBuilder<RememberTransform>& type) {
    type.Field("rememberPosition", &RememberTransform::rememberPosition)
        .Field("rememberRotation", &RememberTransform::rememberRotation)
        .Field("rememberScale", &RememberTransform::rememberScale);
  }

  // Records all three values whatever the flags say. The flags count only in `OnLoad`, so one that
  // is switched on later also works with records made before.
  TransformMemory GetSaveData() override {
    LogInfo("Saving data: {}", ToText(transform().LocalScale()));
    return {transform().Position(), transform().Rotation(), transform().LocalScale()};
  }

  // Leaves the object where it is, so a load that has no record for it does not move it.
  void ResetData() override {}

  void OnLoad(const TransformMemory& memory) override {
    LogInfo("On Load Memory Transform: {}", ToText(memory.scale));
    if (rememberPosition) transform().SetPosition(memory.position);
    if (rememberRotation) transform().SetRotation(memory.rotation);
    if (rememberScale) transform().SetLocalScale(memory.scale);
  }
};
QUORVEL_REGISTER(RememberTransform);

/// Remembers whether its object is active, inactive or destroyed, from the first time that it is active.
class RememberActive final : public RememberBase<ActiveMemory> {
public:
  using State = ActiveMemory::State;

  void Awake() override {
    RememberBase::Awake();
    defaultState_ = gameObject().ActiveSelf();
  }

  ActiveMemory GetSaveData() override {
    // Destruction is tested before the active flag, because an object that is about to go can
    // still report itself as active.
    if (destroyedInPlay_ || gameObject().IsDoomed()) return {State::Destroyed};
    return {gameObject().ActiveSelf() ? State::Active : State::Inactive};
  }

  void ResetData() override { gameObject().SetActive(defaultState_); }

  void OnLoad(const ActiveMemory& memory) override {
    // The scene brings the object back when it loads, so it has to be destroyed again each time
    // the record is applied.
    if (memory.state == State::Destroyed) return Destroy(gameObject());
    gameObject().SetActive(memory.state == State::Active);
  }

private:
  // Unloading a scene destroys its objects as well. Without this test, merely leaving the scene
  // would set the flag and have the object recorded as destroyed.
  void OnDestroyGID() override { destroyedInPlay_ = !gameObject().GetScene()->IsUnloading(); }

  bool defaultState_ = true;
  bool destroyedInPlay_ = false;
};
QUORVEL_REGISTER(RememberActive);

}  // namespace
}  // namespace quorvel
