#include "characters/camera/adventure_motor.h"

#include "characters/camera/camera_controller.h"
#include "core/services/hooks.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace quorvel {
namespace {

/// A camera that stops at walls keeps this far from the top of the target's head where it can, rising over whatever
/// stands close behind, in steps of kLiftStep up to kHighestLift. kCrown is that top over the followed point. Metres.
constexpr float kNearest = 1.2f;
constexpr float kLiftStep = 0.2f;
constexpr float kHighestLift = 1.0f;
constexpr float kCrown = 0.3f;
/// A rise is worth it only where the camera can then go this much farther back. Metres.
constexpr float kLeastGain = 0.3f;
/// The radius of the look from the camera to the target that nobody may hide. Metres.
constexpr float kSightRadius = 0.05f;
/// A character's gear and swinging arms reach past its collider: the look at the middle of the body keeps this far
/// from them. Metres.
constexpr float kBodySightRadius = 0.15f;
/// Risen, the view tilts down as steeply as the target lies below it, as if from at least kLeastAway behind, by at
/// most kSteepestTilt, and never so far that the view looks down more steeply than kSteepestView. Degrees, metres.
constexpr float kLeastAway = 0.3f;
constexpr float kSteepestTilt = 40;
constexpr float kSteepestView = 75;
/// Where it cannot rise, it swings round the target by steps of this many degrees, up to three.
constexpr float kSwingStep = 30;
/// Seconds after the hand last turned the view before the swing changes.
constexpr float kSwingHold = 0.25f;
/// The least speed of the target at which it counts as walking. Metres a second.
constexpr float kSwingWalk = 0.5f;
/// A cramped view looks down until the middle of the target's body is this share of half the picture's height below
/// its centre.
constexpr float kFramedShare = 0.8f;

}  // namespace

void CameraMotorTypeAdventure::Describe(TypeBuilder<CameraMotorTypeAdventure>& type) {
  using Motor = CameraMotorTypeAdventure;
  type.Field("target", &Motor::target);
  type.Field("targetOffset", &Motor::targetOffset);
  type.Field("pivotOffset", &Motor::pivotOffset);
  type.Field("initialDirection", &Motor::initialDirection);
  type.Field("allowOrbitInput", &Motor::allowOrbitInput);
  type.Field("orbitInput", &Motor::orbitInput);
  type.Field("orbitSpeed", &Motor::orbitSpeed);
  type.Field("allowZoom", &Motor::allowZoom);
  type.Field("zoomSpeed", &Motor::zoomSpeed);
  type.Field("initialZoom", &Motor::initialZoom);
  type.Field("zoomSensitivity", &Motor::zoomSensitivity);
  type.Field("zoomLimits", &Motor::zoomLimits);
  type.Field("avoidWallClip", &Motor::avoidWallClip);
  type.Field("stopAtWalls", &Motor::stopAtWalls);
  type.Field("wallClipRadius", &Motor::wallClipRadius);
  type.Field("wallClipLayerMask", &Motor::wallClipLayerMask);
  type.Field("autoRepositionBehind", &Motor::autoRepositionBehind);
  type.Field("autoRepositionTimeout", &Motor::autoRepositionTimeout);
  type.Field("autoRepositionSpeed", &Motor::autoRepositionSpeed);
  type.Reading("currentZoom", &Motor::currentZoom);
}

Transform& CameraMotorTypeAdventure::Pivot() {
  if (!pivot) {
    pivot = GameObject::Create(gameObject().name + " Pivot", transform());
    pivot->transform().SetLocalPosition(kForward * initialZoom + pivotOffset);
  }
  return pivot->transform();
}

void CameraMotorTypeAdventure::EnableMotor() {
  if (const Handle<Transform> followed = target.GetTransform(gameObject())) {
    Handle<Transform> model = followed;
    if (initialDirection == InitDirection::MotorDirection) model = transform();
    if (initialDirection == InitDirection::CameraDirection && HookCamera::Instance()) {
      model = HookCamera::Instance()->transform();
    }
    const Vector3 angles = model->EulerAngles();
    targetRotationX = angles.y + 180;
    targetRotationY = DeltaAngle(0, angles.x);  // Left at 350, it would be clamped to the opposite limit.
    transform().SetPositionAndRotation(followed->Position() + targetOffset, WishedRotation());
  }
  motorEnabled = true;
  wallConstrainZoom = zoomLimits.y;
  desiredZoom = currentZoom = targetZoom = initialZoom;
  Pivot().SetLocalPosition(kForward * targetZoom + pivotOffset);
  cursorLock = Cursor::GetLockMode();
}

