#include "engine/physics/geometry/capsule_mover.h"

namespace quorvel {
namespace {

constexpr int kMaxSlides = 5;
constexpr float kLeastWay = 1e-5f;  ///< Metres.
constexpr float kSlack = 1e-3f;     ///< Metres of overlap, or between two hits, that count as none.
/// Ground up to about 75 degrees holds a character, so that its locomotion can decide how it slips; from steeper
/// faces it drops.
constexpr float kMinFootholdNormalY = 0.25f;

Vector3 AlongWall(const Vector3& way, const Vector3& normal) { return way - normal * std::min(Dot(way, normal), 0.f); }

}  // namespace

Bounds CapsuleMover::Reach(const Request& request) {
  // Slides can turn the way in any direction, and slopes add to its height.
  const float across = Length(Flat(request.motion)) + kSlack;
  const float fall = std::max(-request.motion.y, 0.f), rise = std::max(request.motion.y, 0.f);
  const float side = across + fall / 2;
  const Bounds start = BoundsOf(request.capsule);
  return {start.min - Vector3(side, fall + kSlack, side),
          start.max + Vector3(side, rise + request.stepOffset + 2 * across, side)};
}

CapsuleMover::Result CapsuleMover::Move(const Request& request) {
  request_ = request;
  offset_ = kZero;
  hits_.clear();
  const float foot = request.capsule.a.y - request.capsule.radius;
  // On stairs the capsule hangs below the edge that carries it.
  const float ground = Clamp(request.groundHeight.value_or(foot), foot, request.capsule.a.y);
  stepTop_ = ground + request.stepOffset + kSlack;

  Result result;
  if (MeasureObstacles()) Escape();
  result.escape = offset_;
  if (request.motion.y > 0) Rise(request.motion.y);
  Walk(Flat(request.motion));
  if (request.motion.y < 0) result.groundHeight = Fall(-request.motion.y);
  result.travel = offset_ - result.escape;
  return result;
}

/// True when the capsule starts inside one of them.
bool CapsuleMover::MeasureObstacles() {
  for (Obstacle& obstacle : obstacles) obstacle.nearest = Separate(request_.capsule, obstacle.solid);
  // What it was put inside is ignored, but not the ground under a capsule that has not moved yet, which its skin
  // overlaps.
  if (!request_.escapes) {
    const float buried = request_.skin + kSlack;
    std::erase_if(obstacles, [buried](const Obstacle& obstacle) { return obstacle.nearest.distance < -buried; });
  }
  return std::any_of(obstacles.begin(), obstacles.end(),
                     [](const Obstacle& obstacle) { return obstacle.nearest.distance < -kSlack; });
}

/// The way out is itself swept, and short where others push, so that a crowd cannot press anyone through a wall.
void CapsuleMover::Escape() {
  const float radius = request_.capsule.radius;
  std::swap(obstacles.front(), *std::min_element(obstacles.begin(), obstacles.end(), [](const auto& a, const auto& b) {
              return a.nearest.distance < b.nearest.distance;
            }));
  for (const Obstacle& obstacle : obstacles) {
    if (obstacle.nearest.distance >= -kSlack) continue;
    const geometry::Contact overlap = Separate(request_.capsule.Moved(offset_), obstacle.solid);
    const float depth = -overlap.distance;
    if (depth <= kSlack) continue;

    Vector3 goal = offset_ + overlap.normal * depth;
    if (obstacle.isCharacter) {
      const Vector3 aside = Normalized(Flat(overlap.normal));
      goal = kUp * offset_.y + ClampLength(Flat(offset_) + (aside == kZero ? kRight : aside) * depth, radius / 2);
    } else if (IsWalkable(overlap.normal)) {
      goal = offset_ + kUp * (depth / overlap.normal.y);
    }
    if (depth > radius && !obstacle.isCharacter) {
      offset_ = goal;  // Buried: whatever lies around is buried with it.
    } else if (const auto touch = Advance(goal - offset_)) {
      Advance(ProjectOnPlane(goal - offset_, touch->contact.normal));
    }
  }
}

void CapsuleMover::Rise(float height) {
  const Vector3 goal = offset_ + kUp * height;
  if (const auto touch = Advance(kUp * height)) {
    Record(*touch);
    Advance(ProjectOnPlane(goal - offset_, touch->contact.normal));
  }
}

void CapsuleMover::Walk(const Vector3& way) {
  const Vector3 start = offset_;
  const bool metLowWall = Slide(way);
  if (!metLowWall || !request_.groundHeight || request_.stepOffset <= 0) return;

  const Vector3 slid = offset_;
  const size_t slideHits = hits_.size();
  offset_ = start;
  if (StepUp(way, Dot(slid - start, Normalized(way)))) {
    hits_.erase(hits_.begin(), hits_.begin() + slideHits);
  } else {
    offset_ = slid;
    hits_.resize(slideHits);
  }
}

/// Goes along walls and up walkable slopes, which cost no speed. True when a wall was met low enough to be a step.
bool CapsuleMover::Slide(const Vector3& way) {
  Vector3 rest = way, lastWall, slope = kUp;
  bool metLowWall = false;
  for (int slide = 0; slide < kMaxSlides; ++slide) {
    const Vector3 from = offset_;
    const auto touch = Advance(rest + kUp * std::max(-Dot(rest, slope) / slope.y, 0.f));
    if (!touch) break;
    Record(*touch);
    rest -= Flat(offset_ - from);

    const Vector3& normal = touch->contact.normal;
    if (touch->bears && IsWalkable(normal)) {
      slope = normal;
      continue;
    }
    metLowWall |= !touch->obstacle->isCharacter && touch->contact.point.y <= stepTop_;
    const Vector3 wall = Normalized(Flat(normal));
    rest = AlongWall(rest, wall);
    // Wedged between two walls, or turned back on its way: going on would only make it jitter.
    if (Dot(rest, lastWall) < -kSlack * Length(rest) || Dot(rest, way) <= 0) break;
    lastWall = wall;
  }
  return metLowWall;
}

/// Up, across and down again; holds if that ends on ground and gets farther than `distanceToBeat`.
bool CapsuleMover::StepUp(const Vector3& way, float distanceToBeat) {
  const Vector3 start = offset_;
  Advance(kUp * request_.stepOffset);
  Slide(way);
  if (Dot(offset_ - start, Normalized(way)) <= distanceToBeat + kLeastWay) return false;
  const auto landing = Advance(kDown * (offset_.y - start.y));
  return !landing || (landing->bears && landing->contact.point.y <= stepTop_ + Length(way));
}

/// The height of the ground that ends the fall.
std::optional<float> CapsuleMover::Fall(float height) {
  Vector3 rest = kDown * height, lastFace;
  for (int slide = 0; slide < kMaxSlides; ++slide) {
    const Vector3 from = offset_;
    const auto touch = Advance(rest);
    if (!touch) break;
    Record(*touch);
    const Vector3& normal = touch->contact.normal;
    const bool holds = touch->bears || (normal.y >= kMinFootholdNormalY && !touch->obstacle->isCharacter);
    if (holds) return touch->contact.point.y;

    rest -= offset_ - from;
    // Nobody balances on a head.
    const bool onTop = touch->obstacle->isCharacter && normal.y > 0.99f;
    rest = onTop ? kRight * (Length(rest) / 2) : ProjectOnPlane(rest, normal);
    if (Dot(rest, lastFace) < 0) {
      const Vector3 crease = Normalized(Cross(normal, lastFace));
      if (std::abs(crease.y) < 0.5f) return touch->contact.point.y;
      rest = Project(rest, crease);
    }
    lastFace = normal;
  }
  return std::nullopt;
}

/// Moves straight until something is in the way. Of things touched at once, ground is the one reported.
std::optional<CapsuleMover::Touch> CapsuleMover::Advance(const Vector3& way) {
  const float length = Length(way);
  if (length < kLeastWay) return std::nullopt;
  const Vector3 direction = way / length;
  const geometry::Capsule capsule = request_.capsule.Moved(offset_);

  std::optional<Touch> first;
  float free = length;
  for (const Obstacle& obstacle : obstacles) {
    // The obstacle lies wholly behind the plane of its nearest point; most ways never get there.
    const geometry::Contact& nearest = obstacle.nearest;
    const float gap = nearest.distance + Dot(nearest.normal, offset_), closing = -Dot(nearest.normal, direction);
    if (gap > kSlack + std::max(closing, 0.f) * free) continue;

    const auto contact = Sweep(capsule, direction, std::min(free + kSlack, length), obstacle.solid);
    if (!contact) continue;
    const Touch touch = Classify(obstacle, *contact);
    const bool tied = first && contact->distance > free - kSlack && direction.y < 0 && touch.bears != first->bears;
    if (!first || (tied ? touch.bears : contact->distance < free)) first = touch;
    free = std::min(free, contact->distance);
  }
  offset_ += direction * free;
  return first;
}

CapsuleMover::Touch CapsuleMover::Classify(const Obstacle& obstacle, const geometry::Contact& contact) const {
  Touch touch{&obstacle, contact, contact.normal};
  if (obstacle.isCharacter || contact.normal.y <= 0) return touch;
  const Vector3 top = contact.point.y <= stepTop_ ? TopFaceNormal(obstacle.solid, contact) : contact.normal;
  touch.bears = top.y >= request_.minGroundNormalY;
  if (touch.bears) touch.surfaceNormal = top;
  return touch;
}

bool CapsuleMover::IsWalkable(const Vector3& normal) const {
  return normal.y >= std::max(request_.minGroundNormalY, kMinFootholdNormalY);
}

void CapsuleMover::Record(const Touch& touch) {
  hits_.push_back({touch.obstacle->collider, touch.contact.point, touch.surfaceNormal});
}

}  // namespace quorvel
