#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace zestova {

class Button;
class Popup;
class Text;

/// The template "DoubleRewardPopup": shows what a video paid, and offers a second video for twice as much.
class DoubleMyReward : public Component {
public:
  struct Prize {
    Handle<Object> icon;
    Handle<Text> amount;
  };
  struct Parts {
    Handle<Popup> popup;
    Handle<Text> description;
    Handle<Button> doubleButton;
    Prize coins, gems, lives;
  };

  explicit DoubleMyReward(Parts parts) : parts_(std::move(parts)) {}

  void SetDiscriptioTxt(std::string_view rewardType, int coin, int gem, int life);
  void ShowVideoAd();
  void ClosePopup();

  void OnEnabled() override;

private:
  Parts parts_;
};

void BuildDoubleRewardPopup(Object& root);

} // namespace zestova
