#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace zestova {

/// What a routine is waiting for.
struct Wait {
  enum class Kind { GameSeconds, RealSeconds, Condition, NextFrame, EndOfFrame };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
  bool (*test)(const void*) = nullptr;
  const void* condition = nullptr;
};

/// Where a routine, with the routines that it awaits, stands between two steps.
struct RoutineState {
  std::coroutine_handle<> next;
  Wait wait;
};

/// Names a started routine, so that it can be stopped.
enum class RoutineId : std::uint64_t { None };

/// Timed behaviour, written as a member function that awaits Seconds, RealSeconds, Until, NextFrame, EndOfFrame
/// or another routine. Component::Start runs its first step at once. It ends when it returns, when it is stopped,
/// or when its object is hidden or destroyed. Take its parameters by value, and never make a lambda a routine.
class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise().state = caller.promise().state;
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class Waiting {
public:
  explicit Waiting(Wait wait) : wait_(wait) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const { *frame.promise().state = {frame, wait_}; }
  void await_resume() const {}

private:
  Wait wait_;
};

[[nodiscard]] inline Waiting Seconds(float seconds) {
  return Waiting({Wait::Kind::GameSeconds, seconds});
}
[[nodiscard]] inline Waiting RealSeconds(float seconds) {
  return Waiting({Wait::Kind::RealSeconds, seconds});
}
[[nodiscard]] inline Waiting NextFrame() {
  return Waiting({Wait::Kind::NextFrame});
}
[[nodiscard]] inline Waiting EndOfFrame() {
  return Waiting({Wait::Kind::EndOfFrame});
}

/// `co_await Until([&] { return isOnSeat; });` tests once a frame, also while the game is paused.
template <class Condition>
class [[nodiscard]] Until {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: GCC 12 destroys copies twice here");

public:
  explicit Until(Condition condition) : condition_(condition) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const {
    const auto test = [](const void* condition) { return bool((*static_cast<const Condition*>(condition))()); };
    *frame.promise().state = {frame, {Wait::Kind::Condition, 0, test, &condition_}};
  }
  void await_resume() const {}

private:
  Condition condition_;
};

} // namespace zestova