void CameraMotorTypeAdventure::UpdateMotor() {
  const float yaw = targetRotationX;
  handTurns = false;
  if (allowOrbitInput && Steer(orbitInput)) {
    orbitInputTime = Time::Now();
    handTurns = targetRotationX != yaw;
    if (handTurns) handTurn = targetRotationX > yaw ? 1 : -1;
    recoverSpeedX = recoverSpeedY = 0;
    // The hand turns the view that it sees: a swing round the target becomes the rig's own turn, lest the camera swing
    // back from where the hand leaves it once it rests.
    if (swing != 0) {
      targetRotationX += swing;
      transform().SetRotation(AngleAxis(swing, kUp) * transform().Rotation());
      swing = swingGoal = swingSpeed = 0;
    }
  }
  const Handle<Transform> followed = target.GetTransform(gameObject());
  if (followed && autoRepositionBehind && Time::Now() > orbitInputTime + autoRepositionTimeout)
    RecoverBehind(*followed);
  LimitAngles();
  if (!followed) return;

  const Handle<CameraController> camera = HookCamera::Get<CameraController>();
  const float smoothTime = camera ? camera->cameraSmoothTime.positionDuration : 0.1f;
  Transform& rig = transform();
  rig.SetPositionAndRotation(
      SmoothDamp(rig.Position(), followed->TransformPoint(targetOffset), velocityPosition, smoothTime, Time::Delta()),
      Lerp(rig.Rotation(), WishedRotation(), Time::Delta() * orbitSpeed));
  UpdateZoom();
}

void CameraMotorTypeAdventure::RecoverBehind(const Transform& followed) {
  const Vector3 angles = followed.EulerAngles();
  targetRotationX = SmoothDampAngle(targetRotationX, angles.y + 180, recoverSpeedX, autoRepositionSpeed, Time::Delta());
  targetRotationY = SmoothDampAngle(targetRotationY, angles.x, recoverSpeedY, autoRepositionSpeed, Time::Delta());
}

void CameraMotorTypeAdventure::UpdateZoom() {
  // In a pause the wheel scrolls the open window.
  if (allowZoom && Time::Scale() > 0) {
    desiredZoom = Clamp(desiredZoom - Input::GetAxis(INPUT_MOUSE_W) * zoomSensitivity, zoomLimits.x, zoomLimits.y);
  }
  currentZoom = std::min(std::max(zoomLimits.x, desiredZoom), wallConstrainZoom);
  targetZoom = Lerp(targetZoom, currentZoom, Time::Delta() * zoomSpeed);
  Pivot().SetLocalPosition(kForward * targetZoom + pivotOffset);
}

void CameraMotorTypeAdventure::FixedUpdate() {
  wallConstrainZoom = zoomLimits.y;
  if (!motorEnabled || !avoidWallClip || !HookCamera::Instance()) return;
  const Vector3 direction = transform().Forward();
  const Ray ray{transform().Position() + direction * wallClipRadius, direction};
  wallConstrainZoom = Clamp(Sweep(ray, wallClipRadius, zoomLimits.y) + wallClipRadius, zoomLimits.x, zoomLimits.y);
}

