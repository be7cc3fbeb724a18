#pragma once

#include "engine/scene/routine.h"

namespace quorvel {

class Component;

/// Steps the started routines. Only the kernel uses it; components go through `Component::StartRoutine`.
class Scheduler {
public:
  /// A routine stops when its host is deactivated; a delayed call only when its host is destroyed.
  enum class TaskKind { Routine, DelayedCall };

  static RoutineHandle Start(Component& host, Routine routine, TaskKind kind);
  static void StopAll(Component& host, TaskKind kind);
  static void Step();

private:
  friend class RoutineHandle;
  friend void WakeSleepers();
  struct Task;
  struct Tasks;

  static Task* Find(RoutineHandle handle);
  static void Advance(Task& task);
  static void Stop(Task& task);
};

}  // namespace quorvel
