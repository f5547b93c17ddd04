/*
 * Forces a win by writing the amounts that the targets ask for into the level state and the save,
 * then has the top bar check the stars and sends the customers away. One button reveals the other,
 * and pressing the second does the work.
 */
#include "level/end/debug_win_handler.h"

#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/hud/top_bar.h"
#include "level/level_state.h"
#include "services/clock/game_time_manager.h"

namespace zestova {

DebugWinHandler::DebugWinHandler(TopBar& topBar, Object& debugBtn, Object& win3StarBtn)
    : topBar_(topBar), debugBtn_(debugBtn), win3StarBtn_(win3StarBtn) {}

void DebugWinHandler::OnCreated() {
  if (!Instance<GameTimeManager>()->testing) Self().Destroy();
}

void DebugWinHandler::ToggleWinButton() {
  win3StarBtn_->Show(!win3StarBtn_->IsShownItself());
}

void DebugWinHandler::SetGameWin() {
  const GameData& level = Shared<GameData>();
  const TargetHandler& targets = Shared<TargetHandler>();
  LogError("The main Target is :- {}", level.MainTarget);
  if (level.MainTarget == "dishes") LogError("Arive her with dish count 3 star Amount is: {}", targets.dishes);

  // The main target takes the three-star score, the others their own target. With MainTarget
  // "dishes" and StarsScore[2] at 30, SoldDishes becomes 30 and totalMoneyMade becomes
  // targets.coins.
  const auto amount = [&](std::string_view kind, int target) {
    return level.MainTarget == kind ? level.StarsScore[2] : target;
  };
  Shared<LevelState>().totalMoneyMade = amount("coins", targets.coins);
  Prefs().SetInt(SharedPreferences::SoldDishes, amount("dishes", targets.dishes));
  Prefs().SetInt(SharedPreferences::LikesFromCustomers, amount("likes", targets.likes));

  debugBtn_->Hide();
  win3StarBtn_->Hide();
  topBar_->CheckForStarsStatus();
  topBar_->SetFillBarForDebugWin();
  for (CustomerController* customer : CustomersInPlay(Game())) customer->Leave();
}

} // namespace zestova
