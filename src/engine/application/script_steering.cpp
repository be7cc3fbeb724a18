#include "engine/application/script_steering.h"

#include "engine/application/field_query.h"
#include "engine/application/script_point.h"
#include "engine/input/input_queue.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/geometry/convex.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

// Fingers that a script's own `touch` lines are unlikely to use.
constexpr int kStickFinger = 30;
constexpr int kViewFinger = 31;

// Metres.
constexpr float kArrival = 0.35f;
constexpr float kArmsLength = 1.3f;  ///< For a character, who stands on the spot itself.
constexpr float kFarthestFromMesh = 3;
constexpr float kAimTolerance = 0.25f;

const Transform& Eye() {
  if (!Camera::Main()) throw Error("there is no main camera");
  return Camera::Main()->transform();
}

Vector3 MiddleOf(const GameObject& object) {
  const Handle<Collider> collider = object.GetComponent<Collider>();
  return collider && collider->Enabled() ? collider->GetBounds().Center() : object.transform().Position();
}

const GameObject* FindNearest(const std::string& name, const Vector3& from, FunctionRef<bool(GameObject&)> accepts) {
  const GameObject* nearest = nullptr;
  float least = kInfinity;
  FindObject([&](GameObject& object) {
    if (object.tag != name && !HasName(object, name)) return false;
    const float distance = Distance(object.transform().Position(), from);
    if (distance < least && accepts(object)) {
      nearest = &object;
      least = distance;
    }
    return false;
  });
  return nearest;
}

/// The collider that stands between the camera and `point`, neither the object's nor the player's; null for none.
const Collider* ColliderBetween(const GameObject& object, const Vector3& eye, const Vector3& point) {
  const Vector3 way = point - eye;
  RaycastHit buffer[16];
  const auto hits =
      Physics::RaycastAll({eye, way}, buffer, Length(way), {kDefaultRaycastLayers, QueryTriggerInteraction::Ignore});
  const auto between = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& hit) {
    return !hit.collider->transform().IsChildOf(object.transform()) &&
           hit.collider->transform().Root().gameObject().tag != "Player";
  });
  return between == hits.end() ? nullptr : between->collider.Get();
}

bool IsInSight(const GameObject& object, const Vector3& eye, const Vector3& point) {
  return !ColliderBetween(object, eye, point);
}

/// What drawn hides `point` from the camera: an opaque surface beyond its near plane, of a mesh that is neither the
/// object's nor the player's; null for nothing. Meshes that bones deform, and those that characters hold or wear, swing
/// about with their limbs and would hide a point for a frame now and then: a character's body is its collider.
const MeshRenderer* DrawnBetween(const GameObject& object, const Camera& camera, const Vector3& point) {
  const Vector3 eye = camera.transform().Position();
  const float least = camera.nearClipPlane / std::max(Distance(eye, point), 1e-6f);
  for (Renderer* renderer : Renderer::All()) {
    auto* drawn = dynamic_cast<MeshRenderer*>(renderer);
    if (!drawn || dynamic_cast<const SkinnedMeshRenderer*>(renderer) || !drawn->mesh || !renderer->IsVisible()) {
      continue;
    }
    Transform& place = drawn->transform();
    if (place.IsChildOf(object.transform()) || place.Root().gameObject().tag == "Player" ||
        drawn->GetComponentInParent<CharacterController>()) {
      continue;
    }
    const Bounds bounds = drawn->WorldBounds();
    const geometry::Box box{.center = bounds.Center(), .extents = bounds.Extents()};
    if (!bounds.Contains(eye) && !geometry::Cast({eye, Normalized(point - eye)}, Distance(eye, point), box)) continue;
    const Vector3 scale = place.LossyScale();
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const Vector3 from = place.InverseTransformPoint(eye), to = place.InverseTransformPoint(point);
    const Ray ray{from, Normalized(to - from)};
    const float length = Distance(from, to);
    // Through a triangle beyond the near plane, from the side that it shows.
    const auto crosses = [&](const Vector3& a, const Vector3& b, const Vector3& c) {
      const auto contact = geometry::Cast(ray, length, geometry::Triangle{a, b, c});
      return contact && contact->distance > least * length;
    };
    const Mesh& mesh = *drawn->mesh;
    for (size_t part = 0; part < mesh.subMeshes.size(); ++part) {
      const Material& material = drawn->MaterialAt(part);
      if (material.blend != BlendMode::Opaque) continue;
      const SubMesh& run = mesh.subMeshes[part];
      for (uint32_t i = run.firstIndex; i + 2 < run.firstIndex + run.indexCount; i += 3) {
        const Vector3& a = mesh.vertices[mesh.triangles[i]];
        const Vector3& b = mesh.vertices[mesh.triangles[i + 1]];
        const Vector3& c = mesh.vertices[mesh.triangles[i + 2]];
        const bool front = mirrored ? crosses(a, c, b) : crosses(a, b, c);
        if (front || (material.doubleSided && (mirrored ? crosses(a, b, c) : crosses(a, c, b)))) return drawn;
      }
    }
  }
  return nullptr;
}

}  // namespace

