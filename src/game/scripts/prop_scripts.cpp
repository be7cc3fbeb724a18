/*
 * Gives props simple spatial behaviour: activation by distance, dragging with the pointer and
 * confinement to a box. The distance check runs on request, the drag follows mouse events and the
 * box is enforced in Update. CarStop has no behaviour and merely marks its object.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"

namespace quorvel {
namespace {

class VehicleUpgradeDistanceChecker final : public Component {
public:
  static constexpr float kReachSquared = 5;

  Handle<GameObject> origin;
  std::vector<Handle<GameObject>> objects;

  static void Describe(TypeBuilder<VehicleUpgradeDistanceChecker>& type) {
    type.Field("origin", &VehicleUpgradeDistanceChecker::origin);
    type.Field("objects", &VehicleUpgradeDistanceChecker::objects);
    type.Operation("SortDistances", &VehicleUpgradeDistanceChecker::SortDistances);
  }

  /// Activates the first object that is within reach.
  void SortDistances() {
    // List order decides, not nearness, and nothing is sorted or switched off again.
    for (const Handle<GameObject> object : objects) {
      bool inReach = false;
      TryStep(*this, [&] {
        // Compares squares to spare a root, so the reach is about 2.24 units. An offset of (1, 0,
        // 2) has a square of exactly 5 and is out of reach.
        inReach = LengthSquared(object->transform().Position() - origin->transform().Position()) < kReachSquared;
      });
      if (inReach) return object->SetActive(true);
    }
  }
};
QUORVEL_REGISTER(VehicleUpgradeDistanceChecker);

/// Lets the pointer drag its object, at a fixed depth from the camera.
class ObjectDragger final : public Component, public IMouseListener {
public:
  void OnMouseDown() override {
    TryStep(*this, [&] {
      // The depth must be set before the offset, because PointerInWorld uses it. It then stays the
      // same until the next press.
      depth_ = MainCamera().WorldToScreenPoint(transform().Position()).z;
      // Keeps the object from jumping to the pointer: grabbed at 4.8 with its centre at 5, it
      // keeps 0.2, and a pointer at 6 puts it at 6.2.
      offset_ = transform().Position() - PointerInWorld();
    });
  }

  void OnMouseDrag() override {
    TryStep(*this, [&] { transform().SetPosition(PointerInWorld() + offset_); });
  }

private:
  static Camera& MainCamera() { return *Handle(Camera::Main()); }
  Vector3 PointerInWorld() const { return MainCamera().ScreenToWorldPoint({Input::MousePosition(), depth_}); }

  float depth_ = 0;
  Vector3 offset_;
};
QUORVEL_REGISTER(ObjectDragger);

/// Keeps its local position inside a box.
class ObjectLimit final : public Component {
public:
  float minX = 0, maxX = 1;
  float minY = 0, maxY = 1;
  float minZ = 0, maxZ = 1;

  static void Describe(TypeBuilder<ObjectLimit>& type) {
    type.Field("minX", &ObjectLimit::minX);
    type.Field("maxX", &ObjectLimit::maxX);
    type.Field("minY", &ObjectLimit::minY);
    type.Field("maxY", &ObjectLimit::maxY);
    type.Field("minZ", &ObjectLimit::minZ);
    type.Field("maxZ", &ObjectLimit::maxZ);
  }

  void Update() override {
    const Vector3 at = transform().LocalPosition();
    // The box is in the parent's space, so it moves along with the parent. With the default
    // limits, an x of 1.4 is put back to 1.
    transform().SetLocalPosition({Clamp(at.x, minX, maxX), Clamp(at.y, minY, maxY), Clamp(at.z, minZ, maxZ)});
  }
};
QUORVEL_REGISTER(ObjectLimit);

/// A marker.
class CarStop final : public Component {};
QUORVEL_REGISTER(CarStop);

}  // namespace
}  // namespace quorvel
