/*
 * Prepares a level, lets it begin after a short lead-in, and then drives it frame by frame.
 * Creation copies the shared selection, resets the state and the stored switches, and fits out the
 * stations; the start sets the tutorial pacing and runs a routine that opens the customer supply.
 * From then on OnFrame steps the parts in a fixed order and announces the finish once. Stored
 * flags and the shared LevelState carry the stops, the trashed dish and the end of the level
 * between the components.
 */
#include "level/controller/main_game_controller.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/coins/coin_piles.h"
#include "level/controller/customer_supply.h"
#include "level/controller/level_clock.h"
#include "level/controller/timed_boosters.h"
#include "level/introductions.h"
#include "level/stations/station_setup.h"
#include "level/tutorial_state.h"
#include "services/ads/ads_handler.h"
#include "services/analytics/track_analytics.h"
#include "services/store/store_manager.h"

namespace zestova {
namespace {

namespace keys = SharedPreferences;

/// A quit or a killed process can leave any of these on.
constexpr keys::Name kLevelSwitches[] = {keys::isPatienceFreezed, keys::isPatienceFilled,  keys::isGameCompleted,
                                         keys::isCandiesSelected, keys::isCupCakeSelected, keys::isgameOver};
// A count left over in TrashedDishes would set off the save-me offer in the first frame of a level
// with a trash target.
constexpr keys::Name kLevelCounters[] = {keys::TrashedDishes, keys::BurnedDishes, keys::SoldDishes,
                                         keys::LikesFromCustomers};

} // namespace

void MainGameController::OnCreated() {
  DisableAllFoodItems(true);

  const Selection& selection = Shared<Selection>();
  hULNum = selection.hUL;
  currentLevelNum = selection.levelNum;
  currentResLevel = selection.resLevel;
  selectdRes = selection.resID;
  resIndex = selection.resIndex;

  // Comes after the copies, since the level report and the station setup read them.
  Init();
  parts.ui.timerClock->SetEnabled(false);
  parts.ui.freezeClock->SetEnabled(false);
}

void MainGameController::Init() {
  ReportLevelStart();

  LevelState& level = Shared<LevelState>();
  // Starts from the defaults and carries over only gameoverReason from the level before.
  level = {.gameoverReason = level.gameoverReason, .canShowOutOfCustomerPop = true};
  for (const keys::Name key : kLevelSwitches) Prefs().SetFlag(key, false);
  for (const keys::Name key : kLevelCounters) Prefs().SetInt(key, 0);

  const StationSetup setup(parts.stations, Prefs(), selectdRes);
  setup.BuildSlotTable(level);
  setup.ShowDrinkGlasses();
  setup.CheckKitchenUpgrades();
}

void MainGameController::ReportLevelStart() {
  level_count = Prefs().Add("levelCount", 1);
  // currentResLevel counts from 0, so with 20 from FirstGlobalLevelAt and a currentResLevel of 3
  // this is level number 24.
  level_number = currentResLevel + 1 + FirstGlobalLevelAt(resIndex);
  level_name = fmt::format("Restaurant {} Level: {}", resIndex + 1, currentResLevel + 1);
  Instance<TrackAnalytics>()->TellvoAnalyticsLevelInfo(true, level_number, level_name, level_count, "Normal", "", 0);
}

// After the screen's loading overlay has asked for the banner as it showed.
void MainGameController::OnStarted() {
  Instance<AdsHandler>()->ToggleBannerVisibility(false);
  parts.supply->PrepareTutorialPacing();
  if (currentResLevel == 0) Prefs().Add(keys::FirstLevelCounter, 1);
  Shared<GameData>().GetProductPrice(selectdRes);

  Start(ShowGameTargetPopUpAtStart());
  if (selectdRes != GameData::FirstRestaurantIndex) {
    StationSetup(parts.stations, Prefs(), selectdRes).EnableDressingsWhenNeeded(currentResLevel);
  }

  // Read before the flag is cleared below; a save without FirstTimePlay counts as a first play.
  const bool directedFirstPlay = !Prefs().Flag(keys::DirectedGamePlay) && Prefs().Flag(keys::FirstTimePlay, true);
  if (directedFirstPlay) parts.ui.pauseBtn->Hide();
  Prefs().SetFlag(keys::FirstTimePlay, false);
}

void MainGameController::DisableAllFoodItems(bool hide) {
  for (const Handle<Object>& item : parts.stations.AllFoodItems) item->Show(!hide);
}

int MainGameController::GetTotalCustomersForCurrentLevel() const {
  return int(Shared<GameData>().customersOrder.size());
}

Routine MainGameController::ShowGameTargetPopUpAtStart() {
  // The items hidden at creation reappear. The supply opens 1.3 s after this: 0.7 s here and 0.6 s
  // in StartGame.
  DisableAllFoodItems(false);
  co_await Seconds(0.7f);
  co_await StartGame();
}

Routine MainGameController::StartGame() {
  // The pizzeria has no position in the play order.
  PlayMusic(Game(), selectdRes == kPizzeria ? Sound::Res9 : Sound(int(Sound::Res1) + resIndex));
  co_await Seconds(0.6f);
  parts.supply->Open();
}

void MainGameController::OnFrame() {
  // Looks before the clock steps, because OfferSaveMe refuses once the clock has finished the
  // level.
  WatchForTrashedDish();
  parts.clock->Step();
  if (Shared<LevelState>().gameIsFinished && !didAllCustomersCome_) {
    // Set before the signal, so a listener that asks HasEnded gets true and no offer can open.
    didAllCustomersCome_ = true;
    finished.Emit();
  }
  parts.supply->UpDateCustomers();
  StopTimeAndPatience(Shared<TutorialState>().isTutorialActive ||
                      Introduction(Prefs(), selectdRes, currentResLevel).IsPending());
  parts.coinPiles->ShowCoinsWhenCustomerLeft();
}

void MainGameController::WatchForTrashedDish() {
  if (Shared<TargetHandler>().trash == TargetHandler::kNone || dontShowMessageAgain) return;
  if (Prefs().GetInt(keys::TrashedDishes) <= 0) return;
  // Uses up the count, so the same dish does not raise the offer again in the next frame.
  Prefs().SetInt(keys::TrashedDishes, 0);
  Shared<LevelState>().didTrashDish = true;
  LogError("in trash dish condition");
  OfferSaveMe(SaveMeMessage::Trashed);
}

void MainGameController::StopTimeAndPatience(bool stop) {
  // Nobody can be served after the bell, so nobody is lost after it either.
  Prefs().SetFlag(keys::isPatienceFreezed, stop || HasEnded());
  Prefs().SetFlag(keys::isTimerStopped, stop);
}

// A refusal changes nothing, and a caller can use the result to skip what belongs to an open
// offer.
bool MainGameController::OfferSaveMe(SaveMeMessage message) {
  if (dontShowMessageAgain || HasEnded() || Shared<LevelState>().gameIsFinished) return false;
  Shared<LevelState>().messageID = message;
  parts.ui.saveMessage->Show();
  Time().scale = 0;
  return true;
}

void MainGameController::ShowOutOfCustomersPop() {
  parts.supply->ShowOutOfCustomersPop();
}

void MainGameController::SetCustomerCreation() {
  parts.supply->canCreateNewCustomer = true;
}

StoreManager& MainGameController::OpenStore() {
  // The qualifier is needed, because the member of the same name hides the free function.
  return zestova::OpenStore(Game().Canvas());
}

void MainGameController::InitFirstDrinkForEveryLevel() {
  Prefs().SetInt(keys::drinksMaxCounts.at(selectdRes)[0], 1);
}

void MainGameController::FreezeCustomerPatience() {
  parts.boosters->FreezeCustomerPatience();
}

void MainGameController::FillCustomerPatience() {
  parts.boosters->FillCustomerPatience();
}

void MainGameController::FreezeTime() {
  parts.boosters->FreezeTime();
}

} // namespace zestova
