#pragma once

#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/generator/data_auto_generation.h"
#include "engine/scene/run.h"
#include "fuzz.h"

#include <algorithm>
#include <fmt/format.h>

namespace zestova::fuzz {

/// What a list that start-up took feeds next, as the upgrade screen and a level start read it: every upgrade's
/// price, then one level, as it is first played and as it is replayed once won. Whatever the list, the prices are
/// all read and the level is generated.
inline void PlayRestaurant(Run& run, int restaurant, int level) {
  GameData& game = run.Shared<GameData>();
  for (auto* costs : {&game.CoinsRequiredForKitchenUpgrade1, &game.CoinsRequiredForKitchenUpgrade2}) costs->fill(-1);
  for (auto* costs : {&game.GemsRequiredForProductUpgrade1, &game.GemsRequiredForProductUpgrade2}) costs->fill(-1);
  game.InitCoinsForKitchenUpgrade(restaurant);
  game.InitCoinsForProductUpgrade(restaurant);
  const auto unread = [](const auto& costs) { return std::ranges::any_of(costs, [](int cost) { return cost < 0; }); };
  if (unread(game.CoinsRequiredForKitchenUpgrade1) || unread(game.CoinsRequiredForKitchenUpgrade2) ||
      unread(game.GemsRequiredForProductUpgrade1) || unread(game.GemsRequiredForProductUpgrade2)) {
    Fail(fmt::format("Restaurant {} took a list whose upgrade prices the upgrade screen cannot read", restaurant));
  }

  run.Shared<Selection>().resLevel = level;
  DataAutoGeneration& generator = run.Shared<DataAutoGeneration>();
  generator.SelectRestaurant(restaurant);
  for (const int state : {kLevelOpen, 3}) {
    StoreLevelState(run.Prefs(), restaurant, level, state);
    if (!game.InitTarget(restaurant, level)) {
      Fail(fmt::format("Restaurant {} took a list without a target for level {}", restaurant, level));
    }
    generator.GetDataBtnPressed();
  }
}

} // namespace zestova::fuzz
