#pragma once

#include "engine/widgets/button.h"

#include <string>

namespace zestova {

/// A button that shows the chosen option and opens a list of all of them.
class DropDown : public Button {
public:
  DropDown(Object& face, Object& list, std::vector<std::string> options);

  /// Only for the player's choices.
  Signal<int> changed;

  void SetValue(int option);
  int Value() const { return value_; }
  /// What a row of the list calls.
  void Choose(int option);
  void OnClick() override;

private:
  Handle<Object> list_;
  std::vector<std::string> options_;
  int value_ = 0;
};

} // namespace zestova
