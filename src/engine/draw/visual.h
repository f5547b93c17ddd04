#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// A component that shows something. Disabling it hides just that, and leaves the object and its children alone.
class Visual : public Component {
public:
  void Draw(const Brush& brush) override = 0;
};

} // namespace zestova
