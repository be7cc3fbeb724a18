/*
 * Turns a camera's fields into a View and maps points between screen and world. The mappings call
 * GetView afresh, so they follow the current transform, fields and screen size, and they use
 * HalfSizeAt to undo the projection. Enabled cameras list themselves in `cameras`, which Main and
 * All read.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/per_run.h"
#include "engine/scene/transform.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

PerRun<std::vector<Camera*>> cameras;

/// How far right and up the screen's corner is from the middle of the view, `depth` in front of it.
Vector2 HalfSizeAt(const View& view, float depth) {
  // The projection's diagonal holds one over the half size at depth 1. At 60 degrees the vertical
  // entry is 1.732, so 10 m ahead the view reaches 10 / 1.732 = 5.77 m up. An orthographic view
  // reaches equally far at any depth.
  return (view.IsOrthographic() ? 1 : depth) / Vector2(view.projection[0][0], view.projection[1][1]);
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic);
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("orthographicSize", &Camera::orthographicSize);
  type.Field("nearClipPlane", &Camera::nearClipPlane);
  type.Field("farClipPlane", &Camera::farClipPlane);
  type.Field("cullingMask", &Camera::cullingMask);
  type.Field("clearFlags", &Camera::clearFlags);
  type.Field("backgroundColor", &Camera::backgroundColor);
  type.Field("depth", &Camera::depth);
}

Camera* Camera::Main() {
  // Runs in the order of enabling, so of two tagged cameras the one enabled first wins.
  for (Camera* camera : *cameras) {
    if (camera->gameObject().tag == "MainCamera") return camera;
  }
  return nullptr;
}

std::span<Camera* const> Camera::All() { return *cameras; }

View Camera::GetView() const {
  View view;
  view.position = transform().Position();
  view.rotation = transform().Rotation();
  view.nearPlane = std::max(nearClipPlane, 0.001f);
  // Equal planes would make the projection divide by zero.
  view.farPlane = std::max(farClipPlane, view.nearPlane * 1.01f);
  view.layers = cullingMask;
  view.sky = clearFlags == CameraClearFlags::Skybox;
  if (clearFlags == CameraClearFlags::SolidColor) view.background = backgroundColor;

  const float aspect = Screen::Size().x / Screen::Size().y;
  if (orthographic) {
    const float half = std::max(orthographicSize, 0.001f);
    view.projection = glm::ortho(-half * aspect, half * aspect, -half, half, view.nearPlane, view.farPlane);
  } else {
    view.projection =
        glm::perspective(Clamp(fieldOfView, 0.01f, 179.9f) * kDegToRad, aspect, view.nearPlane, view.farPlane);
  }
  return view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
  const View view = GetView();
  const Vector3 seen = Inverse(view.rotation) * (point - view.position);
  // Depth 0 would divide by zero. Behind a perspective camera the negative depth mirrors x and y,
  // so callers must look at the sign of z.
  const Vector2 fromMiddle = Vector2(seen) / HalfSizeAt(view, seen.z == 0 ? 1e-6f : seen.z);
  return {(fromMiddle + 1.f) / 2.f * Screen::Size(), seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  const View view = GetView();
  // From pixels to -1..1: on a screen 1920 wide, x = 1440 gives 0.5, halfway from the middle to
  // the right edge.
  const Vector2 fromMiddle = Vector2(point) / Screen::Size() * 2.f - 1.f;
  return view.position + view.rotation * Vector3(fromMiddle * HalfSizeAt(view, point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
  const View view = GetView();
  const Vector2 fromMiddle = point / Screen::Size() * 2.f - 1.f;
  // Leads through the point's place on a plane 1 m ahead; orthographic rays are parallel.
  const Vector3 direction = orthographic ? kForward : Normalized(Vector3(fromMiddle * HalfSizeAt(view, 1), 1));
  return {ScreenToWorldPoint({point, view.nearPlane}), view.rotation * direction};
}

void Camera::OnEnable() { cameras->push_back(this); }
void Camera::OnDisable() { std::erase(*cameras, this); }

QUORVEL_REGISTER(Camera);

}  // namespace quorvel
