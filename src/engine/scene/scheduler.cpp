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
  static inline std::uint64_t lastId = 0;
};

Wait Seconds(float gameSeconds) {
  return Until([end = Time::PreciseNow() + gameSeconds] { return !(Time::PreciseNow() < end); });
}

Wait RealSeconds(float seconds) {
  return Until([end = Time::PreciseRealNow() + seconds] { return !(Time::PreciseRealNow() < end); });
}

Routine::~Routine() {
  if (promise_) promise_->Frame().destroy();
}

void Routine::promise_type::unhandled_exception() {
  result_.reset();
  try {
    throw;
  } catch (const std::exception& error) {
    owner_.Get() ? Log(LogLevel::Error, *owner_.Get(), error.what()) : Log(LogLevel::Error, error.what());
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
  Task& task = Tasks::all->emplace_back(Task{.host = &host, .kind = kind, .id = ++Tasks::lastId});
  task.innermost = routine.promise_;
  task.outermost = std::move(routine);
  ++host.taskCount_;
  Advance(task);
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
  const int frame = Time::Frame();
  bool anyEnded = false;
  auto cursor = tasks.begin();
  for (size_t i = 0, end = tasks.size(); i < end; ++i) {
    Task& task = *cursor;
    // Starting a task, which is all that adds one, leaves references to the others good, but not iterators.
    const std::uint64_t lastStarted = Tasks::lastId;
    if (task.host && task.waitingSince != frame) {
      bool isOver = false;
      if (!Guarded(*task.host, [&] { isOver = task.wait.IsOver(); })) Stop(task);
      if (isOver) Advance(task);
    }
    anyEnded |= !task.host;
    cursor = Tasks::lastId == lastStarted ? cursor + 1 : tasks.begin() + static_cast<std::ptrdiff_t>(i + 1);
  }
  if (anyEnded) std::erase_if(tasks, [](const Task& task) { return !task.host; });
}

}  // namespace quorvel
