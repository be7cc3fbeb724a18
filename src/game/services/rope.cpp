/*
 * Holds a load within a rope's length by correcting its velocity in each physics step, then draws
 * the rope as a curve.
 */
#include "game/services/rope.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace quorvel {

void Rope::Describe(TypeBuilder<Rope>& type) {
  type.Field("load", &Rope::load);
  type.Field("restLength", &Rope::restLength);
}
QUORVEL_REGISTER(Rope);

void Rope::FixedUpdate() {
  if (!load) return;
  constexpr float kStiffness = 0.3f;  // The share of any stretch that one step takes back.
  const Vector3 span = load->transform().Position() - transform().Position();
  const Vector3 outwards = Normalized(span);
  const Vector3 fall = load->useGravity ? Physics::Gravity() * Time::Delta() : kZero;
  const float slack = restLength - Length(span);
  // Positive when the load would pass the rope's end in this step. With a delta of 0.02, a slack
  // of 0.1 allows 5 units per second outwards, while a stretch of 0.1 demands 1.5 inwards.
  const float excess = Dot(load->velocity + fall, outwards) - slack * (slack < 0 ? kStiffness : 1) / Time::Delta();
  // A rope can pull but not push, so a negative excess is left alone.
  if (excess > 0) load->AddForce(-excess * outwards, ForceMode::VelocityChange);
}

void Rope::LateUpdate() {
  const Handle<LineRenderer> line = GetComponent<LineRenderer>();
  if (!line || !load) return;
  constexpr int kPieces = 12;
  const Vector3 from = transform().Position(), to = load->transform().Position();
  // A rope of 5 across a gap of 3 sags by 2 at its middle. The max keeps a stretched rope from
  // taking the root of a negative number.
  const float sag = std::sqrt(std::max(0.f, restLength * restLength - LengthSquared(to - from))) / 2;
  line->positions.clear();
  for (int i = 0; i <= kPieces; ++i) {
    const float t = static_cast<float>(i) / kPieces;
    line->positions.push_back(Lerp(from, to, t) + kDown * (sag * 4 * t * (1 - t)));
  }
}

void RopeCursor::Describe(TypeBuilder<RopeCursor>& type) { type.Operation("ChangeLength", &RopeCursor::ChangeLength); }
QUORVEL_REGISTER(RopeCursor);

}  // namespace quorvel