Vector3 CameraMotorTypeAdventure::GetPosition(CameraController&, bool withoutSmoothing) {
  tilt = 0;
  const Vector3 wished = Pivot().Position();
  const Handle<Transform> followed = avoidWallClip && stopAtWalls ? target.GetTransform(gameObject()) : nullptr;
  if (!followed) {
    swing = swingGoal = 0;
    return wished;
  }
  // From the target itself, since the rig trails it and cuts corners.
  const Vector3 from = followed->TransformPoint(targetOffset);
  Ray ray{from, Normalized(wished - from)};
  float length = Distance(from, wished);
  float room = Sweep(ray, wallClipRadius / 2, length);
  // A camera swung round the target comes back behind it by degrees.
  if (room == kInfinity && swing == 0 && swingGoal == 0) return wished;
  // Under a roof or boughs the way back at the target's own height may be free.
  const Vector3 level = from + Flat(wished - from);
  if (const Ray under{from, Normalized(level - from)}; under.direction != kZero && room < length) {
    const float roomUnder = Sweep(under, wallClipRadius / 2, Distance(from, level));
    if (roomUnder > room) {
      ray = under;
      length = Distance(from, level);
      room = std::min(roomUnder, length);
    }
  }

  // Where a wall or a crowd stands close behind the target, the camera rises over its head rather than come into it:
  // the lowest rise from which it is far enough away and sees the head past everyone, or else the one from which it
  // gets farthest back.
  const float nearest = std::min(kNearest, length);
  // The followed point is about the neck: rising straight up over it only nears the top of the head.
  const Vector3 crown = from + kUp * kCrown;
  float wishedLift = 0;
  bool clearOver = false;
  if (room < nearest) {
    // Rising only serves where the camera can then go back over what stood there: straight over the head it would
    // lose the target below the picture.
    const float least = Length(Flat(ray.GetPoint(room) - from)) + kLeastGain;
    float farthest = least;
    for (float rise = kLiftStep; rise <= kHighestLift + 1e-3f; rise += kLiftStep) {
      const Vector3 place = Lifted(from, ray, length, rise).position;
      const float back = Length(Flat(place - from));
      if (back < least) continue;
      const float away = Distance(crown, place);
      if (away >= nearest &&
          Sweep({from, Normalized(place - from)}, kSightRadius, Distance(from, place)) == kInfinity &&
          !CrowdHidesBody(*followed, from, place)) {
        wishedLift = rise;
        clearOver = true;
        break;
      }
      if (back > farthest + 0.05f) {
        farthest = back;
        wishedLift = rise;
      }
    }
  }
  // Where nothing over the head helps either, as against a tall wall or under the eaves of a roof, it swings round
  // the target to the nearest side from which it is far enough away. A foe in melee, who hides the body from over
  // his own head, it swings round to a side from which the body shows past everyone, where there is one.
  // The swing follows the target's walk; while the hand turns the view it changes only where the hand brings the
  // camera into a place cramped by walls or a foe, lest the view turn otherwise than the hand that aims it (the hand's
  // turn takes the swing into the rig); while the target stands, it stays until the hand has rested as long as before a
  // recovery.
  const bool walks = Length(Flat(velocityPosition)) > kSwingWalk;
  const bool swings = room < nearest && !clearOver;
  const bool crowd = swings && MeetsCharacter(ray, wallClipRadius / 2, length);
  if (Time::Now() > orbitInputTime + (walks ? kSwingHold : autoRepositionTimeout)) {
    swingGoal = swings ? Swung(*followed, from, ray, length, nearest, crowd) : 0;
    if (swingGoal != 0) crowdSwing = crowd;
  } else if (swings && crowd) {
    // Where the hand turns the view behind a foe who hides the body, the camera swings on past him the way the hand
    // turns, to where the body shows, and never the other way while the hand has not rested.
    if (const float onward = Swung(*followed, from, ray, length, nearest, true, handTurn < 0 ? -1 : 1); onward != 0) {
      swingGoal = onward;
      crowdSwing = true;
    }
  } else if (swings) {
    // Where the hand turns the view into a cramped place, the camera swings at once, but as little as serves: on past
    // what stands there, the way the hand turns. The hand's next turn takes the swing in. While the hand turns, it
    // never swings back against it: taken in, that would undo the hand's turn, and the view would stop or jerk back as
    // the hand turns it on. Once the hand rests, it may swing back to the edge, or else round the nearest way.
    const float side = handTurn < 0 ? -1 : 1;
    swingGoal = Edge(from, ray, length, nearest, side);
    if (swingGoal == 0 && !handTurns) swingGoal = Edge(from, ray, length, nearest, -side);
    if (swingGoal == 0 && !handTurns) swingGoal = Swung(*followed, from, ray, length, nearest, false);
    if (swingGoal != 0) crowdSwing = false;
  }
  const float wishedSwing = swingGoal;
  if (wishedSwing != 0) wishedLift = 0;
  if (withoutSmoothing) {
    lift = wishedLift;
    liftSpeed = 0;
    swing = wishedSwing;
    swingSpeed = 0;
  } else {
    // It rises at once, before the head can fill the picture, and settles back slowly.
    lift = SmoothDamp(lift, wishedLift, liftSpeed, wishedLift > lift ? 0.04f : 0.35f, Time::Delta());
    // It swings back behind slowly, but quickly where it is cramped on the way.
    const Ray swung{from, AngleAxis(swing, kUp) * ray.direction};
    const bool quick = wishedSwing != 0 || (swing != 0 && Sweep(swung, wallClipRadius / 2, length) < nearest);
    swing = SmoothDampAngle(swing, wishedSwing, swingSpeed, quick ? 0.08f : 0.35f, Time::Delta());
    // Every turn between a cramped place and one with room would pass close by the head, and from one side to the
    // other it would pass straight behind the target, into it: it cuts to where it goes instead.
    if (swing != wishedSwing && Away(from, ray, length, swing) < nearest &&
        Away(from, ray, length, wishedSwing) >= nearest) {
      swing = wishedSwing;
      swingSpeed = 0;
    }
  }
  if (std::abs(swing) > 0.5f) {
    ray.direction = AngleAxis(swing, kUp) * ray.direction;
    // The crowd behind brought the zoom in; on the side swung to, the camera goes back as far as the player set it,
    // lest it stay among the crowd's shoulders.
    if (crowdSwing) {
      const float zoom = Clamp(desiredZoom, zoomLimits.x, zoomLimits.y);
      const float reach = Distance(from, transform().TransformPoint(kForward * zoom + pivotOffset));
      length = Lerp(length, std::max(length, reach), std::min(1.f, std::abs(swing) / kSwingStep));
    }
    room = Sweep(ray, wallClipRadius / 2, length);
  } else {
    swing = 0;
    crowdSwing = false;
  }
  Vector3 position = ray.GetPoint(std::min(room, length));
  if (lift > 0.01f) {
    const Lift place = Lifted(from, ray, length, lift);
    position = place.position;
    tilt = place.tilt * std::min(1.f, lift / kLiftStep);
  }
  tilt = std::max(tilt, Framing(*followed, from, position));
  return position;
}

