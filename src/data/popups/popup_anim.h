#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// A developer's trial of light and fade, beside an Image: it lights the scene when it starts, and the key A fades the
/// image to black. Only the workshop has one.
class PopupAnim : public Component {
public:
  void OnStarted() override;
  void OnFrame() override;
};

} // namespace zestova
