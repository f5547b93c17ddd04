#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace zestova {

class Image;
class Text;

/// The bar across the top of a kitchen: customers to come, the main target with its progress and stars, and the side
/// conditions. The clock's text stands in it too, but the level clock writes that.
class TopBar : public Component {
public:
  struct Parts {
    Handle<Text> customerTxt, targetTxt;
    Handle<Image> m_TargetIcon, FillingBar, starFillBar;
    std::array<Handle<Image>, 3> stars, conditionIcons;
  };
  Parts parts;

  void FillCoinsBar(int amount);
  void FillDishesBar();
  void FillLikesBar();
  void CheckForStarsStatus();
  void SetFillBarForDebugWin();
  void PauseBtnPressed();

  void OnStarted() override;
  void OnFrame() override;

private:
  void ChooseIcons();
  void Step(std::string_view guard, int target, int amount);
  Routine ClearGuards();

  int goal_ = 0;
  std::array<int, 3> starScores_{};
};

} // namespace zestova
