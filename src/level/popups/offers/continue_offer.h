#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace zestova {

class MainGameController;
class Popup;
class Text;

/// A popup that offers to rescue a level that is about to be lost: free while its free uses and then the boosters
/// bought for it last, and after that for gems. Each showing takes one answer.
class ContinueOffer : public Component {
public:
  struct Parts {
    Handle<MainGameController> controller;
    Handle<Popup> popup;
    Handle<Text> getBtnTxt;
    /// The badge with the free uses left.
    Handle<Text> amountTxt;
    /// Its parent is the price tag.
    Handle<Text> gemsNeededTxt;
  };
  explicit ContinueOffer(Parts parts) : parts_(std::move(parts)) {}

  /// The level has ended some other way, so there is nothing left to rescue.
  void Withdraw();

  void OnFrame() override;

protected:
  struct Terms {
    std::string_view freeUsesKey;
    int price = 0;
    std::string_view paidText;
    /// The count of the store's booster for this offer, if it has one.
    std::string_view boosterKey;
  };

  void ShowTerms(const Terms& terms);
  /// False when the offer is already answered, or when gems are short: then it opens the popup that sells them.
  bool Pay();
  /// False when the offer is already answered.
  bool Decline();
  Routine CloseAndResume();
  void HideAndResume();
  MainGameController& Controller() const { return *parts_.controller; }

private:
  int FreeUses() const;
  int OwnedBoosters() const;

  Parts parts_;
  Terms terms_;
  bool answered_ = false;
};

/// Thirty more seconds, offered when the clock reaches its last one.
class MoreTimePopup : public ContinueOffer {
public:
  using ContinueOffer::ContinueOffer;
  static constexpr int kSeconds = 30;

  /// A name that begins with "AddTime" accepts; any other declines.
  void OnAddTimePopupButtons(std::string_view BtnName);
  void OnEnabled() override;
};

/// The level's extra customers, offered once when the others have all gone.
class OutOfCustomers : public ContinueOffer {
public:
  using ContinueOffer::ContinueOffer;

  void onOkBtn();
  void onCloseBtn();
  void OnEnabled() override;
};

} // namespace zestova
