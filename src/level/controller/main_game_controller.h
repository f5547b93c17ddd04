#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "level/hud/level_interface.h"
#include "level/level_state.h"
#include "level/stations/kitchen_stations.h"

#include <string>

namespace zestova {

class CoinPiles;
class CustomerSupply;
class LevelClock;
class StoreManager;
class TimedBoosters;

/// Runs one level, from the creation of a kitchen screen to its end. It sets the level up, and then in each frame
/// steps the clock, the customer supply and the coin piles, which sit beside it on the object "GameController".
class MainGameController : public Component {
public:
  struct Parts {
    LevelInterface ui;
    KitchenStations stations;
    Handle<LevelClock> clock;
    Handle<CustomerSupply> supply;
    Handle<CoinPiles> coinPiles;
    Handle<TimedBoosters> boosters;
  };
  /// Filled by BuildLevel.
  Parts parts;

  /// The selection as it was when the screen was created.
  int currentLevelNum = 0, currentResLevel = 0, hULNum = 0, selectdRes = 0, resIndex = 0;
  /// How analytics knows this play.
  int level_count = 0, level_number = 0;
  std::string level_name;
  /// The save-me offer was declined, which loses the level.
  bool dontShowMessageAgain = false;

  /// Once, in the first frame that finds `gameIsFinished` set. No offer opens after it.
  Signal<> finished;
  /// Customers tell the heads-up display: an item's price with its tip, an accepted item, a like.
  Signal<int> coinsEarned;
  Signal<> dishSold;
  Signal<> likeEarned;

  int GetTotalCustomersForCurrentLevel() const;
  bool HasEnded() const { return didAllCustomersCome_; }
  /// Pauses the game behind the save-me offer, unless one was declined or the level has ended.
  bool OfferSaveMe(SaveMeMessage message);
  /// The customers have run out: brings those just bought, offers more, or ends the level.
  void ShowOutOfCustomersPop();
  /// Lets the next customer come at once.
  void SetCustomerCreation();
  StoreManager& OpenStore();
  void InitFirstDrinkForEveryLevel();

  /// The candies, the cupcake and the time stop. Each takes its own price.
  void FreezeCustomerPatience();
  void FillCustomerPatience();
  void FreezeTime();

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

private:
  void Init();
  void ReportLevelStart();
  void DisableAllFoodItems(bool hide);
  Routine ShowGameTargetPopUpAtStart();
  Routine StartGame();
  void WatchForTrashedDish();
  void StopTimeAndPatience(bool stop);

  bool didAllCustomersCome_ = false;
};

} // namespace zestova
