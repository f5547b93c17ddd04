#pragma once

#include <array>

#include "engine/scene/component.h"

namespace zestova {

class Animator;
class Button;
class Popup;

struct DailyReward {
  int coins = 0;
  int gems = 0;
};

inline constexpr std::array<DailyReward, 7> kDailyRewards{
    {{100, 0}, {0, 2}, {250, 0}, {0, 5}, {500, 0}, {0, 10}, {1000, 20}}};

/// The template "DailyRewardPopup": the seven-day calendar and the two special offers. The clock service decides
/// which day is due. While one is, claiming it is the only way out.
class DailyRewardSystem : public Component {
public:
  struct Day {
    Handle<Object> tile, claimedMark, dueMark;
  };
  struct Parts {
    Handle<Popup> popup, dailyRewardInfo;
    std::array<Day, kDailyRewards.size()> days;
    Handle<Button> claimNow, warningBtn;
    std::array<Handle<Button>, 2> offerBtns;
    Handle<Object> coinPopimage, gemPopImage;
    Handle<Animator> congText;
  };

  Parts parts;

  int DayCount() const { return dayCount_; }
  /// Claims `day` if it is the one that is due.
  void ClamButtonPressed(int day);
  void BuySpecialOffer1() { BuySpecialOffer(0); }
  void BuySpecialOffer2() { BuySpecialOffer(1); }
  void OpenDailyRewardInfo();
  void CloseDailyRewardInfo();
  void OnCloseBtnPressed();

  void AddCoins(int coins);
  void AddGems(int gems);
  void AddBooter(int booster, int amount);

  void SetNotification();

  void OnEnabled() override;
  void OnFrame() override;

private:
  bool IsDue() const;
  void ShowCalendar();
  void GiveRewardOfTheDay(int day);
  Routine Congratulate();
  void BuySpecialOffer(int offer);
  Routine AwaitPurchase(int offer);
  void DisableSpecialOfferBtns();

  int dayCount_ = 1;
};

void RegisterDailyReward(Run& run);

} // namespace zestova
