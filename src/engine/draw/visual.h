#pragma once

#include "engine/scene/component.h"

namespace zestova {

struct Brush;

/// A component that shows something. Disabling it hides just that, and leaves the object and its children alone.
class Visual : public Component {
public:
  virtual void Draw(const Brush& brush) = 0;
};

} // namespace zestova
