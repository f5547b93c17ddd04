#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// Types out the text of its object's label, letter by letter, when the label is first shown.
class TextWritter : public Component {
public:
  explicit TextWritter(float pause = 0.2f) : letterPause(pause) {}

  float letterPause;

  void OnStarted() override { Start(TypeText()); }

private:
  Routine TypeText();
};

} // namespace zestova
