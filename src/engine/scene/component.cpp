/*
 * Implements switching components on and off, their routines and delayed calls, and the text that
 * identifies a component's place in the hierarchy. Changes of state go on to `World`, and timed
 * work to `Scheduler`. `Place` climbs from the component to the root and, while a `SteadyPlaces`
 * lives, takes its sibling counts from the shared `Counts::current`.
 */
#include "engine/scene/component.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/base/depth_guard.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace quorvel {
namespace {

Routine DelayedCall(Component&, float delay, std::function<void()> call, float interval) {
  double due = Time::PreciseNow() + delay;
  do {
    co_yield Until([due] { return Time::PreciseNow() >= due; });
    call();
    // Counting from the due time rather than from now keeps late frames from adding up: due at 11
    // with an interval of 0.5, a call at 11.02 is followed by one at 11.5. After a stall until 13
    // the next is due at 13, so missed calls are not made up.
    due = std::max(due + interval, Time::PreciseNow());
  } while (interval > 0);
}

/// How many of those before `self` match.
template <class T, class Matches>
int Ordinal(std::span<T* const> all, const T* self, Matches matches) {
  return static_cast<int>(std::count_if(all.begin(), std::find(all.begin(), all.end(), self), matches));
}

}  // namespace

struct Component::SteadyPlaces::Counts {
  std::unordered_map<const Transform*, int> ordinals;  // Among the siblings of the same name.
  std::unordered_set<const Transform*> parents;        // Whose children are in `ordinals`.

  static inline Counts* current = nullptr;
};

// Scopes nest: the new one starts with empty counts and remembers the one it hides. They must end
// in reverse order, or `current` would point to counts already freed.
Component::SteadyPlaces::SteadyPlaces() : counts_(std::make_unique<Counts>()), outer_(Counts::current) {
  Counts::current = counts_.get();
}

Component::SteadyPlaces::~SteadyPlaces() { Counts::current = outer_; }

namespace {

int OrdinalAmongNamesakes(const Transform& at, Component::SteadyPlaces::Counts* counts) {
  const Transform* parent = at.Parent().Get();
  if (!parent) return 0;
  if (!counts) {
    return Ordinal(parent->Children(), &at, [&](const Transform* other) { return other->Name() == at.Name(); });
  }
  // The first child asked about counts all its siblings in one pass: children named A, B, A get 0,
  // 0, 1. A child added to this parent later has no entry, and `at` below would throw.
  if (counts->parents.insert(parent).second) {
    std::unordered_map<std::string_view, int> seen;
    for (const Transform* child : parent->Children()) counts->ordinals[child] = seen[child->Name()]++;
  }
  return counts->ordinals.at(&at);
}

}  // namespace

void Component::Describe(TypeBuilder<Component>& type) {
  type.Alias("enabled", &Component::Enabled, &Component::SetEnabled);
}
QUORVEL_REGISTER(Component);

void Component::ThrowDestroyed() const { throw Error("the object of a destroyed {} was used", Type().name); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  const DepthGuard guard("components that switch each other on and off");
  // The guard comes before the assignment, so a refused switch leaves `enabled_` as it was.
  if (!guard) return;
  enabled_ = enabled;
  // Outside the `Awake` stage only the flag is recorded.
  if (stage_ == Stage::Awake) World::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The object must be active, but the component need not be enabled.
  if (owner_ && owner_->ActiveInHierarchy()) {
    return Scheduler::Start(*this, std::move(routine), Scheduler::TaskKind::Routine);
  }
  if (owner_ && !World::IsDying(*owner_)) LogError(*this, "a routine cannot start on an inactive object");
  return {};
}

void Component::StopAllRoutines() { Scheduler::StopAll(*this, Scheduler::TaskKind::Routine); }

// Unlike `StartRoutine`, this also works while the object is inactive.
RoutineHandle Component::CallAfter(float delay, std::function<void()> call, float interval) {
  if (!owner_) return {};
  return Scheduler::Start(*this, DelayedCall(*this, delay, std::move(call), interval),
                          Scheduler::TaskKind::DelayedCall);
}

void Component::CancelDelayedCalls() { Scheduler::StopAll(*this, Scheduler::TaskKind::DelayedCall); }

std::string Component::Place() const {
  const auto sameType = [this](const Component* other) { return &other->Type() == &Type(); };
  std::string place = fmt::format(":{}[{}]", Type().name, Ordinal(gameObject().Components(), this, sameType));
  // Built from the end forwards: ":Hinge[0]" becomes "/Door[1]:Hinge[0]" and then
  // "/Level[0]/Door[1]:Hinge[0]".
  for (const Transform* at = &transform(); at; at = at->Parent().Get()) {
    place = fmt::format("/{}[{}]{}", at->Name(), OrdinalAmongNamesakes(*at, SteadyPlaces::Counts::current), place);
  }
  return place;
}

}  // namespace quorvel
