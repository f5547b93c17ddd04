#pragma once

#include "engine/core/signal.h"

#include <array>
#include <string>
#include <vector>

namespace zestova {

class Run;

enum class SelectionMode { easy = 1, medium, hard };

/// The figures behind the level generated last; the data-tuning screen shows them. Arrays are by dish kind.
struct GeneratorFigures {
  SelectionMode selectedMode = SelectionMode::easy;
  std::array<int, 4> prductUpgrdPrice{}, dishesCount{};
  std::array<float, 4> dishCookingTime{}, dishPrsntg{}, dishPrepTime{};
  int totaldishes = 0, collectableCoins = 0, tipCount = 0, availableDishesCount = 0;
  /// Every product code of the level, in the order of asking.
  std::vector<std::string> orderlist;
  float totalTimeForCooking = 0, servingDelayAmount = 0, timewithdelay = 0;
};

/// Builds a level from the goals that GameData::InitTarget has read: the dishes that reach the coin goal, the
/// customers who order them, the time limit and the star thresholds. Reached by `Shared<DataAutoGeneration>()`.
class DataAutoGeneration {
public:
  explicit DataAutoGeneration(Run& run) : run_(run) {}

  /// The restaurant to generate for; set by whoever selects it.
  int resNumber = 0;
  int selectedLevel = 0;
  int maxCoinNeeded = 0;
  /// Seconds between two customers.
  float customerDelay = 0;
  GeneratorFigures figures;

  /// For the level-start popup: the targets are ready to show. Not sent during the directed first play.
  Signal<> targetsReady;
  /// For the data-tuning screen: sent last, after every run.
  Signal<> generated;

  void SelectRestaurant(int resNo) { resNumber = resNo; }
  /// Generates level `Selection::resLevel` of `resNumber` into GameData and fills the TargetHandler.
  void GetDataBtnPressed();

private:
  void ReadGoals();
  void SetCustomersAndTime();
  void SetStarAmounts();
  void SetAmountsAndValues();

  Run& run_;
};

} // namespace zestova
