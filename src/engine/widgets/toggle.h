#pragma once

#include "engine/widgets/button.h"

namespace zestova {

/// A button that a click turns on and off, showing its mark while it is on.
class Toggle : public Button {
public:
  Toggle(Object& face, Object& mark);

  /// Only for the player's clicks.
  Signal<bool> changed;

  void SetOn(bool on);
  bool IsOn() const;
  void OnClick() override;

private:
  Handle<Object> mark_;
};

} // namespace zestova
