#include "stats/status_effect_stack.h"

#include "core/actions/list_copies.h"

namespace quorvel {
namespace {

/// An instance's copy of a list. It goes when the instance has gone and its last run is over.
class ListCopy {
public:
  ListCopy() = default;
  ListCopy(const ListCopy&) = delete;

  ~ListCopy() {
    if (!actions_) return;
    actions_->destroyAfterFinishing = true;
    if (!actions_->IsExecuting()) Destroy(actions_->gameObject());
  }

  /// Does nothing while it runs. The copy is made on demand, as the bearer may have outlived its scene.
  void Run(Handle<IActionsList> list, Handle<GameObject> bearer, bool repeats = false) {
    if (!actions_) actions_ = InstantiateActions(list, bearer->transform().Position());
    if (!actions_) return;
    if (repeats) actions_->destroyAfterFinishing = false;
    actions_->Execute(bearer);
  }

private:
  Handle<Actions> actions_;
};

}  // namespace

struct StatusEffectStack::Instance {
  enum class Stage { New, Active, Ended };

  double time = 0;  ///< The game time at which it started.
  Stage stage = Stage::New;
  bool expired = false;
  ListCopy onStart, whileActive, onEnd;
};

std::vector<float> StatusEffectStack::Ages() const {
  std::vector<float> ages;
  for (const auto& instance : instances_) {
    if (instance->stage != Instance::Stage::Ended)
      ages.push_back(static_cast<float>(Time::PreciseNow() - instance->time));
  }
  return ages;
}

void StatusEffectStack::Push(float age) {
  instances_.emplace_back(std::make_shared<Instance>())->time = Time::PreciseNow() - age;
}

void StatusEffectStack::RunStartLists() {
  for (const auto& instance : std::vector(instances_)) {
    if (instance->stage != Instance::Stage::New) continue;
    instance->stage = Instance::Stage::Active;
    instance->onStart.Run(Effect().actionsOnStart, bearer_);
  }
}

void StatusEffectStack::RunEndList(Instance& instance) {
  instance.stage = Instance::Stage::Ended;
  instance.onEnd.Run(Effect().actionsOnEnd, bearer_);
}

bool StatusEffectStack::EndOldest() {
  for (auto instance : instances_) {  // NOLINT(performance-for-range-copy): erasing it needs a copy.
    if (instance->stage == Instance::Stage::Ended) continue;
    RunEndList(*instance);
    std::erase(instances_, instance);
    return true;
  }
  return false;
}

void StatusEffectStack::EndAll() {
  for (const auto& instance : std::vector(instances_)) {
    if (instance->stage == Instance::Stage::Ended) continue;
    RunEndList(*instance);
    std::erase(instances_, instance);
  }
}

void StatusEffectStack::Tick() {
  const StatusEffect& effect = Effect();
  const size_t count = instances_.size();  // What the lists add waits for the next frame.
  for (size_t i = 0; i < std::min(count, instances_.size()); ++i) {
    const auto instance = instances_[i];
    instance->expired = effect.hasDuration && Time::PreciseNow() > instance->time + effect.duration;
    if (instance->expired) {
      RunEndList(*instance);
    } else {
      instance->whileActive.Run(effect.actionsWhileActive, bearer_, true);
    }
  }
}

bool StatusEffectStack::RemoveExpired() {
  return std::erase_if(instances_, [](const auto& instance) { return instance->expired; }) > 0;
}

}  // namespace quorvel
