#pragma once

#include <array>

#include "engine/scene/component.h"

namespace zestova {

class Button;
class Image;
class Popup;
class Text;

/// The template "Orv_RatePopUp": asks for stars after a won level. Three or more lead to the store page, fewer to
/// the feedback page.
class ORVPopup : public Component {
public:
  static constexpr int kStars = 5;

  struct Parts {
    Handle<Popup> popup;
    Handle<Text> orvTxt;
    Handle<Button> submitBtn, laterBtn;
    std::array<Handle<Image>, kStars> stars;
  };

  Parts parts;

  void SetStars(int starId);
  void Submit();
  void OnRateUsPressed();
  void EmailUs();
  void LaterBtnClicked();
  void NoThanksClicked() { LaterBtnClicked(); }
  /// The other button, like Submit, follows the latest choice of stars.
  void Decline();

  void OnEnabled() override;

private:
  bool IsHappy() const;
  void Close();

  bool isRewarded_ = false;
  int starsAmount_ = 0;
};

void BuildRatePrompt(Object& root);

} // namespace zestova
