#include "engine/scene/scheduler.h"

#include <algorithm>
#include <deque>

#include "engine/base/depth_guard.h"
#include "engine/scene/component.h"

namespace quorvel {

struct Scheduler::Task {
  // A waiting task is tested without touching its coroutine's memory.
  Wait wait;
  Component* host = nullptr;  // Null once it has ended.
  int waitingSince = 0;       // The frame.
  bool executing = false;
  TaskKind kind = TaskKind::Routine;
  short depth = 0;
  std::uint64_t id = 0;
  Routine outermost;
  Routine::promise_type* innermost = nullptr;
};

struct Scheduler::Tasks {
  /// In the order of their ids. A deque, since a task starts others while it is being referred to.
  static inline PerRun<std::deque<Task>> all;
  /// Beside each task, the game time before which its wait is not tried. A step reads only this of a sleeping task.
  static inline PerRun<std::vector<double>> wakeTimes;
  /// Since the last step, or during the step under way.
  static inline PerRun<bool> anyEnded, woken;
  static inline std::uint64_t lastId = 0;
};

Wait Seconds(float gameSeconds) {
  const double end = Time::PreciseNow() + gameSeconds;
  return Until([end] { return !(Time::PreciseNow() < end); }).NotBefore(end);
}

Wait RealSeconds(float seconds) {
  return Until([end = Time::PreciseRealNow() + seconds] { return !(Time::PreciseRealNow() < end); });
}

void WakeSleepers() { *Scheduler::Tasks::woken = true; }

Routine::~Routine() {
  if (promise_) promise_->Frame().destroy();
}

void Routine::promise_type::unhandled_exception() {
  result_.reset();
  try {
    throw;
  } catch (const std::exception& error) {
    ReportEndedCall(owner_.Get(), error);
  }
}

bool RoutineHandle::IsRunning() const { return Scheduler::Find(*this) != nullptr; }

void RoutineHandle::Stop() const {
  if (Scheduler::Task* task = Scheduler::Find(*this)) Scheduler::Stop(*task);
}

Scheduler::Task* Scheduler::Find(RoutineHandle handle) {
  std::deque<Task>& tasks = *Tasks::all;
  const auto found =
      std::partition_point(tasks.begin(), tasks.end(), [&](const Task& task) { return task.id < handle.id_; });
  return found != tasks.end() && found->id == handle.id_ && found->host ? &*found : nullptr;
}

RoutineHandle Scheduler::Start(Component& host, Routine routine, TaskKind kind) {
  const DepthGuard guard("routines");
  if (!guard || !routine.promise_) return {};
  const size_t index = Tasks::all->size();
  Task& task = Tasks::all->emplace_back(Task{.host = &host, .kind = kind, .id = ++Tasks::lastId});
  Tasks::wakeTimes->push_back(0);
  task.innermost = routine.promise_;
  task.outermost = std::move(routine);
  ++host.taskCount_;
  Advance(task);
  (*Tasks::wakeTimes)[index] = task.wait.NotBefore();
  return RoutineHandle(task.id);
}

void Scheduler::Advance(Task& task) {
  task.executing = true;
  while (task.host) {
    Routine::promise_type& current = *task.innermost;
    if (!current.Frame().done()) current.Frame().resume();

    if (current.Frame().done()) {
      task.innermost = current.outer_;
      if (task.depth-- == 0) Stop(task);
    } else if (Routine::promise_type* inner = std::exchange(current.inner_, nullptr)) {
      if (task.depth >= DepthGuard::kLimit) {
        LogError("routines nest deeper than the depth limit of {}", DepthGuard::kLimit);
        continue;
      }
      inner->outer_ = &current;
      task.innermost = inner;
      ++task.depth;
    } else {
      task.wait = current.wait_;
      task.waitingSince = Time::Frame();
      break;
    }
  }
  task.executing = false;
  if (!task.host) task.outermost = {};
}

void Scheduler::Stop(Task& task) {
  if (!task.host) return;
  --std::exchange(task.host, nullptr)->taskCount_;
  *Tasks::anyEnded = true;
  if (!task.executing) task.outermost = {};
}

void Scheduler::StopAll(Component& host, TaskKind kind) {
  for (size_t i = Tasks::all->size(); i-- > 0 && host.taskCount_ > 0;) {
    Task& task = (*Tasks::all)[i];
    if (task.host == &host && task.kind == kind) Stop(task);
  }
}

void Scheduler::Step() {
  std::deque<Task>& tasks = *Tasks::all;
  std::vector<double>& wakeTimes = *Tasks::wakeTimes;
  const int frame = Time::Frame();
  const double now = Time::PreciseNow();
  // A wake before this step has every task tried in it; one during it, those that come later and all in the next.
  const bool woken = std::exchange(*Tasks::woken, false);
  for (size_t i = 0, end = tasks.size(); i < end; ++i) {
    if (now < wakeTimes[i] && !woken && !*Tasks::woken) continue;
    Task& task = tasks[i];
    if (!task.host || task.waitingSince == frame) continue;
    bool isOver = false;
    if (!Guarded(*task.host, [&] { isOver = task.wait.IsOver(); })) Stop(task);
    if (!isOver) continue;
    Advance(task);
    wakeTimes[i] = task.wait.NotBefore();
  }
  if (!std::exchange(*Tasks::anyEnded, false)) return;
  size_t kept = 0;
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (!tasks[i].host) continue;
    if (kept != i) {
      tasks[kept] = std::move(tasks[i]);
      wakeTimes[kept] = wakeTimes[i];
    }
    ++kept;
  }
  tasks.resize(kept);
  wakeTimes.resize(kept);
}

}  // namespace quorvel
