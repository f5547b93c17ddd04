#pragma once

#include "engine/scene/routine.h"

#include <memory>
#include <vector>

namespace zestova {

class Component;
class Faults;
class Object;
struct GameTime;

/// Steps the routines of a run, in the order in which they were started. A stopped routine is only marked,
/// and freed by Sweep, so that it may stop itself.
class Scheduler {
public:
  Scheduler(const GameTime& time, Faults& faults);
  ~Scheduler();

  RoutineId Start(const Component& owner, Routine routine);
  bool IsRunning(RoutineId id) const;
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);

  void StepFrame();
  void StepEndOfFrame();
  void Sweep();

private:
  struct Task;
  void StepDue(bool endOfFrame);
  bool IsDue(const Task& task) const;
  void Resume(Task& task);

  const GameTime& time_;
  Faults& faults_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t started_ = 0;
};

} // namespace zestova
