#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// The tip line of the loading overlay. It sits beside a Text, and draws a new tip every two seconds while shown.
class LoadingScreenText : public Component {
public:
  void OnEnabled() override { Start(ShowTips()); }

private:
  Routine ShowTips();
};

} // namespace zestova
