#pragma once

#include <map>
#include <vector>

#include "engine/animation/humanoid.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/transform.h"

namespace quorvel {

class Animator;

/// Hangs objects on the bones of the model that it is on, and remembers what hangs where.
class CharacterAttachments final : public Component {
public:
  struct Attachment {
    Handle<GameObject> prefab;    ///< What `Attach` was given.
    Handle<GameObject> instance;  ///< Its copy, or the same object when that lay in a scene.
    Vector3 locPosition;
    Quaternion locRotation;
  };

  struct EventData {
    Handle<GameObject> attachment;
    HumanBodyBones bone = HumanBodyBones::Hips;
    bool isDestroy = false;
  };
  using AttachmentEvent = SceneEvent<EventData>;

  std::map<HumanBodyBones, std::vector<Attachment>> attachments;
  AttachmentEvent onAttach;
  AttachmentEvent onDetach;

  static void Describe(TypeBuilder<CharacterAttachments>& type);

  /// Starts an empty table; what was attached stays where it is.
  void Setup(Animator& animator);

  /// A template is copied; an object of a scene is moved. Gives what now hangs there.
  Handle<GameObject> Attach(HumanBodyBones bone, Handle<GameObject> prefab, const Vector3& position,
                            const Quaternion& rotation, Space space = Space::Self);

  /// Leaves all that hangs on the bone in the scene where it is, and gives it.
  std::vector<Handle<GameObject>> Detach(HumanBodyBones bone) { return DetachOrDestroy(bone, false); }
  void Remove(HumanBodyBones bone) { DetachOrDestroy(bone, true); }
  /// False when it is not attached.
  bool Detach(Handle<GameObject> instance) { return DetachOrDestroy(instance, false); }
  bool Remove(Handle<GameObject> instance) { return DetachOrDestroy(instance, true); }

private:
  std::vector<Handle<GameObject>> DetachOrDestroy(HumanBodyBones bone, bool destroy);
  bool DetachOrDestroy(Handle<GameObject> instance, bool destroy);
  void Release(GameObject& instance, HumanBodyBones bone, bool destroy);

  Handle<Animator> animator_;
};

}  // namespace quorvel
