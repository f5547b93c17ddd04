#pragma once

#include "engine/scene/component.h"
#include "menus/widgets/prize_cards.h"

namespace zestova {

class Popup;

/// Grants a challenge's reward and shows it. It lives inside the achievements window.
class RewardChallengePopup : public Component {
public:
  struct Parts {
    Handle<Popup> popup;
    Handle<Text> chalngTitle;
    PrizeCard gems, boosters, lives;
  };

  explicit RewardChallengePopup(Parts parts) : parts_(std::move(parts)) {}

  void GetChalReward(int challDay, int chalngnumber);
  void OkBtnPressed();

private:
  void AddGems(int gems);
  void AddBooster(int amount);
  void AddLife(double hours);

  Parts parts_;
};

/// It starts hidden.
RewardChallengePopup& AddRewardChallengePopup(Object& window);

} // namespace zestova
