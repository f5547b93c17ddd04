#pragma once

#include "engine/core/signal.h"
#include "engine/kit/popup.h"

namespace zestova {

/// Asks before a level is quit at the cost of a life: the template "LooseLifePopup", which a level embeds.
class LooseLife : public Component {
public:
  explicit LooseLife(Popup& popup) : popup_(popup) {}

  /// The life is spent and the map is about to open: the pause is over.
  Signal<> confirmed;
  /// The popup has hidden itself: show the pause popup again.
  Signal<> cancelled;

  void OKButtonPressed();
  void CrossPressed();

private:
  Routine Cancel();

  Handle<Popup> popup_;
};

void BuildLooseLifePopup(Object& root);

} // namespace zestova
