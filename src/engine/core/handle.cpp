/*
 * Counts the holders of a life flag kept on the heap, so the last Pulse frees it, which may be
 * long after its Referable died.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace zestova {

Pulse::Pulse(const Pulse& other) noexcept : cell_(other.cell_) {
  if (cell_) ++cell_->holders;
}

Pulse& Pulse::operator=(Pulse other) noexcept {
  std::swap(cell_, other.cell_);
  return *this;
}

Pulse::~Pulse() {
  if (cell_ && --cell_->holders == 0) delete cell_;
}

Referable::Referable() {
  pulse_.cell_ = new Pulse::Cell;
}

void ThrowEmptyHandle() {
  throw std::logic_error("an empty handle was followed");
}

} // namespace zestova
