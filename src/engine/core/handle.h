#pragma once

#include <utility>

namespace zestova {

/// A counted flag that outlives the thing whose life it reports.
class Pulse {
public:
  Pulse() = default;
  Pulse(const Pulse& other) noexcept;
  Pulse(Pulse&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  Pulse& operator=(Pulse other) noexcept;
  ~Pulse();

  bool Alive() const { return cell_ && cell_->alive; }

private:
  friend class Referable;
  struct Cell {
    int holders = 1;
    bool alive = true;
  };
  Cell* cell_ = nullptr;
};

/// The base of everything that a Handle can point at and that can own a signal connection.
class Referable {
public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  const Pulse& Life() const { return pulse_; }

protected:
  Referable();
  ~Referable() { Expire(); }
  void Expire() { pulse_.cell_->alive = false; }

private:
  Pulse pulse_;
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that reads as empty once its target is destroyed.
/// Following an empty one throws; the loop counts that as a fault and goes on.
template <class T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target_(&target), pulse_(target.Life()) {}
  Handle(T* target) : target_(target), pulse_(target ? target->Life() : Pulse()) {}

  T* Get() const { return pulse_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return pulse_.Alive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!pulse_.Alive()) ThrowEmptyHandle();
    return *target_;
  }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
  T* target_ = nullptr;
  Pulse pulse_;
};

} // namespace zestova
