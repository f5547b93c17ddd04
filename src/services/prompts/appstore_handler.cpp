/*
 * Opens the game's store page unless the game time manager's testing switch is set, and logs when
 * told that it closed.
 */
#include "services/prompts/appstore_handler.h"

#include "engine/behaviour.h"
#include "services/clock/game_time_manager.h"
#include "services/identity/links.h"

namespace zestova {

void AppstoreHandler::OpenAppInStore() {
  if (Instance<GameTimeManager>()->testing) return Log("AppstoreHandler:: Cannot open Appstore in Editor.");
  OpenStorePage(Game());
}

void AppstoreHandler::appstoreClosed() {
  Log("AppstoreHandler:: Appstore closed.");
}

} // namespace zestova
