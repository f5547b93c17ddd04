#include "kitchen/service/drag/endless_shift.h"

#include "data/campaign/prepare_level.h"
#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "engine/behaviour.h"
#include "kitchen/open_kitchen.h"
#include "level/level_state.h"

namespace zestova::drag {
namespace {

/// A level that introduces nothing, so that no customer waits for a tutorial.
constexpr int kLevel = 17;
constexpr int kCustomers = 30'000, kOutOfReach = 1'000'000;
constexpr std::array kOrders{"D", "S", "D,S"};

} // namespace

void EndlessShift::Prepare(Run& run) {
  SelectAndPrepareLevel(run, kSteakHouse, kLevel);
  GameData& data = run.Shared<GameData>();
  data.customersOrder.clear();
  for (int customer = 0; customer < kCustomers; ++customer)
    data.customersOrder.push_back(kOrders[customer % kOrders.size()]);
  data.customerCount = kCustomers;
  data.MainTarget = "coins";
  data.StarsScore.fill(kOutOfReach);
  run.Shared<TargetHandler>() = {.coins = kOutOfReach};
  run.Shared<LevelClockBase>().gameTimer = kOutOfReach;
}

void EndlessShift::OnStarted() {
  Shared<LevelState>().sideOrderInfo.at(0).MaxCount = sideSpots_;
}

void EndlessShift::OnDestroyed() {
  // A kitchen that is opened by its name plays whatever orders it finds.
  auto& orders = Shared<GameData>().customersOrder;
  if (orders.size() == kCustomers) orders.clear();
}

} // namespace zestova::drag
