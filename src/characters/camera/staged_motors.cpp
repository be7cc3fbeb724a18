/*
 * Places the motors whose views are laid out in advance. The follow and target motors move their
 * own transform in the update step, while the railway and tween motors move a child head; the
 * position getters then report the result. The fixed motor only chooses a direction.
 */
#include "characters/camera/staged_motors.h"

namespace quorvel {

void CameraMotorTypeFixed::Describe(TypeBuilder<CameraMotorTypeFixed>& type) {
  type.Field("lookAt", &CameraMotorTypeFixed::lookAt);
}

void CameraMotorTypeFollow::Describe(TypeBuilder<CameraMotorTypeFollow>& type) {
  type.Field("anchor", &CameraMotorTypeFollow::anchor);
  type.Field("anchorOffset", &CameraMotorTypeFollow::anchorOffset);
  type.Field("lookAt", &CameraMotorTypeFollow::lookAt);
}

void CameraMotorTypeFollow::UpdateMotor() {
  // Without an anchor the motor stays at its last position.
  if (const Handle<Transform> followed = anchor.GetTransform(gameObject())) {
    transform().SetPosition(followed->Position() + anchorOffset);
  }
}

void CameraMotorTypeTarget::Describe(TypeBuilder<CameraMotorTypeTarget>& type) {
  type.Field("anchorDistance", &CameraMotorTypeTarget::anchorDistance);
  type.Field("horizontalOffset", &CameraMotorTypeTarget::horizontalOffset);
  type.Field("anchor", &CameraMotorTypeTarget::anchor);
  type.Field("anchorOffset", &CameraMotorTypeTarget::anchorOffset);
  type.Field("target", &CameraMotorTypeTarget::target);
}

void CameraMotorTypeTarget::UpdateMotor() {
  const Handle<Transform> followed = anchor.GetTransform(gameObject());
  if (!followed) return;
  const Vector3 from = followed->Position() + followed->TransformDirection(anchorOffset);
  const Vector3 to = target.GetPosition(gameObject());
  Transform& self = transform();
  self.SetPosition(from);
  // The turn has to happen at the anchor point. Moving back and sideways afterwards keeps that
  // rotation, so the view stays parallel to the line to the target, and Right() below is already
  // the new one. With the defaults the camera ends 3 units behind and 0.5 to the right.
  self.LookAt(to);
  self.SetPosition(from + Normalized(from - to) * anchorDistance + self.Right() * horizontalOffset);
}

void TravellingMotor::Describe(TypeBuilder<TravellingMotor>& type) {
  type.Field("cameraEndPoint", &TravellingMotor::cameraEndPoint);
  type.Field("lookAt", &TravellingMotor::lookAt);
}

Transform& TravellingMotor::Head() {
  // Whoever asks first creates the head, so the getters do not depend on Awake having run.
  if (!cameraHead) cameraHead = GameObject::Create("Motor Head", transform());
  return cameraHead->transform();
}

void CameraMotorTypeRailway::Describe(TypeBuilder<CameraMotorTypeRailway>& type) {
  type.Field("targetPoints", &CameraMotorTypeRailway::targetPoints);
  type.Field("target", &CameraMotorTypeRailway::target);
}

void CameraMotorTypeRailway::UpdateMotor() {
  // A rail needs two points; further ones are ignored.
  if (targetPoints.size() < 2) return;
  const Vector3 rail = targetPoints[1] - targetPoints[0];
  // Projects the target onto the rail. With the default points and a target at x 2, the dot
  // product is 10 and the squared length 25, so the head goes 0.4 of the way.
  PlaceHead(InverseLerp(0, LengthSquared(rail), Dot(target.GetPosition(gameObject()) - targetPoints[0], rail)));
}

void CameraMotorTypeTween::Describe(TypeBuilder<CameraMotorTypeTween>& type) {
  type.Field("duration", &CameraMotorTypeTween::duration);
  type.Field("easing", &CameraMotorTypeTween::easing);
}

void CameraMotorTypeTween::EnableMotor() {
  beginTime = Time::Now();
  // A cut reads the position straight after enabling, so the head must already be back at its
  // start.
  UpdateMotor();
}

void CameraMotorTypeTween::UpdateMotor() {
  // Idle motors run this too, but enabling resets the clock. An easing that overshoots 1 carries
  // the head past the end point, as PlaceHead does not clamp.
  PlaceHead(Easing::GetEase(easing, 0, 1, Progress(Time::Now() - beginTime, duration)));
}

QUORVEL_REGISTER(CameraMotorTypeFixed);
QUORVEL_REGISTER(CameraMotorTypeFollow);
QUORVEL_REGISTER(CameraMotorTypeTarget);
QUORVEL_REGISTER(TravellingMotor);
QUORVEL_REGISTER(CameraMotorTypeRailway);
QUORVEL_REGISTER(CameraMotorTypeTween);

}  // namespace quorvel
