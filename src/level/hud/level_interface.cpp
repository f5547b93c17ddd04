/*
 * Assembles the canvas of a level and wires the controller's coin, dish and like signals to the
 * top bar. The same ui struct goes through several builders and is returned to the caller at the
 * end.
 */
#include "level/hud/level_interface.h"

#include "engine/scene/run.h"
#include "level/boosters/side_boosters.h"
#include "level/controller/main_game_controller.h"
#include "level/end/debug_win_handler.h"
#include "level/end/level_end.h"
#include "level/hud/top_bar.h"
#include "level/hud/top_bar_layout.h"
#include "level/popups/offers/offers_layout.h"
#include "level/popups/pause_manager.h"

namespace zestova {

LevelInterface BuildLevelInterface(Run& run, MainGameController& controller) {
  Object& canvas = run.Canvas();
  LevelInterface ui;

  // Built first, because the debug tools and the level's ending need it.
  TopBar& topBar = AddTopBar(canvas, ui);
  controller.coinsEarned.Connect(topBar, &TopBar::FillCoinsBar);
  controller.dishSold.Connect(topBar, &TopBar::FillDishesBar);
  controller.likeEarned.Connect(topBar, &TopBar::FillLikesBar);

  AddSideBoosters(canvas, controller, ui);
  AddDebugWin(canvas, topBar);
  AddPause(canvas);
  AddOffers(canvas, controller, ui);
  AddLevelEnd(canvas, controller, topBar);
  return ui;
}

} // namespace zestova
