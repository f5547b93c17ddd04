#pragma once

#include "engine/core/signal.h"
#include "engine/input/tap_area.h"

#include <string>

namespace zestova {

class Text;

/// One line that takes typing from a click on it until Enter or a press elsewhere.
class TextField : public TapArea {
public:
  TextField(Text& label, std::string placeholder);

  /// Only for the player's typing.
  Signal<const std::string&> changed;

  void SetText(std::string text);
  const std::string& Value() const { return text_; }

  void OnClick() override;
  void OnFrame() override;

private:
  void ShowText();

  Handle<Text> label_;
  std::string placeholder_, text_;
  bool focused_ = false;
};

} // namespace zestova
