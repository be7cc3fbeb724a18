/*
 * Actions that change materials, lights, blend shapes, the camera's field of view and reflection
 * probes. Changes that take no time are made in Perform or PerformOn, while those that can last
 * are coroutines that yield a Tween, or one frame after another, and then a final 0. The camera
 * and probe actions split the work: InstantExecute returns true when nothing is left to wait for,
 * and Execute builds on what InstantExecute has checked or stored, so it must not run without it.
 */
#include "core/actions/target_action.h"
#include "core/actions/tween.h"
#include "core/math/easing.h"
#include "core/services/hooks.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"

namespace quorvel {

class ActionChangeColor final : public TargetAction {
public:
  ColorProperty color = kWhite;

  static void Describe(TypeBuilder<ActionChangeColor>& type) { type.Field("color", &ActionChangeColor::color); }

  void PerformOn(GameObject& object, Handle<GameObject> invoker) override {
    // The colour is evaluated only once a renderer has been found; an object without one is passed
    // over.
    if (const auto renderer = object.GetComponent<Renderer>()) renderer->OwnMaterial().color = color.GetValue(invoker);
  }
};
QUORVEL_REGISTER(ActionChangeColor);

class ActionChangeTexture final : public TargetAction {
public:
  Texture2DProperty texture;

  static void Describe(TypeBuilder<ActionChangeTexture>& type) { type.Field("texture", &ActionChangeTexture::texture); }

  void PerformOn(GameObject& object, Handle<GameObject> invoker) override {
    const Handle<Renderer> renderer = object.GetComponent<Renderer>();
    if (renderer) renderer->OwnMaterial().mainTexture = texture.GetValue(invoker);
  }
};
QUORVEL_REGISTER(ActionChangeTexture);

/// Replaces one of the materials that the renderer has; it never adds one.
class ActionChangeMaterial final : public InstantAction {
public:
  Handle<Material> material;
  TargetGameObject targetRenderer;
  NumberProperty materialIndex;

  static void Describe(TypeBuilder<ActionChangeMaterial>& type) {
    type.Field("material", &ActionChangeMaterial::material);
    type.Field("targetRenderer", &ActionChangeMaterial::targetRenderer);
    type.Field("materialIndex", &ActionChangeMaterial::materialIndex);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<Renderer> renderer = targetRenderer.GetComponent<Renderer>(invoker);
    if (!renderer) return;
    const int index = materialIndex.GetInt(invoker);
    // One that lists no materials still draws with a first one.
    if (index == 0) return renderer->SetMaterial(material);
    // From 1 up the index has to lie inside the list. With three materials, 1 and 2 are replaced,
    // while 3 and -1 change nothing.
    if (index > 0 && index < std::ssize(renderer->materials)) renderer->materials[index] = material;
  }
};
QUORVEL_REGISTER(ActionChangeMaterial);

class ActionLight final : public InstantAction {
public:
  // A direct handle, not a target to look up, so the action changes the same light whoever the
  // invoker is.
  Handle<Light> lightTarget;
  // Each flag guards the value declared after it, which is neither read nor written while the flag
  // is false.
  bool changeRange = false;
  NumberProperty range = 10;
  bool changeIntensity = false;
  NumberProperty intensity = 1;
  bool changeColor = false;
  ColorProperty color = kWhite;

  static void Describe(TypeBuilder<ActionLight>& type) {
    type.Field("lightTarget", &ActionLight::lightTarget);
    type.Field("changeRange", &ActionLight::changeRange);
    type.Field("range", &ActionLight::range);
    type.Field("changeIntensity", &ActionLight::changeIntensity);
    type.Field("intensity", &ActionLight::intensity);
    type.Field("changeColor", &ActionLight::changeColor);
    type.Field("color", &ActionLight::color);
  }

  void Perform(Handle<GameObject> invoker) override {
    if (!lightTarget) return;
    if (changeRange) lightTarget->range = range.GetValue(invoker);
    if (changeIntensity) lightTarget->intensity = intensity.GetValue(invoker);
    if (changeColor) lightTarget->color = color.GetValue(invoker);
  }
};
QUORVEL_REGISTER(ActionLight);

/// Eases the shape of that name on every skinned mesh of the object and its active descendants.
class ActionBlendShape final : public IAction {
public:
  TargetGameObject skinnedMeshRenderer;
  StringProperty blendShape = "Blend-Shape-Name";
  float duration = 0.1f;  ///< Seconds.
  // The weight that all the shapes end at; each one starts from the weight it has when the action
  // begins.
  NumberProperty weight = 1;

  static void Describe(TypeBuilder<ActionBlendShape>& type) {
    type.Field("skinnedMeshRenderer", &ActionBlendShape::skinnedMeshRenderer);
    type.Field("blendShape", &ActionBlendShape::blendShape);
    type.Field("duration", &ActionBlendShape::duration);
    type.Field("weight", &ActionBlendShape::weight);
  }

