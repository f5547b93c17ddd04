#pragma once

#include "engine/scene/component.h"

namespace zestova {

class TopBar;

/// The developer's short cut to a three-star win. Without the test switch it destroys its object, buttons and all.
class DebugWinHandler : public Component {
public:
  DebugWinHandler(TopBar& topBar, Object& debugBtn, Object& win3StarBtn);

  void ToggleWinButton();
  void SetGameWin();

  void OnCreated() override;

private:
  Handle<TopBar> topBar_;
  Handle<Object> debugBtn_, win3StarBtn_;
};

void AddDebugWin(Object& canvas, TopBar& topBar);

} // namespace zestova
