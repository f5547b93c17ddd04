/*
 * Keeps no flag of its own: whether the mark is shown is the state, which OnClick flips and emits.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/object.h"

namespace zestova {

Toggle::Toggle(Object& face, Object& mark) : Button(face), mark_(mark) {}

void Toggle::SetOn(bool on) {
  mark_->Show(on);
}

bool Toggle::IsOn() const {
  return mark_->IsShownItself();
}

void Toggle::OnClick() {
  if (!IsInteractable()) return;
  SetOn(!IsOn());
  changed.Emit(IsOn());
}

} // namespace zestova
