#include "engine/navigation/steering/avoidance.h"

namespace quorvel {
namespace {

constexpr float kLookAhead = 1.5f;    ///< Metres of clear ground within which another is heeded.
constexpr float kBerth = 1.2f;        ///< Of the two radii together.
constexpr float kPushPerStep = 0.3f;  ///< Of an overlap. Both are pushed, and a full correction would shake a crowd.
constexpr float kSameGoal = 2;
constexpr float kLeftTurnShare = 0.5f;  ///< Less than a turn to the right, so that a ring of walkers does not jam.
constexpr float kLeastHeadway = 0.4f;   ///< Of its speed; one that makes less is held up.
constexpr float kBrakingOfFirst = 0.3f;
constexpr int kBucketsAcross = 32;  ///< The grid repeats after this many cells.

bool SharesGoal(const Avoidance::Member& a, const Avoidance::Member& b) {
  return a.goal && b.goal && LengthSquared(*a.goal - *b.goal) < kSameGoal * kSameGoal;
}

}  // namespace

size_t Avoidance::BucketOf(int x, int z) const {
  return (x & (kBucketsAcross - 1)) + (z & (kBucketsAcross - 1)) * kBucketsAcross;
}

void Avoidance::Sort() {
  cellSize_ = kLookAhead;
  for (const Member& member : members) cellSize_ = std::max(cellSize_, 2 * member.radius + kLookAhead);
  firstInBucket_.assign(kBucketsAcross * kBucketsAcross, -1);
  nextInBucket_.resize(members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    const Vector3 cell = members[i].position / cellSize_;
    int& first = firstInBucket_[BucketOf(FloorToInt(cell.x), FloorToInt(cell.z))];
    nextInBucket_[i] = first;
    first = static_cast<int>(i);
  }
}

size_t Avoidance::FindNeighbours(size_t index, std::array<Neighbour, kMaxNeighbours>& nearest) const {
  const Member& self = members[index];
  const int cellX = FloorToInt(self.position.x / cellSize_), cellZ = FloorToInt(self.position.z / cellSize_);
  size_t count = 0;
  float limit = cellSize_ * cellSize_;
  const Vector2 inCell = Vector2(self.position.x, self.position.z) - Vector2(cellX, cellZ) * cellSize_;
  const auto gap = [this](int step, float at) { return step == 0 ? 0 : step < 0 ? at : cellSize_ - at; };
  // Its own cell first: in a throng that one rules out most of the others.
  for (int cell = 4; cell < 4 + 9; ++cell) {
    const int stepX = cell % 3 - 1, stepZ = cell / 3 % 3 - 1;
    if (LengthSquared(Vector2(gap(stepX, inCell.x), gap(stepZ, inCell.y))) >= limit) continue;
    for (int i = firstInBucket_[BucketOf(cellX + stepX, cellZ + stepZ)]; i >= 0; i = nextInBucket_[i]) {
      const Vector3 offset = members[i].position - self.position;
      const Neighbour found{static_cast<size_t>(i), offset.x * offset.x + offset.z * offset.z};
      if (found.distanceSquared >= limit || found.index == index) continue;
      if (offset.y > self.height || -offset.y > members[i].height) continue;

      size_t slot = count < kMaxNeighbours ? count++ : count - 1;
      for (; slot > 0 && nearest[slot - 1].distanceSquared > found.distanceSquared; --slot) {
        nearest[slot] = nearest[slot - 1];
      }
      nearest[slot] = found;
      if (count == kMaxNeighbours) limit = nearest.back().distanceSquared;
    }
  }
  return count;
}

/// Those bound for one place gather round it. Whoever is about as near as a crowd of this size lets it get, and is
/// wedged in, waits; else it would circle for ever.
bool Avoidance::HasClosedUp(const Member& member, int fellowsAhead) const {
  const float crowdRadius = kSameGoal + member.radius * kBerth * std::sqrt(static_cast<float>(members.size()));
  return member.wayToGo < (fellowsAhead > 1 ? crowdRadius : 3 * member.radius);
}

Avoidance::Advice Avoidance::Advise(size_t index) const {
  const Member& self = members[index];
  std::array<Neighbour, kMaxNeighbours> nearest;
  const size_t count = FindNeighbours(index, nearest);
  const float speed = Length(self.wish);
  const Vector3 heading = Normalized(self.wish), right(heading.z, 0, -heading.x);

  Advice advice;
  float swerve = 0;  // The tangent of the turn to the right.
  int fellowsAhead = 0;
  std::array<Vector3, kMaxNeighbours> towards;
  std::array<bool, kMaxNeighbours> goesFirst{};
  for (size_t i = 0; i < count; ++i) {
    const Member& other = members[nearest[i].index];
    const Vector3 offset = Flat(other.position - self.position);
    const float distance = std::sqrt(nearest[i].distanceSquared), touch = self.radius + other.radius;
    // Two on one spot part in directions that differ from pair to pair.
    const float angle = static_cast<float>(index + nearest[i].index);
    towards[i] = distance > 1e-4f
                     ? offset / distance
                     : Vector3(std::cos(angle), 0, std::sin(angle)) * (index < nearest[i].index ? 1.f : -1.f);
    if (distance < touch) advice.push -= towards[i] * ((touch - distance) * kPushPerStep);

    // Of two that are under way only one gives way, or they would jam a doorway.
    const bool fellow = SharesGoal(self, other);
    goesFirst[i] = other.wish != kZero && (fellow ? self.wayToGo < other.wayToGo : index < nearest[i].index);
    if (fellow && goesFirst[i]) continue;
    if (fellow && distance < touch * kBerth && Dot(towards[i], heading) > 0.25f) ++fellowsAhead;
    const Vector3 relative = self.wish - Flat(other.velocity);
    const float closing = Dot(relative, towards[i]);
    if (Dot(offset, heading) <= 0 || closing <= 0) continue;

    // How far to its right the other would pass. Unless that is plainly so, everyone keeps to the right.
    const Vector3 course = Normalized(relative);
    const float miss = Dot(offset, Vector3(course.z, 0, -course.x)), berth = touch * kBerth;
    const float urgency = Clamp01(1 - (distance - touch) / kLookAhead) * Clamp01(2 * closing / speed);
    swerve += (miss > touch / 4 ? -kLeftTurnShare : 1) * urgency * Clamp01(1 - std::abs(miss) / berth);
  }
  advice.velocity = Normalized(heading + right * Clamp(swerve, -1.f, 1.f)) * speed;

  // Whoever is touched is walked round or queued behind, and shoved only by one that goes first.
  for (size_t i = count; i-- > 0;) {
    const Member& other = members[nearest[i].index];
    const float touch = self.radius + other.radius, gap = std::sqrt(nearest[i].distanceSquared) - touch;
    const float closing = Dot(advice.velocity, towards[i]) - std::max(Dot(other.velocity, towards[i]), 0.f);
    const float braking = Clamp01(1 - gap / (touch * (kBerth - 1))) * (goesFirst[i] ? kBrakingOfFirst : 1);
    if (closing > 0) advice.velocity -= towards[i] * (closing * braking);
  }
  if (fellowsAhead > 0 && Dot(advice.velocity, heading) < speed * kLeastHeadway && HasClosedUp(self, fellowsAhead)) {
    advice.velocity = kZero;
  }
  return advice;
}

}  // namespace quorvel
