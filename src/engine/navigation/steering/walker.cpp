/*
 * Keeps an agent on the mesh and leads it along a Detour corridor, the strip of polygons from its
 * place to its goal. `Locate` comes before searches and steps, as it supplies the graph and a
 * valid corridor. `Aim` notes a goal and may mark a search as pending, `Search` lays the corridor,
 * `Steer` turns its next corner into a wish, and `Advance` moves by what the crowd made of that.
 * The corridor holds the place on the mesh and `position_` the one on the ground; on a link they
 * part, since the corridor is already at the far end.
 */
#include "engine/navigation/steering/walker.h"

#include "engine/navigation/baking/level_mesh.h"

namespace quorvel {
namespace {

constexpr float kArrived = 0.02f;
/// A goal that has moved less than this, or than a share of the way to it, drags the path's end along instead of
/// asking for a search. No wall with its margins is thinner.
constexpr float kGoalDrift = 0.75f, kGoalDriftShare = 0.1f;
constexpr Vector3 kGoalReach{8, 16, 8};  ///< For a goal that is off the mesh: in the air, or on a crate.
constexpr float kLinkReach = 0.3f;
constexpr int kShortcutEvery = 8;  ///< Frames.
constexpr float kShortcutRange = 30;
constexpr float kSettleSpeed = 2;  ///< Up and down, on top of what slopes need: it smooths stairs.
constexpr int kSearchOverhead = 30;

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

bool Walker::Locate() {
  LevelMesh& mesh = LevelMesh::Get();
  graph_ = &mesh.Graph();
  // A place from before this mesh's first version is given up, and the agent is placed anew below.
  if (meshVersion_ < mesh.FirstVersion()) placed_ = false;
  const bool meshChanged = std::exchange(meshVersion_, mesh.Version()) != mesh.Version();
  const Vector3 position = agent_.transform().Position();
  // More than a millimetre from where it was last seen, the object has been moved by something
  // else.
  if (!placed_ || LengthSquared(position - shown_) > 1e-6f) {
    shown_ = position;
    return Place(position - kUp * agent_.baseOffset);
  }
  if (!meshChanged) return true;

  // A door may have shut on its way, or opened a shorter one.
  if (goal_ && (hasPath_ || status_ != NavMeshPathStatus::PathComplete)) pending_ = true;
  if (graph_->IsValid({corridor_.getPath(), static_cast<size_t>(corridor_.getPathCount())})) return true;
  // `Place` clears the link, so it is put back: the corridor restarts at the link's end while the
  // agent is still crossing.
  const std::optional<Vector3> linkEnd = linkEnd_;
  const Vector3 onLink = position_;
  if (!Place(linkEnd.value_or(position_))) return false;
  if (linkEnd) std::tie(linkEnd_, position_) = std::tie(linkEnd, onLink);
  return true;
}

bool Walker::Place(const Vector3& point) {
  const auto place = graph_->Nearest(point, NavGraph::kNearby);
  placed_ = place.has_value();
  // Compares with the old `position_`, so it must come before that is replaced. An agent that has
  // arrived stays where a shift of 0.5 m leaves it, but searches after one of 1 m.
  pending_ = goal_ && (pending_ || hasPath_ || Distance(point, position_) > kGoalDrift);
  hasPath_ = settled_ = false;
  linkEnd_.reset();
  if (!place) return false;
  if (!corridor_.getPath()) corridor_.init(NavGraph::kMaxRouteLength + 1);
  corridor_.reset(place->polygon, &place->point.x);
  position_ = LevelMesh::OnGround(place->point);
  return true;
}

bool Walker::Warp(const Vector3& point) {
  graph_ = &LevelMesh::Get().Graph();
  meshVersion_ = LevelMesh::Get().Version();
  if (!Place(point - kUp * agent_.baseOffset)) return false;
  velocity_ = kZero;
  Show();
  return true;
}

void Walker::Leave() {
  placed_ = false;
  linkEnd_.reset();
  velocity_ = wish_ = kZero;
  DropGoal();
}

void Walker::Aim(const Vector3& goal) {
  const std::optional<Vector3> before = std::exchange(goal_, goal);
  // Drift is measured from the goal last searched for, so that small moves add up. From 30 m away
  // up to 3 m are tolerated, from 5 m only 0.75.
  const float drift = std::max(kGoalDrift, kGoalDriftShare * Distance(position_, goal));
  if (!before || Distance(goal, searchedGoal_) > drift) {
    pending_ = true;
  } else if (!pending_ && status_ == NavMeshPathStatus::PathComplete) {
    if (goal != *before) corridor_.moveTargetPosition(&goal.x, graph_->Query(), graph_->Filter());
    hasPath_ |= Length(Flat(ToVector(corridor_.getTarget()) - position_)) > kArrived;
  }
}

void Walker::DropGoal() {
  goal_.reset();
  pending_ = hasPath_ = false;
  status_ = NavMeshPathStatus::PathInvalid;
}

int Walker::Search() {
  pending_ = false;
  searchedGoal_ = *goal_;
  auto goal = graph_->Nearest(*goal_, NavGraph::kNearby);
  if (!goal) goal = graph_->Nearest(*goal_, kGoalReach);
  hasPath_ = goal.has_value();
  status_ = NavMeshPathStatus::PathInvalid;
  // A failed search costs too, and is not repeated until the mesh changes or the goal or the agent
  // is moved.
  if (!goal) return kSearchOverhead;

  const NavGraph::Route route = graph_->FindRoute({corridor_.getFirstPoly(), ToVector(corridor_.getPos())}, *goal);
  corridor_.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
  status_ = route.complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return kSearchOverhead + route.effort;
}

Avoidance::Member Walker::Steer(float deltaTime) {
  // Lifted each frame; only the last stretch of a path lowers it.
  speedLimit_ = kInfinity;
  const bool walks = hasPath_ && !linkEnd_ && !agent_.isStopped && agent_.updatePosition;
  wish_ = walks ? FollowCorners(deltaTime) : kZero;
  return {position_, velocity_, wish_, std::max(agent_.radius, 0.f), agent_.height, goal_, wayToGo_};
}

Vector3 Walker::FollowCorners(float deltaTime) {
  constexpr int kMaxCorners = 4;
  Vector3 corners[kMaxCorners];
  unsigned char flags[kMaxCorners];
  dtPolyRef polygons[kMaxCorners];
  const int count =
      corridor_.findCorners(&corners[0].x, flags, polygons, kMaxCorners, graph_->Query(), graph_->Filter());
  const Vector3 way = count > 0 ? Flat(corners[0] - position_) : kZero;
  float ahead = Length(way);
  for (int i = 1; i < count; ++i) ahead += Length(Flat(corners[i] - corners[i - 1]));
  wayToGo_ = count > 0 ? ahead + Distance(corners[count - 1], ToVector(corridor_.getTarget())) : 0;

  // Detour ends its list of corners at a link, so the last one tells. At 3.5 m/s and 0.02 s a
  // frame, the link is entered from less than 0.37 m away.
  if (count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
      ahead < kLinkReach + agent_.speed * deltaTime) {
    dtPolyRef ends[2];
    Vector3 start, end;
    if (corridor_.moveOverOffmeshConnection(polygons[count - 1], ends, &start.x, &end.x, graph_->Query())) {
      linkEnd_ = LevelMesh::OnGround(end);
      return kZero;
    }
  }
  if (count <= 0 || (flags[count - 1] & DT_STRAIGHTPATH_END)) {
    // Tested without `stoppingDistance`, so an agent that halts short of the end keeps its path.
    if (ahead <= kArrived) hasPath_ = false;
    // With an acceleration of 8 and 1 m of room, the first limit below is the root of 12, about
    // 3.5 m/s. The second keeps a single frame from overshooting.
    const float room = hasPath_ ? std::max(ahead - agent_.stoppingDistance, 0.f) : 0;
    // It brakes a little early, to have some grip left for turning.
    speedLimit_ = std::min(std::sqrt(1.5f * std::max(agent_.acceleration, 0.f) * room), room / deltaTime);
  }
  // Searches go from edge to edge and so take detours; looking past the next corner straightens them.
  if (count > 1 && (Time::Frame() + agent_.InstanceId()) % kShortcutEvery == 0) {
    corridor_.optimizePathVisibility(&corners[1].x, kShortcutRange, graph_->Query(), graph_->Filter());
  }
  return Normalized(way) * Clamp(agent_.speed, 0.f, speedLimit_);
}

void Walker::Advance(const Avoidance::Advice& advice, float deltaTime) {
  if (!agent_.updatePosition) {
    velocity_ = kZero;
    return;
  }
  if (linkEnd_) {
    CrossLink(deltaTime);
  } else {
    wish_ = advice.velocity;
    velocity_ = MoveTowards(Flat(velocity_), wish_, std::max(agent_.acceleration, 0.f) * deltaTime);
    // This may brake harder than `acceleration` allows, so that the agent does not run past the
    // end.
    velocity_ = ClampLength(velocity_, speedLimit_);
    // The push is whole at 60 frames a second: at 120 it is halved, and at 30 it is not doubled.
    const Vector3 offset = velocity_ * deltaTime + advice.push * std::min(deltaTime * 60, 1.f);
    // While its height lags behind the ground, it slides even without an offset. Twice the offset
    // keeps up with slopes of about 63 degrees.
    if (offset != kZero || !settled_) Slide(offset, 2 * Length(offset) + kSettleSpeed * deltaTime);
  }
  Turn(deltaTime);
}

void Walker::CrossLink(float deltaTime) {
  const Vector3 next = MoveTowards(position_, *linkEnd_, std::max(agent_.speed, 0.f) * deltaTime);
  // Taken before `position_` moves, as there would be no direction left at the link's end.
  wish_ = velocity_ = Normalized(*linkEnd_ - position_) * agent_.speed;
  position_ = next;
  if (next == *linkEnd_) linkEnd_.reset();
  Show();
}

void Walker::Shove(const Vector3& offset) {
  if (!linkEnd_) Slide(Flat(offset), kInfinity);
}

void Walker::Slide(const Vector3& offset, float climb) {
  const Vector3 wanted = ToVector(corridor_.getPos()) + offset;
  corridor_.movePosition(&wanted.x, graph_->Query(), graph_->Filter());
  const Vector3 ground = LevelMesh::OnGround(ToVector(corridor_.getPos()));
  position_ = {ground.x, MoveTowards(position_.y, ground.y, climb), ground.z};
  // Until the heights match, `Advance` keeps calling, even for an agent that stands still.
  settled_ = position_.y == ground.y;
  Show();
}

void Walker::Show() {
  agent_.transform().SetPosition(position_ + kUp * agent_.baseOffset);
  // Read back so that `Locate` does not take the agent's own step for someone else's.
  shown_ = agent_.transform().Position();
}

void Walker::Turn(float deltaTime) {
  const Quaternion before = agent_.transform().Rotation();
  Quaternion rotation = before;
  if (const Vector3 up = rotation * kUp; agent_.updateUpAxis && up.y < 0.99999f) {
    rotation = FromToRotation(up, kUp) * rotation;
  }
  if (agent_.updateRotation && LengthSquared(Flat(velocity_)) > 0.01f) {
    // At 120 degrees a second, a frame of 0.02 s allows 2.4 degrees.
    const float most = std::max(agent_.angularSpeed, 0.f) * deltaTime;
    const float turn = SignedAngle(Flat(rotation * kForward), Flat(velocity_), kUp);
    rotation = AngleAxis(Clamp(turn, -most, most), kUp) * rotation;
  }
  if (rotation != before) agent_.transform().SetRotation(rotation);
}

float Walker::RemainingDistance() const {
  // On a link the corridor starts from the far end, so the rest of the crossing is added.
  float distance = linkEnd_ ? Distance(position_, *linkEnd_) : 0;
  const auto corners = graph_->Corners(ToVector(corridor_.getPos()), ToVector(corridor_.getTarget()),
                                       {corridor_.getPath(), static_cast<size_t>(corridor_.getPathCount())});
  // Over the ground plan: the mesh's heights are too rough to tell an arrival by.
  for (size_t i = 1; i < corners.size(); ++i) distance += Length(Flat(corners[i] - corners[i - 1]));
  return distance;
}

}  // namespace quorvel
