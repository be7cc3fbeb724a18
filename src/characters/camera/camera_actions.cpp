/*
 * Instant actions that change the camera found through HookCamera: how smoothly it follows, which
 * layers it draws and how it shakes. Each Perform looks the camera up anew and does nothing when
 * there is none. The two shakes share a base class that keeps their settings and packs them into a
 * CameraShake, which the subclass then hands to the camera controller.
 */
#include "characters/camera/camera_controller.h"
#include "core/actions/action.h"
#include "core/services/hooks.h"
#include "core/variables/targets.h"
#include "engine/render/camera.h"

namespace quorvel {
namespace {

class ActionCameraDamping final : public InstantAction {
public:
  float dampingTranslation = 0.1f;  ///< Seconds.
  float dampingRotation = 0.1f;

  static void Describe(TypeBuilder<ActionCameraDamping>& type) {
    type.Field("dampingTranslation", &ActionCameraDamping::dampingTranslation);
    type.Field("dampingRotation", &ActionCameraDamping::dampingRotation);
  }

  void Perform(Handle<GameObject>) override {
    const Handle<CameraController> camera = HookCamera::Get<CameraController>();
    if (!camera) return;
    // The adventure motor reads this value whenever it moves its rig, as the smooth time for
    // trailing the target, so a change shows from its next update. Nothing here puts the old value
    // back.
    camera->cameraSmoothTime.positionDuration = dampingTranslation;
    camera->cameraSmoothTime.rotationDuration = dampingRotation;
  }
};

class ActionCameraCullingMask final : public InstantAction {
public:
  LayerMask cullingMask = kAllLayers;

  static void Describe(TypeBuilder<ActionCameraCullingMask>& type) {
    type.Field("cullingMask", &ActionCameraCullingMask::cullingMask);
  }

  void Perform(Handle<GameObject>) override {
    // The whole mask is replaced, not merged: layers missing from the new one are no longer drawn.
    if (const Handle<Camera> camera = HookCamera::Get<Camera>()) camera->cullingMask = cullingMask;
  }
};

class ShakeAction : public InstantAction {
public:
  // Roughness and magnitude have no initialisers because the constructor makes each subclass
  // supply its own defaults.
  float roughness;
  float magnitude;
  bool shakePosition = true;
  bool shakeRotation = true;
  bool setOrigin = false;
  TargetGameObject origin{GameObjectTarget::Camera};
  float radius = 10;

  static void Describe(TypeBuilder<ShakeAction>& type) {
    type.Field("roughness", &ShakeAction::roughness);
    type.Field("magnitude", &ShakeAction::magnitude);
    type.Field("shakePosition", &ShakeAction::shakePosition);
    type.Field("shakeRotation", &ShakeAction::shakeRotation);
    type.Field("setOrigin", &ShakeAction::setOrigin);
    type.Field("origin", &ShakeAction::origin);
    type.Field("radius", &ShakeAction::radius);
  }

protected:
  ShakeAction(float roughness, float magnitude) : roughness(roughness), magnitude(magnitude) {}

  CameraShake MakeShake(float seconds, Handle<GameObject> invoker) const {
    // The origin is resolved when the action runs, against that run's invoker. With setOrigin off
    // the source stays null, though radius is still passed on.
    const Handle<Transform> source = setOrigin ? origin.GetTransform(invoker) : nullptr;
    return {seconds, roughness, magnitude, shakePosition, shakeRotation, source, radius};
  }
};

/// Shakes the camera, less and less.
class ActionCameraShakeBurst final : public ShakeAction {
public:
  float duration = 1;  ///< Seconds.

  static void Describe(TypeBuilder<ActionCameraShakeBurst>& type) {
    type.Field("duration", &ActionCameraShakeBurst::duration);
  }

  ActionCameraShakeBurst() : ShakeAction(10, 0.5f) {}

  void Perform(Handle<GameObject> invoker) override {
    if (const auto camera = HookCamera::Get<CameraController>()) camera->AddShake(MakeShake(duration, invoker));
  }
};

/// Starts a shake that goes on, or lets it fade.
class ActionCameraShakeSustain final : public ShakeAction {
public:
  enum class Type { StartShake, StopShake };

  Type type = Type::StartShake;
  // Read only when stopping; a start ignores it.
  float fadeTime = 3;  ///< Seconds.

  static void Describe(TypeBuilder<ActionCameraShakeSustain>& type) {
    type.Field("type", &ActionCameraShakeSustain::type);
    type.Field("fadeTime", &ActionCameraShakeSustain::fadeTime);
  }

  ActionCameraShakeSustain() : ShakeAction(5, 0.2f) {}

  void Perform(Handle<GameObject> invoker) override {
    const Handle<CameraController> camera = HookCamera::Get<CameraController>();
    if (!camera) return;
    // Stopping returns before a shake is built, so the inherited settings have no effect in this
    // mode.
    if (type == Type::StopShake) return camera->StopSustainShake(fadeTime);
    // The length is 0 because a sustained shake has none of its own: it is ended by a later action
    // set to StopShake, not by a duration as the burst is.
    camera->SetSustainShake(MakeShake(0, invoker));
  }
};

}  // namespace

QUORVEL_REGISTER(ActionCameraDamping);
QUORVEL_REGISTER(ActionCameraCullingMask);
QUORVEL_REGISTER(ShakeAction);
QUORVEL_REGISTER(ActionCameraShakeBurst);
QUORVEL_REGISTER(ActionCameraShakeSustain);

}  // namespace quorvel