std::string WhyNotInView(const std::string& name) {
  const Camera* camera = Camera::Main();
  if (!camera) return "there is no main camera";
  const Vector3 eye = camera->transform().Position();
  const GameObject* object = FindNearest(name, eye, [](GameObject& each) { return each.ActiveInHierarchy(); });
  if (!object) return fmt::format("there is no active object \"{}\"", name);

  const Handle<Collider> collider = object->GetComponent<Collider>();
  const Bounds bounds =
      collider ? collider->GetBounds() : Bounds{object->transform().Position(), object->transform().Position()};
  // Nearer to the head than this, a camera shows little but the head; and a picture that shows the head but not the
  // middle of the body shows little else.
  constexpr float kNearest = 1;
  const Vector3 head = bounds.Center() + kUp * bounds.Extents().y * 0.8f;
  const auto isOnScreen = [&](const Vector3& screen) {
    return screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x <= Screen::Width() &&
           screen.y <= Screen::Height();
  };
  const Vector3 onScreen = camera->WorldToScreenPoint(head);
  if (!isOnScreen(onScreen)) {
    return fmt::format("the head of \"{}\" is off the screen, at ({:.0f}, {:.0f}) and {:.2f} m in front", name,
                       onScreen.x, onScreen.y, onScreen.z);
  }
  if (const float away = Distance(eye, head); away < kNearest) {
    return fmt::format("the camera is {:.2f} m from the head of \"{}\"", away, name);
  }
  if (const Vector3 middle = camera->WorldToScreenPoint(bounds.Center()); !isOnScreen(middle)) {
    return fmt::format("the middle of \"{}\" is off the screen, at ({:.0f}, {:.0f})", name, middle.x, middle.y);
  }
  // A foe before the hero's body may leave his head in sight over its shoulder. A small one before his legs hides
  // less than a picture that shows him from the chest up.
  const Vector3 chest = bounds.Center() + kUp * bounds.Extents().y * 0.4f;
  const auto hider = [&](const Vector3& point, const char* part) -> std::string {
    if (const Collider* between = ColliderBetween(*object, eye, point)) {
      return fmt::format("\"{}\" stands between the camera and the {} of \"{}\"", between->gameObject().name, part,
                         name);
    }
    if (const MeshRenderer* drawn = DrawnBetween(*object, *camera, point)) {
      return fmt::format("\"{}\" hides the {} of \"{}\"", drawn->gameObject().name, part, name);
    }
    return {};
  };
  // What hides a part hides it all round: a spear in flight or a swinging arm crosses it without hiding it.
  constexpr float kRound = 0.1f;  // Metres from the part's middle.
  const Transform& view = camera->transform();
  const Vector3 round[] = {view.Right() * kRound, view.Right() * -kRound, view.Up() * kRound, view.Up() * -kRound};
  for (const auto& [point, part] : {std::pair{head, "head"}, std::pair{chest, "chest"}}) {
    std::string hidden = hider(point, part);
    if (!hidden.empty() && std::all_of(std::begin(round), std::end(round),
                                       [&](const Vector3& by) { return !hider(point + by, part).empty(); })) {
      return hidden;
    }
  }
  return {};
}