float CameraMotorTypeAdventure::Framing(const Transform& followed, const Vector3& from, const Vector3& eye) {
  const Handle<Camera> camera = HookCamera::Get<Camera>();
  if (!camera) return 0;
  const float half = camera->fieldOfView / 2 * kFramedShare;
  const auto below = [&](const Vector3& point) {
    const Vector3 way = point - eye;
    return std::atan2(-way.y, Length(Flat(way))) * kRadToDeg;
  };
  const Vector3 crown = from + kUp * kCrown;
  const float view = Below(AngleAxis(swing, kUp) * -transform().Forward());
  // The least look down that shows the middle, and the most that still shows the crown; between the two where the
  // camera is too near for both.
  const float least = below((crown + followed.Position()) * 0.5f) - half;
  const float most = below(crown) + half;
  return std::max(0.f, (least <= most ? least : (least + most) / 2) - view);
}

bool CameraMotorTypeAdventure::CrowdHidesBody(const Transform& followed, const Vector3& from, const Vector3& eye) {
  const Vector3 middle = (from + kUp * kCrown + followed.Position()) * 0.5f;
  return MeetsCharacter({eye, Normalized(middle - eye)}, kBodySightRadius, Distance(eye, middle));
}

float CameraMotorTypeAdventure::Below(const Vector3& direction) {
  return std::asin(Clamp(-direction.y, -1.f, 1.f)) * kRadToDeg;
}

CameraMotorTypeAdventure::Lift CameraMotorTypeAdventure::Lifted(const Vector3& from, const Ray& back, float length,
                                                                float rise) {
  const Ray upward{back.origin, kUp};
  const float risen = std::min(rise, Sweep(upward, wallClipRadius / 2, rise));
  // Over the head, a way back that falls would meet the shoulders of whoever stands there.
  const Vector3 level = Normalized(Flat(back.direction));
  const Ray over{upward.GetPoint(risen), back.direction.y < 0 && level != kZero ? level : back.direction};
  const Vector3 position = over.GetPoint(std::min(length, Sweep(over, wallClipRadius / 2, length)));
  // Looking down as steeply as the head lies below the risen camera keeps the target in the picture, and depends on
  // where the camera stands rather than on where the player turns it.
  const float away = std::max(kLeastAway, Length(Flat(position - from)));
  return {position, std::min(kSteepestTilt, std::atan2(risen, away) * kRadToDeg)};
}

