#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace zestova::sidegame {

/// The menu screen's rate prompt. Either answer is final.
class Rate : public Component {
public:
  explicit Rate(std::vector<Handle<Object>> stars) : stars_(std::move(stars)) {}

  void RateClicked(int stars);
  void NoThanks();

private:
  std::vector<Handle<Object>> stars_;
};

void AddRatePopup(Run& run);

} // namespace zestova::sidegame
