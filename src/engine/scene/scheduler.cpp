/*
 * Drives coroutines as tasks. Start gives each one a task and runs it to its first wait; from then
 * on StepDue resumes it where it stopped, once its wait is due. Stopping or finishing only marks a
 * task, and its coroutine frame lives until Sweep, which must therefore not be called from inside
 * a routine.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/faults.h"
#include "engine/core/game_time.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace zestova {

struct Scheduler::Task {
  RoutineId id;
  const Component* owner;
  Routine routine;
  RoutineState state{};
  std::uint64_t waitingSince = 0;
  double dueAt = 0;
  bool ended = false;
};

Scheduler::Scheduler(const GameTime& time, Faults& faults) : time_(time), faults_(faults) {}

Scheduler::~Scheduler() = default;

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
  // Each task has its own allocation, because the promise keeps a pointer to task.state that must
  // hold while tasks_ grows. Ids start at 1, as 0 is None.
  Task& task = *tasks_.emplace_back(std::make_unique<Task>(Task{RoutineId{++started_}, &owner, std::move(routine)}));
  task.routine.frame_.promise().state = &task.state;
  task.state.next = task.routine.frame_;
  Resume(task);
  return task.id;
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::ranges::any_of(tasks_, [id](const auto& task) { return task->id == id && !task->ended; });
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& task : tasks_) task->ended |= task->id == id;
}

void Scheduler::StopAllOf(const Component& owner) {
  for (const auto& task : tasks_) task->ended |= task->owner == &owner;
}

void Scheduler::StepFrame() {
  StepDue(false);
}

void Scheduler::StepEndOfFrame() {
  StepDue(true);
}

void Scheduler::Sweep() {
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void Scheduler::StepDue(bool endOfFrame) {
  // Routines started on the way have just had their first step.
  // NOLINTNEXTLINE(modernize-loop-convert): the list grows while it is walked.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.ended || (task.state.wait.kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
    faults_.Contain([&] {
      // Testing a condition runs game code that may stop this very task, so ended is read again
      // after IsDue.
      if (IsDue(task) && !task.ended) Resume(task);
    });
  }
}

bool Scheduler::IsDue(const Task& task) const {
  // Six frames at 60 a second are a tenth of a second, whatever the rounding.
  constexpr double kTolerance = 1e-5;
  const Wait& wait = task.state.wait;
  // A routine that awaits NextFrame in frame 10, before StepFrame runs, must not go on until frame
  // 11.
  const bool laterFrame = time_.frame > task.waitingSince;
  switch (wait.kind) {
  case Wait::Kind::GameSeconds: return laterFrame && time_.now + kTolerance >= task.dueAt;
  case Wait::Kind::RealSeconds: return laterFrame && time_.realNow + kTolerance >= task.dueAt;
  case Wait::Kind::Condition: return wait.test(wait.condition);
  case Wait::Kind::NextFrame: return laterFrame;
  case Wait::Kind::EndOfFrame: break;
  }
  return true;
}

void Scheduler::Resume(Task& task) {
  task.state.next.resume();
  // next may belong to a nested routine, but frame_ is the outermost one. An inner routine that
  // ends hands control to its caller within the same resume, so only the end of the whole chain
  // counts here.
  if (task.routine.frame_.done()) {
    task.ended = true;
    try {
      task.routine.await_resume();
    } catch (const std::exception& error) {
      faults_.Report(task.owner->Self().Path() + ": " + error.what());
    }
    return;
  }
  const Wait& wait = task.state.wait;
  task.waitingSince = time_.frame;
  task.dueAt = (wait.kind == Wait::Kind::RealSeconds ? time_.realNow : time_.now) + wait.seconds;
}

} // namespace zestova
