#pragma once

#include "engine/scene/component.h"

namespace zestova {

class MainGameController;

/// Has a running level stand still while anything is open over it: the store, a checkout sheet, a video or whatever
/// leads from one to the next. It sits beside the level's controller.
class PopupWatch : public Component {
public:
  explicit PopupWatch(MainGameController& controller);

  void OnAnimate() override;
  void OnDisabled() override;

private:
  Handle<MainGameController> controller_;
};

} // namespace zestova
