/*
 * Copies a prepared level's goals into the targets.
 */
#include "data/generator/target_handler.h"

#include "data/game_data.h"
#include "engine/core/log.h"

namespace zestova {

// The reset comes first because a level sets only the kinds it lists; the others must read kNone,
// not the previous level's values.
void TargetHandler::SetTarget2(const GameData& level) {
  *this = {};
  time = level.time;
  coins = level.coins;
  LogError("Coins areeeeeeeeeee {}", coins);
  for (const std::string& kind : level.TargetType) {
    if (kind == "likes") likes = level.likes;
    if (kind == "dishes") dishes = level.dishes;
    if (kind == "trash") trash = 0;
    if (kind == "burn") burn = 0;
    if (kind == "nlc") nlc = 0;
  }
}

} // namespace zestova
