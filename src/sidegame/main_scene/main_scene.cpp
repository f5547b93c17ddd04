/*
 * Runs the menu screen: it decides what greets the player, opens and closes popups, and keeps the
 * coin labels current. MenuManager shows popups by name, while its popupType holds the MenuPopup
 * value that CloseCurrent turns back into a name. Code that opens a popup here therefore sets
 * both, or the close buttons would act on the wrong one.
 */
#include "sidegame/main_scene/main_scene.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "sidegame/main_scene/daily_rewards.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/chef_timer.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

constexpr int kStartsBeforeRating = 3, kVideoReward = 100;
constexpr float kTestCountdownSeconds = 10;

/// Empty where there is no popup: the side game shows no interstitial.
std::string_view NameOf(int popup) {
  switch (popup) {
  case kShop: return "ShopHolder";
  case kOfferWall: return "PopUpCrossPromotionOfferWall";
  case kSettings: return "PopUpSettings";
  case kWorldChooser: return "WorldChooserMenu";
  case kLevelChooser: return "LevelChooserMenu";
  case kOffer: return "PopUpDoubleCoins";
  case kRate: return "PopUpRate";
  case kMessage: return kMessagePopup;
  case kDialog: return kDialogPopup;
  // kNoPopup and kInterstitial end here, and CloseCurrent takes the empty name as nothing to
  // close.
  default: return {};
  }
}

} // namespace

void MainScene::OnStarted() {
  Instance<MenuManager>()->ChangePopUpType(kNoPopup);
  RefreshCoins();
  // A reward on offer rules out the prompt, so the two do not compete at one start.
  if (!Instance<DailyRewards>()->OfferIfDue() && Globals(Game()).numberOfStart > 1) Prompt();
}

void MainScene::Prompt() {
  const int starts = Prefs().GetInt("appStartedNumber");
  // The rating has priority: at start 4 an unrated game asks for it, while a rated one shows the
  // offer. Start 2 shows the offer in both cases, and start 5 after rating shows nothing.
  if (Prefs().GetInt("alreadyRated") != 1 && starts >= kStartsBeforeRating) {
    ShowRatePopUp();
  } else if (starts > 0 && starts % 2 == 0) {
    ShowSpecialOffer();
  } else {
    ShowInterstitial();
  }
}

void MainScene::Open(MenuPopup popup) {
  RefreshCoins();
  Instance<MenuManager>()->ShowPopUpMenu(NameOf(popup));
  Instance<MenuManager>()->ChangePopUpType(popup);
}

void MainScene::CloseCurrent() {
  MenuManager& menus = *Instance<MenuManager>();
  const std::string_view name = NameOf(menus.popupType);
  if (name.empty()) return;
  menus.ClosePopUpMenu(name);
  // The level chooser and messages can lie over the world chooser, which becomes current again
  // once they close. This has to follow ClosePopUpMenu, so that closing the world chooser itself
  // does not select it again.
  menus.ChangePopUpType(menus.IsOpen(NameOf(kWorldChooser)) ? kWorldChooser : kNoPopup);
  RefreshCoins();
}

void MainScene::ShowMessage(std::string_view title, std::string_view message) {
  Instance<MenuManager>()->ShowPopUpMessage(title, message);
  Instance<MenuManager>()->ChangePopUpType(kMessage);
}

void MainScene::AskToLeave() {
  Instance<MenuManager>()->ShowPopUpDialog("Leave the diner?", "Your restaurants are waiting on the map.");
  Instance<MenuManager>()->ChangePopUpType(kDialog);
}

void MainScene::RefreshCoins() {
  // Both labels are written through handles that the builders set, so the header and the shop must
  // exist before the first call.
  coinsText->Set(Globals(Game()).coins);
  RefreshShopCoins();
}

void MainScene::RefreshShopCoins() {
  shopCoinsText->Set(Globals(Game()).coins);
}

void MainScene::testTimer() {
  Timer::StartCountdown(Game(), kTestCountdownSeconds);
}

void MainScene::AddCoinsTest(int amount) {
  // The count runs in the shop's label; the header catches up when CloseCurrent refreshes the
  // coins.
  Start(Globals(Game()).moneyCounter(amount, shopCoinsText));
}

void MainScene::TestVideoReward() {
  AddCoinsTest(kVideoReward);
}

void MainScene::TestRemoveAds() {
  // The button goes dead on each tap, but the flag is written just once.
  removeAdsButton->SetInteractable(false);
  // The restaurant game keeps its paid flag under the same key.
  if (!Prefs().Flag(SharedPreferences::RemoveAds)) Prefs().SetInt(SharedPreferences::RemoveAds, 1);
}

} // namespace zestova::sidegame
