/*
 * Copies an object with all below it, either as a template or as an instance in a scene. During
 * the copy each original points to its counterpart through `copy_`, which serves both to redirect
 * references and to find the result. An instance is then named, placed and posed before it is
 * activated, while a template stops after the copying.
 */
#include "engine/scene/instantiate.h"

#include "engine/base/depth_guard.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace quorvel {

/// Copies a hierarchy in two passes: first its shape, so that the second can point references at their copies.
class Copier {
public:
  explicit Copier(const GameObject& original) : original_(original) {}
  // Runs on an error too. A mark left behind would make a later copy redirect references to this
  // one's objects.
  ~Copier() { Unmark(original_); }

  GameObject& Copy() {
    GameObject& copy = CopyShape(original_);
    CopyFields(original_);
    return copy;
  }

  Object* CopyOf(const Object& original) const { return original.copy_; }

private:
  static GameObject& CopyShape(const GameObject& from) {
    GameObject& to = World::MakeObject(from.components_.size());
    to.name = from.name;
    to.tag = from.tag;
    to.layer_ = from.layer_;
    to.activeSelf_ = from.activeSelf_;
    from.copy_ = &to;

    const Transform& source = from.transform();
    Transform& target = to.transform();
    target.localPosition_ = source.localPosition_;
    target.localRotation_ = source.localRotation_;
    target.localScale_ = source.localScale_;
    source.copy_ = &target;

    // The transform comes first in the list and every new object already has its own, so it is
    // skipped here and its pose is copied by hand above.
    for (const Component* component : from.Components().subspan(1)) {
      Component& copy = World::Attach(to, component->Type());
      copy.enabled_ = component->enabled_;
      component->copy_ = &copy;
    }
    target.children_.reserve(source.children_.size());
    for (const Transform* child : source.children_) {
      target.children_.emplace_back(&CopyShape(child->gameObject()).transform())->parent_ = &target;
    }
    return to;
  }

  static void CopyFields(const GameObject& from) {
    for (const Object* component : from.Components().subspan(1)) {
      const Description& description = component->Type().Described();
      description.Copy(component->copy_, component);
      // The plain copy still refers to the originals. A handle whose target is marked lies within
      // the hierarchy and moves to the copy; one to an object outside it stays as it is.
      description.Visit(component->copy_, [](ObjectHandle& handle) {
        if (const Object* target = handle.GetObject(); target && target->copy_) handle = ObjectHandle(target->copy_);
      });
    }
    for (const Transform* child : from.transform().children_) CopyFields(child->gameObject());
  }

  static void Unmark(const GameObject& object) {
    object.copy_ = nullptr;
    for (const Component* component : object.components_) component->copy_ = nullptr;
    for (const Transform* child : object.transform().children_) Unmark(child->gameObject());
  }

  const GameObject& original_;
};

GameObject& CopyAsTemplate(const GameObject& original) { return Copier(original).Copy(); }

Object* detail::Instantiate(const Object& original, const CopyPlacement& placement) {
  // Activating the copy below can wake components that instantiate in turn, so the guard spans the
  // whole call.
  const DepthGuard guard("copies that make copies");
  if (!guard) return nullptr;

  const Component* component = As<Component>(const_cast<Object&>(original));
  GameObject* copy = nullptr;
  Object* result = nullptr;
  {
    // The inner scope clears the marks before anything wakes, since a waking component may copy
    // the same original again. For the same reason `CopyOf` has to be asked inside it.
    Copier copier(component ? component->gameObject() : static_cast<const GameObject&>(original));
    copy = &copier.Copy();
    result = copier.CopyOf(original);
  }
  copy->name += "(Clone)";
  World::Place(*copy, placement.parent.Get(), &Scene::Active());
  // The position and rotation are given together or not at all, so one test covers both. A world
  // pose can only be set once the parent is known.
  if (placement.position) copy->transform().SetPositionAndRotation(*placement.position, *placement.rotation);
  World::RefreshActive(*copy);
  return result;
}

}  // namespace quorvel
