/*
 * Turns button calls and touches into changes of a rope's length, a push on a body and a camera's
 * zoom. The rope and push components work alike: an operation sets a flag, Update acts on it every
 * frame, and it stays set until Pause or Reset. PinchZoom keeps no state between frames and works
 * from the current touches alone.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/services/rope.h"

namespace quorvel {
namespace {

/// Winds the rope on its object in or out, for buttons to call.
class CursorController final : public Component {
public:
  float minLength = 0.1f;
  float speed = 1;  ///< Metres a second.
  bool MoreLenght = false;
  bool MinusLenght = false;

  static void Describe(TypeBuilder<CursorController>& type) {
    type.Field("minLength", &CursorController::minLength);
    type.Field("speed", &CursorController::speed);
    type.Field("MoreLenght", &CursorController::MoreLenght);
    type.Field("MinusLenght", &CursorController::MinusLenght);
    type.Operation("RopeLonger", &CursorController::RopeLonger);
    type.Operation("RopeShorter", &CursorController::RopeShorter);
    type.Operation("Pause", &CursorController::Pause);
  }

  void RopeLonger() { MoreLenght = true; }
  void RopeShorter() { MinusLenght = true; }
  void Pause() { MoreLenght = MinusLenght = false; }

  void Update() override {
    // Shortening wins when both flags are set, and lengthening is then forgotten. Going from
    // shorter to longer therefore needs a call to Pause in between.
    if (MinusLenght) MoreLenght = false;
    if (!MinusLenght && !MoreLenght) return;
    TryStep(*this, [&] {
      const float length = GetComponent<Rope>()->restLength;
      if (MinusLenght && length <= minLength) return;
      // The length is read from the Rope but changed through the RopeCursor. From a length of 3 at
      // speed 1, a frame of 0.02 seconds gives 3.02 or 2.98.
      GetComponent<RopeCursor>()->ChangeLength(length + (MoreLenght ? speed : -speed) * Time::Delta());
    });
  }
};
QUORVEL_REGISTER(CursorController);

/// Pushes its body up, left, down or right, for buttons to call.
class WrapRopePlayerController final : public Component {
public:
  float acceleration = 50;
  bool W = false, A = false, S = false, D = false;

  static void Describe(TypeBuilder<WrapRopePlayerController>& type) {
    type.Field("acceleration", &WrapRopePlayerController::acceleration);
    type.Field("W", &WrapRopePlayerController::W);
    type.Field("A", &WrapRopePlayerController::A);
    type.Field("S", &WrapRopePlayerController::S);
    type.Field("D", &WrapRopePlayerController::D);
    type.Operation("Ww", &WrapRopePlayerController::Ww);
    type.Operation("Aa", &WrapRopePlayerController::Aa);
    type.Operation("Ss", &WrapRopePlayerController::Ss);
    type.Operation("Dd", &WrapRopePlayerController::Dd);
    type.Operation("Reset", &WrapRopePlayerController::Reset);
  }

  void Ww() { W = true; }
  void Aa() { A = true; }
  void Ss() { S = true; }
  void Dd() { D = true; }
  void Reset() { W = A = S = D = false; }

  void Update() override {
    // The flags count as 0 or 1, so opposite ones cancel out. W and D together give (1, 1), which
    // normalising shortens to about (0.71, 0.71), so a diagonal push is no stronger than a
    // straight one.
    const Vector3 direction = Normalized(Vector3(D - A, W - S, 0));
    if (direction == kZero) return;
    TryStep(*this, [&] { GetComponent<Rigidbody>()->AddForce(direction * acceleration, ForceMode::Acceleration); });
  }
};
QUORVEL_REGISTER(WrapRopePlayerController);

// Zooms by the change in distance between two fingers: spreading them narrows the view, and
// closing them widens it.
class PinchZoom final : public Component {
public:
  float perspectiveZoomSpeed = 0.5f;  ///< Degrees for each pixel.
  float orthoZoomSpeed = 0.5f;        ///< Metres for each pixel.
  Handle<Camera> camera;

  static void Describe(TypeBuilder<PinchZoom>& type) {
    type.Field("perspectiveZoomSpeed", &PinchZoom::perspectiveZoomSpeed);
    type.Field("orthoZoomSpeed", &PinchZoom::orthoZoomSpeed);
    type.Field("camera", &PinchZoom::camera);
  }

  void Update() override {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 2) return;
    const Vector2 gap = touches[0].position - touches[1].position;
    // Taking this frame's movement off the gap gives the previous gap. Fingers now at x 100 and
    // 300 that each moved 10 pixels outwards were 180 apart and are 200 apart, so pinch is -20,
    // and a field of view of 60 becomes 50 at the default speed.
    const float pinch = Length(gap - (touches[0].deltaPosition - touches[1].deltaPosition)) - Length(gap);
    TryStep(*this, [&] {
      if (camera->orthographic) {
        // The lower bound keeps the size positive; there is no upper one.
        camera->orthographicSize = std::max(camera->orthographicSize + pinch * orthoZoomSpeed, 0.1f);
      } else {
        // A perspective view needs an angle strictly between 0 and 180 degrees, so the limits stop
        // just short of both.
        camera->fieldOfView = Clamp(camera->fieldOfView + pinch * perspectiveZoomSpeed, 0.1f, 179.9f);
      }
    });
  }
};
QUORVEL_REGISTER(PinchZoom);

}  // namespace
}  // namespace quorvel
