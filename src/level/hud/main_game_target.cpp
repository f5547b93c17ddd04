/*
 * Refreshes the target panel from the level's targets, hiding the rows without one.
 */
#include "level/hud/main_game_target.h"

#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "engine/kit/kit.h"
#include "engine/scene/run.h"

namespace zestova {

void MainGameTarget::SetTarget() {
  const TargetHandler& targets = Shared<TargetHandler>();
  // Likes appear only when they are the main target.
  const int likes = Shared<GameData>().MainTarget == "likes" ? targets.likes : TargetHandler::kNone;
  // In the order of Row, which indexes captions and showsAmount.
  const std::array amounts{targets.coins, targets.nlc,  likes,         targets.trash,
                           targets.burn,  targets.time, targets.dishes};
  for (int row = 0; row < kRowCount; ++row) {
    captions[row]->Self().Parent()->Show(amounts[row] != TargetHandler::kNone);
    if (showsAmount[row]) captions[row]->Set(amounts[row]);
  }
}

} // namespace zestova
