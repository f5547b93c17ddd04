/*
 * Decides what the keys popup says and does each time it is shown. OnEnabled chooses between the
 * announcement of a new restaurant and the state of the keys, Present puts the chosen mode on
 * screen, and mode_ then tells the buttons how to act. IsKeyMising fills missinglevelsNumbers_, on
 * which the price and the purchase rest. A purchase that completes the restaurant opens the next
 * one and turns the same popup into its announcement.
 */
#include "menus/keys/medals_info_pop.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "data/wallet.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "menus/map/res_scene_controler.h"
#include "menus/widgets/menu_widgets.h"
#include "services/store/buy_coins_pop.h"

namespace zestova {
namespace {

constexpr int kPricePerLevel = 10;

// Takes a position in the unlock order, not a restaurant's number. NewResUnlocked is what makes
// OnEnabled choose the announcement.
void OpenRestaurantAt(SaveStore& prefs, int position) {
  const int restaurant = GameData::restaurantUnlockOrder[position];
  StoreLevelState(prefs, restaurant, 0, kLevelOpen);
  prefs.SetInt(SharedPreferences::latestUnlockedRestaurant, restaurant);
  prefs.SetFlag(SharedPreferences::NewResUnlocked, true);
  prefs.SetInt(SharedPreferences::HighestLevelUnlocked, FirstGlobalLevelAt(position));
}

} // namespace

void MedalsInfoPop::OnEnabled() {
  Log("keys popup: restaurant {}, latest {}", Shared<Selection>().resID, Shared<Selection>().lUR);
  if (Prefs().Flag(SharedPreferences::NewResUnlocked)) {
    SetUiforNewRes();
  } else {
    SetUiForFindKey();
  }
}

void MedalsInfoPop::OnDisabled() {
  // A closed restaurant must not stay chosen, or the map would sell its upgrades.
  Selection& selection = Shared<Selection>();
  if (mode_ == Mode::Locked) selection.ChooseRestaurant(selection.lUR);
}

int MedalsInfoPop::GetLevelNumber(int localLevel) const {
  return GlobalLevelIndex(Shared<Selection>().lUR, localLevel);
}

// Rebuilds the list from the save, so repeated calls add no duplicates. Only levels already won
// count: a level that is merely open, or still locked, has no key for sale.
bool MedalsInfoPop::IsKeyMising() {
  const int latest = Shared<Selection>().lUR;
  missinglevelsNumbers_.clear();
  for (int level = 0; level < LevelCountOf(latest); ++level) {
    const bool won = StoredLevelState(Prefs(), latest, level) > kLevelOpen;
    if (won && !HasLevelKey(Prefs(), GetLevelNumber(level))) missinglevelsNumbers_.push_back(level);
  }
  return !missinglevelsNumbers_.empty();
}

// Right only after IsKeyMising has filled the list: three missing keys cost 3 * 10 = 30 gems.
int MedalsInfoPop::CalculatedPrice() const {
  return int(missinglevelsNumbers_.size()) * kPricePerLevel;
}

void MedalsInfoPop::SetUiForFindKey() {
  const Selection& selection = Shared<Selection>();
  const int keys = Prefs().GetInt(SharedPreferences::Keys), needed = GameData::LevelsNumByRes[selection.lURIndex];
  const bool anyMissing = IsKeyMising();
  const int missing = int(missinglevelsNumbers_.size());
  SetTitleText(anyMissing ? "Keys Needed!" : "Keys Info");
  parts.keysText->Set(fmt::format("{}/{}", keys, needed));
  // Divides as floats, since whole numbers would give 0 until the last key: 15 of 40 fills 0.375.
  parts.keysBar->SetFill(float(keys) / float(needed));
  parts.mLevelsCountText->Set(missing);
  parts.buyMadelsBtn->label->Set(CalculatedPrice());

  // Tested before the missing keys: the counts are about the latest restaurant, but the player may
  // have picked a closed one, and then no keys are offered.
  if (!IsRestaurantOpen(Prefs(), selection.resID)) {
    Present(Mode::Locked, selection.resID, "Play previous levels to unlock this restaurnat.", "Ok");
  } else if (anyMissing) {
    Present(Mode::KeysNeeded, selection.resID,
            fmt::format("You haven't got keys in {} levels.\nGet missing keys or buy them now!", missing), "Find");
  } else {
    Present(Mode::KeysInfo, selection.resID,
            fmt::format("Collect {} remaining key to clear this Restaurant.", needed - keys), "Ok");
  }
}

void MedalsInfoPop::SetUiforNewRes() {
  SetTitleText("New Restaurant!");
  Present(Mode::NewRestaurant, Shared<Selection>().lUR, "Congratulations! You have Unlocked a New Restaurant",
          "Lets Play");
}

// Sets every optional piece in each mode, so nothing stays visible from the mode before.
void MedalsInfoPop::Present(Mode mode, int restaurant, std::string_view details, std::string_view action) {
  mode_ = mode;
  parts.resPreview->SetSprite(BuildingSprite(restaurant, mode != Mode::Locked));
  parts.restaurantName->Set(GameData::kDisplayNames.at(restaurant));
  parts.lock->Show(mode == Mode::Locked);
  SetDetailText(details, action);
  parts.buyMadelsBtn->Self().Show(mode == Mode::KeysNeeded);
  parts.celebration->Show(mode == Mode::NewRestaurant);
  parts.progress->Show(mode != Mode::NewRestaurant);
  parts.popup->closeButton->Self().Show(mode != Mode::NewRestaurant);
  // Must follow the buy button's Show above, which decides where the action button stands.
  ArrangeKeysButtons(parts);
}

void MedalsInfoPop::SetTitleText(std::string_view title) {
  parts.popup->title->Set(title);
}

void MedalsInfoPop::SetDetailText(std::string_view details, std::string_view action) {
  parts.details->Set(details);
  parts.fOPUBtn->label->Set(action);
}

void MedalsInfoPop::BtnBuyClick() {
  // Keys are granted only once the gems are spent. Otherwise the popup stays open with its list
  // unchanged, ready for another try.
  if (!SpendGems(Prefs(), CalculatedPrice())) {
    PlaySfx(*this, Sound::ButtonClickError);
    ShowNotEnough(*Self().Parent(), BuyCoinsPop::kGems);
    return;
  }
  PlayClick(*this);
  Selection& selection = Shared<Selection>();
  for (const int level : missinglevelsNumbers_) GrantStarsAndKey(Prefs(), GetLevelNumber(level));
  // Takes the number from the list, so it has to come before the clear.
  const int keys = Prefs().Add(SharedPreferences::Keys, int(missinglevelsNumbers_.size()));
  missinglevelsNumbers_.clear();
  Instance<ResSceneControler>()->SetResKeyIndicator(selection.lUR);

  // The whole campaign is tested first, because the other branch opens position lURIndex + 1,
  // which the last restaurant does not have.
  if (keys == kCampaignLevels) {
    Prefs().SetFlag(SharedPreferences::HasGameEnded, true);
  } else if (keys == GameData::LevelsNumByRes[selection.lURIndex]) {
    OpenRestaurantAt(Prefs(), selection.lURIndex + 1);
    // Without this the selection would still name the finished restaurant, and the announcement
    // below would show that one.
    selection.ReadLatestRestaurant(Prefs());
    PunchScale(parts.popup->Body(), Vec2(0.08f), 0.7f);
    return SetUiforNewRes();
  }
  Start(HideThis(false));
}

void MedalsInfoPop::OnActionButton() {
  if (mode_ == Mode::NewRestaurant) {
    UnlockNewRestaurent();
  } else {
    BtnClose(true);
  }
}

void MedalsInfoPop::BtnClose(bool didFindClicked) {
  PlayClick(*this);
  // The action button passes true in Locked and KeysInfo as well, where it reads "Ok"; the mode
  // test turns those into a plain close.
  Start(HideThis(didFindClicked && mode_ == Mode::KeysNeeded));
}

// Waits for the closing animation before it selects the restaurant, so the map reacts only once
// the popup is gone.
Routine MedalsInfoPop::HideThis(bool find) {
  co_await parts.popup->Close();
  if (find) {
    Prefs().SetFlag(SharedPreferences::FindKeyPressed, true);
    Instance<ResSceneControler>()->SelectRestaurant(Shared<Selection>().lUR);
  }
  // The root is hidden too, so that showing it again runs OnEnabled and reads everything anew.
  Self().Hide();
}

void MedalsInfoPop::UnlockNewRestaurent() {
  Selection& selection = Shared<Selection>();
  selection.ChooseRestaurant(selection.lUR);
  OpenThroughLoading(Game(), kMapScreen);
  // Ends the announcement: with the flag cleared, the next showing is about keys again.
  Prefs().SetFlag(SharedPreferences::NewResUnlocked, false);
  BtnClose(false);
}

} // namespace zestova