std::string ScriptWalk::Steer() {
  const Handle<GameObject> player = FindWithTag("Player");
  if (!player) return "no object is tagged \"Player\"";
  const Vector3 here = player->transform().Position();
  const GameObject* target = FindNearest(name_, here, [](GameObject&) { return true; });
  if (!target) return fmt::format("there is no active object \"{}\"", name_);

  const Vector3 place = target->transform().Position();
  Vector3 goal = NavMesh::SamplePosition(place, kFarthestFromMesh).value_or(place);
  if (!NavMesh::CalculatePath(here, goal, path_) || path_.corners.empty()) path_.corners = {here, goal};
  // The mesh nearest to a solid thing may be the top of it.
  if (Distance(path_.corners.back(), place) < kFarthestFromMesh) goal = path_.corners.back();
  const float left = Length(Flat(goal - here));
  if (left < (target->GetComponent<CharacterController>() ? kArmsLength : kArrival)) return {};

  const auto isAhead = [&](const Vector3& corner) { return Length(Flat(corner - here)) > kArrival; };
  const auto corner = std::find_if(path_.corners.begin() + 1, path_.corners.end(), isAhead);
  const Vector3 next = corner != path_.corners.end() ? *corner : goal;
  const Vector3 way = Euler(0, -Eye().EulerAngles().y, 0) * Normalized(Flat(next - here));
  Push({way.x, way.z});
  return fmt::format("the player is {:.1f} m from \"{}\"", left, name_);
}

void ScriptWalk::Push(Vector2 direction) {
  if (!Input::IsMobile()) {
    constexpr float kHalfSector = 0.38f;  // The sine of half the angle between two of the eight directions.
    const std::pair<KeyCode, float> keys[] = {
        {KeyCode::W, direction.y}, {KeyCode::S, -direction.y}, {KeyCode::D, direction.x}, {KeyCode::A, -direction.x}};
    for (int i = 0; i < 4; ++i) {
      const bool held = keys[i].second > kHalfSector;
      if (std::exchange(held_[i], held) != held) InputQueue::SetKey(keys[i].first, held);
    }
  } else if (direction == Vector2(0)) {
    if (std::exchange(touching_, false)) InputQueue::SetTouch(kStickFinger, TouchPhase::Ended);
  } else {
    const Vector2 point = ScriptPoint("Stick", direction * 0.49f + 0.5f).Find();
    InputQueue::SetTouch(kStickFinger, std::exchange(touching_, true) ? TouchPhase::Moved : TouchPhase::Began, point);
  }
}

std::string ScriptAim::Steer() {
  const Transform& view = Eye();
  const Vector3 eye = view.Position();
  const Handle<GameObject> player = FindWithTag("Player");
  const Vector3 pivot = player ? MiddleOf(*player) : eye;
  const GameObject* seen =
      FindNearest(name_, pivot, [&](GameObject& object) { return IsInSight(object, eye, MiddleOf(object)); });
  // One hidden by a stall or a wall near the camera is still turned to, as a player would, and that swings the camera
  // round the player until it is in sight.
  const GameObject* target = seen ? seen : FindNearest(name_, pivot, [](GameObject&) { return true; });
  if (!target) return fmt::format("no \"{}\" is in sight", name_);

  const Vector3 way = MiddleOf(*target) - eye;
  if (seen && Distance(way, view.Forward() * Length(way)) < kAimTolerance) return {};
  const Vector3 wanted = EulerAngles(LookRotation(way)), now = view.EulerAngles();
  // A camera that circles the player must turn the farther, the nearer to the player its target is.
  const float leverage = Clamp(Length(way) / std::max(Distance(MiddleOf(*target), pivot), 1.f), 1.f, 3.f);
  Turn(Vector2(DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)) * leverage);
  if (!seen) return fmt::format("no \"{}\" is in sight", name_);
  return fmt::format("the view is {:.1f} degrees off \"{}\"", Angle(view.Forward(), way), name_);
}

// The camera's sensitivity is unknown. These gains make up about a third of the error in each frame at the usual one.
void ScriptAim::Turn(Vector2 degrees) {
  constexpr float kPixelsPerDegree = 2;
  if (!Input::IsMobile()) return InputQueue::MoveMouse(Input::MousePosition(), degrees * kPixelsPerDegree);

  constexpr Vector2 kScreensPerDegree(0.001f, 0.0025f), kRest(0.62f, 0.68f);
  constexpr float kReach = 0.1f;
  if (!finger_) {
    finger_ = kRest;
    return InputQueue::SetTouch(kViewFinger, TouchPhase::Began, kRest * Screen::Size());
  }
  if (Distance(*finger_, kRest) > kReach * 0.99f) return LiftFinger();
  finger_ = kRest + ClampLength(*finger_ + degrees * kScreensPerDegree - kRest, kReach);
  InputQueue::SetTouch(kViewFinger, TouchPhase::Moved, *finger_ * Screen::Size());
}

void ScriptAim::LiftFinger() {
  if (std::exchange(finger_, std::nullopt)) InputQueue::SetTouch(kViewFinger, TouchPhase::Ended);
}

}  // namespace quorvel