  Routine Execute(ActionContext context) override {
    const Handle<GameObject> object = skinnedMeshRenderer.GetGameObject(context.target);
    // Without an object the list stays empty, the tween is skipped and the action goes straight to
    // its last yield.
    const std::vector<Shape> shapes =
        object ? FindShapes(*object, blendShape.GetValue(context.target)) : std::vector<Shape>();
    // `shapes` is captured by reference, which holds because both are locals of this coroutine and
    // live until the tween is over. `end` is read once, so a later change of the property does not
    // bend a running blend.
    const auto blend = [&shapes, end = weight.GetValue(context.target)](float t) {
      for (const Shape& shape : shapes) {
        // A renderer can go away during the tween, so it is tested on every call and the others
        // carry on. With starts of 0 and 40 and an end of 100, the halfway point gives 50 and 70.
        if (shape.renderer) shape.renderer->SetBlendShapeWeight(shape.index, Easing::QuadInOut(shape.start, end, t));
      }
    };
    // The object is the tween's subject, so the blend ends early when the object is gone.
    if (!shapes.empty()) co_yield Tween(object, duration, Time::Now, blend);
    co_yield 0;
  }

private:
  // One shape to ease. The index belongs to that renderer's mesh, since the same name can have
  // another index on another mesh.
  struct Shape {
    Handle<SkinnedMeshRenderer> renderer;
    int index;
    float start;
  };

  static std::vector<Shape> FindShapes(const GameObject& object, std::string_view name) {
    std::vector<Shape> shapes;
    for (const auto renderer : object.GetComponentsInChildren<SkinnedMeshRenderer>()) {
      // A renderer without a mesh gets -1, the same as a mesh without the name, and the test below
      // drops both.
      const int index = renderer->mesh ? renderer->mesh->GetBlendShapeIndex(name) : -1;
      if (index >= 0) shapes.push_back({renderer, index, renderer->GetBlendShapeWeight(index)});
    }
    return shapes;
  }
};
QUORVEL_REGISTER(ActionBlendShape);

class ActionCameraFOV final : public IAction {
public:
  float duration = 0.5f;  ///< Seconds.
  NumberProperty fieldOfView = 60;

  static void Describe(TypeBuilder<ActionCameraFOV>& type) {
    type.Field("duration", &ActionCameraFOV::duration);
    type.Field("fieldOfView", &ActionCameraFOV::fieldOfView);
  }

  // Does the whole job when there is no time to ease over. With a camera and 0.5 seconds it
  // returns false and leaves the change to Execute; with no camera it returns true, as there is
  // nothing to do.
  bool InstantExecute(const ActionContext& context) override {
    const Handle<Camera> camera = HookCamera::Get<Camera>();
    if (camera && duration > 0) return false;
    if (camera) camera->fieldOfView = fieldOfView.GetValue(context.target);
    return true;
  }

  Routine Execute(ActionContext context) override {
    const Handle<Camera> camera = HookCamera::Get<Camera>();
    // The camera is used untested here because InstantExecute returns false only when there is
    // one. Inside the lambda no test is needed either: Tween checks the camera before each call.
    const auto zoom = [camera, start = camera->fieldOfView, end = fieldOfView.GetValue(context.target)](float t) {
      camera->fieldOfView = Easing::ExpoInOut(start, end, t);
    };
    co_yield Tween(camera, duration, Time::Now, zoom);
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionCameraFOV);

class ActionReflectionProbes final : public IAction {
public:
  Handle<ReflectionProbe> reflectionProbe;
  bool waitTillComplete = true;

  static void Describe(TypeBuilder<ActionReflectionProbes>& type) {
    type.Field("reflectionProbe", &ActionReflectionProbes::reflectionProbe);
    type.Field("waitTillComplete", &ActionReflectionProbes::waitTillComplete);
  }

  bool InstantExecute(const ActionContext&) override {
    // Starts the render and keeps its id, by which Execute asks whether this render is done.
    // Without waiting, the action is over here while the probe may still be rendering.
    if (reflectionProbe) renderID = reflectionProbe->RenderProbe();
    return !reflectionProbe || !waitTillComplete;
  }

  // Looks again once a frame. A probe that goes away ends the wait too, since its render could
  // never be reported as finished.
  Routine Execute(ActionContext) override {
    while (reflectionProbe && !reflectionProbe->IsFinishedRendering(renderID)) co_yield kNextFrame;
    co_yield 0;
  }

private:
  // Carries the id from InstantExecute to Execute; the next run overwrites it.
  int renderID = 0;
};
QUORVEL_REGISTER(ActionReflectionProbes);

}  // namespace quorvel
