/*
 * Sorts the touches of a step into enter, stay and exit. Pairs gather in `now_` through Add, and
 * the public Report compares them with `before_`, the list of the step before, then puts them in
 * its place. Binary search needs both lists sorted by serials.
 */
#include "engine/physics/simulation/pair_tracker.h"

namespace quorvel {
namespace {

// Zero when there is no collider or no entry for it, so a pair that has lost a side fails the
// check in Report.
int SerialOf(const Collider* collider) {
  const ColliderEntry* entry = collider ? ColliderSet::EntryOf(*collider) : nullptr;
  return entry ? entry->serial : 0;
}

}  // namespace

void PairTracker::Add(const Collider& a, const Collider& b, const Vector3& point, const Vector3& normal) {
  // The lower serial goes first, so 7-3 and 3-7 become one pair; the normal turns with the sides.
  if (SerialOf(&a) > SerialOf(&b)) return Add(b, a, point, -normal);
  now_.push_back({{SerialOf(&a), SerialOf(&b)},
                  ColliderSet::EntryOf(a)->collider,
                  ColliderSet::EntryOf(b)->collider,
                  point,
                  normal});
}

void PairTracker::Report(Tell tell) {
  std::sort(now_.begin(), now_.end());
  const auto same = [](const Pair& first, const Pair& second) { return first.serials == second.serials; };
  now_.erase(std::unique(now_.begin(), now_.end(), same), now_.end());

  for (const Pair& pair : before_) {
    if (!std::binary_search(now_.begin(), now_.end(), pair)) Report(pair, Stage::Exit, tell);
  }
  for (const Pair& pair : now_) {
    Report(pair, std::binary_search(before_.begin(), before_.end(), pair) ? Stage::Stay : Stage::Enter, tell);
  }
  before_.swap(now_);
  now_.clear();
}

void PairTracker::Report(const Pair& pair, Stage stage, Tell tell) {
  // Checked once: when one side answers by deactivating itself, the other still hears of it.
  if (pair.serials != std::pair(SerialOf(pair.a.Get()), SerialOf(pair.b.Get()))) return;
  const auto tellSide = [&](const Collider& own, Collider& other, const Vector3& normal) {
    const Handle<Rigidbody> body = own.AttachedRigidbody();
    tell(own.gameObject(), stage, other, pair.point, normal);
    // A body on the collider's own object is left out here, or that object would hear twice.
    if (body && &body->gameObject() != &own.gameObject()) tell(body->gameObject(), stage, other, pair.point, normal);
  };
  tellSide(*pair.a, *pair.b, pair.normal);
  tellSide(*pair.b, *pair.a, -pair.normal);
}

}  // namespace quorvel
