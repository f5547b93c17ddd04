#pragma once

namespace zestova {

class Object;
struct KitchenView;

/// What to tap next. With no target there is nothing to do yet.
struct Move {
  Object* target = nullptr;
  bool isDoubleTap = false;

  explicit operator bool() const { return target != nullptr; }
};

/// How a sensible player runs a kitchen. It keeps plain dishes ready and tops them only to order, never cooks what
/// would find no plate, and serves the most impatient customer first.
Move ChooseMove(const KitchenView& view);

} // namespace zestova
