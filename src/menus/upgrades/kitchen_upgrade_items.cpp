/*
 * Drives the cards and the info popup of the upgrade screen. Opening it settles the restaurant and
 * the highest level, then refreshes the cards. A click on a card selects an item in itemId_ and
 * fills the popup, and the upgrade button buys whatever itemId_ names. A successful purchase
 * refreshes again and moves the selection on to the recommended item. The rules come from
 * KitchenShop, and the GameData figures it reads are requested here.
 */
#include "menus/upgrades/kitchen_upgrade_items.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "menus/upgrades/kitchen_shop.h"
#include "services/store/buy_coins_pop.h"

namespace zestova {
namespace {

// One name per UpgradeItem, in the order of the enum, since the id is the index. That is why F1
// stands before E1, and PF1 before PE1.
constexpr std::array<std::string_view, kUpgradeItemCount> kPictureNames{"A1", "B1",  "C1",  "D1",  "F1",
                                                                        "E1", "PA1", "PB1", "PF1", "PE1"};
constexpr std::string_view kItemLockedImg = "ui/lock";

template <class Number>
void ShowChange(const KitchenUpgradeItems::ValueRow& row, Number before, Number after) {
  row.before->Set(fmt::format("{}", before));
  row.after->Set(fmt::format("{}", after));
  row.root->Show();
}

void ShowOnButton(Button& button, std::string_view icon, std::string_view label) {
  button.icon->SetSprite(icon);
  button.label->Set(label);
}

} // namespace

int RestaurantToUpgrade(Run& run) {
  const int chosen = run.Shared<Selection>().resID;
  // 0 is a real restaurant, so just a negative id means that none is chosen.
  return chosen >= 0 ? chosen : LatestUnlockedRestaurant(run.Prefs());
}

// Built anew for each use from two fields, so they must be set before the first call, as OnEnabled
// does.
KitchenShop KitchenUpgradeItems::Shop() const {
  return {Game(), resNo_, highestUnlockLevel_};
}

void KitchenUpgradeItems::OnEnabled() {
  Game().SetInstance(*this);
  // Marks reached earlier then appear at once, without their animation, when the screen opens.
  animate_ = false;
  resNo_ = RestaurantToUpgrade(Game());
  Log("resid: {}", resNo_);
  Shared<GameData>().InitCoinsForProductUpgrade(resNo_);
  Shared<GameData>().InitCoinsForKitchenUpgrade(resNo_);
  // The selection's copy is still 0 when the screen is opened before any level list.
  highestUnlockLevel_ = std::max(Shared<Selection>().hUL, Prefs().GetInt(SharedPreferences::HighestLevelUnlocked));
  ShowPictures();
  SetUpgradeItemLevel();
}

void KitchenUpgradeItems::OnDisabled() {
  if (parts.itemInfoPopup) parts.itemInfoPopup->Self().Hide();
}

void KitchenUpgradeItems::ShowPictures() {
  const KitchenShop shop = Shop();
  for (int id = 0; id < kUpgradeItemCount; ++id) {
    if (!shop.IsOffered(id)) continue;
    const std::string picture = fmt::format("KitchenUpgrades/{}/{}", resNo_, kPictureNames[id]);
    parts.cards[id].picture->SetSprite(shop.IsItemUnlocked(id) ? picture : kItemLockedImg);
  }
  ArrangeUpgradeCards(parts, shop.HasSingleDish());
}

void KitchenUpgradeItems::SetUpgradeItemLevel() {
  // A purchase changes the save but not GameData, so the times and prices are fetched again before
  // anything shows them.
  Shared<GameData>().GetCookingTime(resNo_);
  Shared<GameData>().GetProductPrice(resNo_);
  ResetInfoPanel();
  const KitchenShop shop = Shop();
  for (int id = 0; id < kUpgradeItemCount; ++id) {
    for (int level = 2; level <= kTopUpgradeLevel; ++level) {
      Animator& mark = *parts.cards[id].levelMarks[level - 2];
      const bool reached = shop.Level(id) >= level;
      // Must be found out before Show below. After a step from 2 to 3 the first mark is already
      // visible, so the animation runs on the second alone.
      const bool isNew = reached && !mark.Self().IsShownItself();
      mark.Self().Show(reached);
      if (isNew && animate_) mark.Play("L2");
    }
  }
  SetRecommendedItem();
}

void KitchenUpgradeItems::SetRecommendedItem() {
  const KitchenShop shop = Shop();
  const std::optional<int> recommended = shop.Recommended();
  if (!recommended) shop.RecordFullyUpgraded();
  // With nothing left to recommend, a fully upgraded item is selected, so the button that
  // ResetInfoPanel switched off stays off.
  itemId_ = recommended.value_or(kSideOrderPrice);

  for (int id = 0; id < kUpgradeItemCount; ++id) parts.cards[id].highlight->Show(id == itemId_);
  parts.recommendedIcon->SetParent(parts.cards[itemId_].button->Face());
  // The recommendation can fall on a side order that is still locked; its card is highlighted
  // then, but gets no icon.
  parts.recommendedIcon->Show(recommended && shop.IsItemUnlocked(itemId_));
  if (shop.CanUpgrade(itemId_)) parts.UpgradeBtb->SetInteractable(true);
  if (!shop.IsItemUnlocked(itemId_)) ShowLockedText("Item Upgraded Not Awailable!");
}

void KitchenUpgradeItems::ResetInfoPanel() {
  for (const ValueRow* row : {&parts.dishAmount, &parts.cookingTime, &parts.productPrice}) row->root->Hide();
  parts.itemLockedText->Self().Hide();
  parts.UpgradeBtb->SetInteractable(false);
}

void KitchenUpgradeItems::ShowLockedText(std::string_view text) {
  parts.itemLockedText->Set(text);
  parts.itemLockedText->Self().Show();
}

void KitchenUpgradeItems::OnKitchenItemClicked(int id) {
  PlayClick(*this);
  itemId_ = id;
  ResetInfoPanel();
  const Card& card = parts.cards.at(id);
  PunchPosition(card.picture->Self(), {0, 16}, 1, Clock::Real);
  parts.infoPicture->SetSprite(card.picture->SpriteName());
  parts.itemInfoPopup->title->Set(UpgradeItemTitle(id));
  // Hidden first, so that a popup still open is shown anew.
  parts.itemInfoPopup->Self().Hide().Show();

  const KitchenShop shop = Shop();
  if (!shop.IsItemUnlocked(id)) {
    ShowOnButton(*parts.UpgradeBtb, kItemLockedImg, "Locked");
    ShowLockedText("Item is Locked! Upgrade Not Awailable.");
  } else if (!shop.CanUpgrade(id)) {
    ShowOnButton(*parts.UpgradeBtb, "ui/star", "Full");
    ShowLockedText("Max Upgraded!");
  } else {
    parts.UpgradeBtb->SetInteractable(true);
    SetItemDiscription();
    SetCostOfSelectedItem();
  }
}

void KitchenUpgradeItems::SetItemDiscription() {
  const KitchenShop shop = Shop();
  if (KitchenShop::IsProduct(itemId_)) {
    ShowChange(parts.productPrice, shop.Price(itemId_), shop.PriceAfterUpgrade(itemId_));
  } else {
    // The level itself serves as the amount, so a first upgrade reads 1 to 2.
    ShowChange(parts.dishAmount, shop.Level(itemId_), shop.Level(itemId_) + 1);
  }
  if (KitchenShop::SpeedsUp(itemId_)) {
    const float seconds = shop.PreparationTime(itemId_);
    ShowChange(parts.cookingTime, seconds, seconds - GameData::CookingTimeDecrease);
  }
  ArrangeValueRows(parts);
}

void KitchenUpgradeItems::SetCostOfSelectedItem() {
  const int cost = Shop().Cost(itemId_);
  const bool inGems = KitchenShop::IsProduct(itemId_);
  // Only a coin cost of 0 reads Free; a gem cost of 0 stays a number.
  ShowOnButton(*parts.UpgradeBtb, inGems ? "ui/gem" : "ui/coin", cost == 0 && !inGems ? "Free" : std::to_string(cost));
}

void KitchenUpgradeItems::OnUpgradeBtn() {
  Log("upgrade btn clicked");
  // Switched off before the purchase, because a success may switch it on again for the next
  // recommended item.
  parts.UpgradeBtb->SetInteractable(false);
  if (Shop().CanUpgrade(itemId_)) BuySelectedItem();
  HideInfoPopup();
}

void KitchenUpgradeItems::BuySelectedItem() {
  if (Shop().UnlockSelectedItem(itemId_)) {
    PlaySfx(*this, Sound::KUSucess);
    animate_ = true;
    SetUpgradeItemLevel();
    return;
  }
  PlaySfx(*this, Sound::ButtonClickError);
  // One shortage popup is enough, though UpgradeRange can fail for several items in a row.
  if (buyCoinPopup_ && buyCoinPopup_->IsShown()) return;
  const auto shortage = KitchenShop::IsProduct(itemId_) ? BuyCoinsPop::kGems : BuyCoinsPop::kCoins;
  buyCoinPopup_ = ShowNotEnough(Game().Canvas(), shortage).Self();
}

void KitchenUpgradeItems::CloseInfoPopup() {
  PlayClick(*this);
  HideInfoPopup();
}

void KitchenUpgradeItems::HideInfoPopup() {
  parts.itemInfoPopup->CloseAndHide();
}

void KitchenUpgradeItems::TestUpgradeAllItems() {
  UpgradeRange(kMainPlates, kMainPrice);
}

void KitchenUpgradeItems::TestUpgradeAllProducts() {
  UpgradeRange(kMainPrice, kUpgradeItemCount);
}

// Raises each item by one level at the usual cost, so going from level 1 to 3 takes two runs. The
// range excludes end.
void KitchenUpgradeItems::UpgradeRange(int first, int end) {
  for (int id = first; id < end; ++id) {
    if (!Shop().IsOffered(id) || !Shop().CanUpgrade(id)) continue;
    // Set in each pass, since a purchase moves itemId_ to the recommended item.
    itemId_ = id;
    OnUpgradeBtn();
  }
}

} // namespace zestova
