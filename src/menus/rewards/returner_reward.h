#pragma once

#include "engine/scene/component.h"
#include "menus/widgets/prize_cards.h"

namespace zestova {

class Popup;

/// The template "ReturnerRewardPopup": the map's gift on a new play day. It grants when it is first shown.
class ReturnerReward : public Component {
public:
  ReturnerReward(Popup& popup, PrizeCard lives, PrizeCard gems);

  void OkBtnPressed();
  void OnStarted() override { GetReturnersReward(); }

private:
  void GetReturnersReward();
  void AddLife(double hours);
  void AddGems(int gems);

  Handle<Popup> popup_;
  PrizeCard lives_, gems_;
};

void RegisterReturnerReward(Run& run);

} // namespace zestova