float CameraMotorTypeAdventure::Away(const Vector3& from, const Ray& back, float length, float angle) {
  const Ray turned{back.origin, AngleAxis(angle, kUp) * back.direction};
  return Distance(from + kUp * kCrown, turned.GetPoint(std::min(length, Sweep(turned, wallClipRadius / 2, length))));
}

float CameraMotorTypeAdventure::Swung(const Transform& followed, const Vector3& from, const Ray& back, float length,
                                      float nearest, bool crowd, float side) {
  const auto away = [&](float angle) { return Away(from, back, length, angle); };
  // A crowd moves about: a side from which someone still hides the body is no better than rising over him.
  const auto shows = [&](float angle) {
    if (!crowd) return true;
    const Ray turned{back.origin, AngleAxis(angle, kUp) * back.direction};
    return !CrowdHidesBody(followed, from,
                           turned.GetPoint(std::min(length, Sweep(turned, wallClipRadius / 2, length))));
  };
  // The least turn that does, and once swung, on the same side first, lest it flit from one side to the other; where
  // none does, the one that gets farthest away. A swing that serves stays rather than turn on to a step.
  std::array<float, 6> angles{kSwingStep,      -kSwingStep,    2 * kSwingStep,
                              -2 * kSwingStep, 3 * kSwingStep, -3 * kSwingStep};
  if (swingGoal != 0)
    angles = {kSwingStep, 2 * kSwingStep, 3 * kSwingStep, -kSwingStep, -2 * kSwingStep, -3 * kSwingStep};
  if (swingGoal < 0) {
    for (float& angle : angles) angle = -angle;
  }
  const bool serves = swingGoal != 0 && away(swingGoal) >= nearest;
  float best = 0;
  float farthest = away(0);
  for (const float angle : angles) {
    if (angle * side < 0) continue;
    if (serves && std::abs(angle) > std::abs(swingGoal)) return swingGoal;
    const float distance = away(angle);
    if (distance >= nearest && shows(angle)) return angle;
    if (!crowd && distance > farthest + kLeastGain) {
      farthest = distance;
      best = angle;
    }
  }
  return best;
}

float CameraMotorTypeAdventure::Edge(const Vector3& from, const Ray& back, float length, float nearest, float side) {
  float low = 0;
  for (int step = 1; step <= 3; ++step) {
    float high = side * kSwingStep * static_cast<float>(step);
    if (Away(from, back, length, high) < nearest) {
      low = high;
      continue;
    }
    // Halving the step three times finds the edge to within 4 degrees.
    for (int half = 0; half < 3; ++half) {
      const float middle = (low + high) / 2;
      (Away(from, back, length, middle) < nearest ? low : high) = middle;
    }
    return high;
  }
  return 0;
}

Vector3 CameraMotorTypeAdventure::Tilted(const Vector3& behind, float degrees) {
  const Vector3 right = Normalized(Cross(kUp, behind));
  return right == kZero ? behind : AngleAxis(degrees, right) * behind;
}

Vector3 CameraMotorTypeAdventure::GetDirection(CameraController&, bool) {
  // Risen over the target, the view looks down by what the rise needs and still turns with the player's hand.
  const Vector3 behind = AngleAxis(swing, kUp) * -transform().Forward();
  return Tilted(behind, std::clamp(kSteepestView - Below(behind), 0.f, tilt));
}

const RaycastHit* CameraMotorTypeAdventure::FirstHit(const Ray& ray, float radius, float length) {
  const Handle<Transform> followed = target.GetTransform(gameObject());
  const QueryFilter filter{wallClipLayerMask, QueryTriggerInteraction::Ignore};
  for (const RaycastHit& hit : Physics::SphereCastAll(ray, radius, hitsBuffer, length, filter)) {
    if (!followed || !hit.collider->transform().IsChildOf(*followed)) return &hit;
  }
  return nullptr;
}

float CameraMotorTypeAdventure::Sweep(const Ray& ray, float radius, float length) {
  const RaycastHit* hit = FirstHit(ray, radius, length);
  return hit ? hit->distance : kInfinity;
}

bool CameraMotorTypeAdventure::MeetsCharacter(const Ray& ray, float radius, float length) {
  const RaycastHit* hit = FirstHit(ray, radius, length);
  return hit && hit->collider->Form().kind == ColliderForm::Kind::Controller;
}

QUORVEL_REGISTER(CameraMotorTypeAdventure);

}  // namespace quorvel
