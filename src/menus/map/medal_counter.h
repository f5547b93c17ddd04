#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Text;

/// The map's key counter: the keys held, out of those that open the next restaurant. A tap asks about them.
class MedalCounter : public Component {
public:
  explicit MedalCounter(Text& text);

  void OnClickMadelBar();
  int TotalMedalsRequired() const;

  void OnEnabled() override { Start(Count()); }

private:
  Routine Count();

  Handle<Text> text_;
};

} // namespace zestova
