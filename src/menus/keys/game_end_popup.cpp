/*
 * Answers the congratulations popup: both buttons click and store that it has been displayed, then
 * one opens the mail link and the other closes and destroys the popup.
 */
#include "menus/keys/game_end_popup.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "services/identity/links.h"

namespace zestova {

void GameEndPopup::OnCreated() {
  Game().SetInstance(*this);
}

void GameEndPopup::EmailUs() {
  PlayClick(*this);
  Prefs().SetFlag(SharedPreferences::EndGamePopupDisplayed, true);
  OpenLink(Game(), Prefs().GetString(SharedPreferences::EmailPageLink));
}

void GameEndPopup::NothanksBtnPressed() {
  PlayClick(*this);
  Prefs().SetFlag(SharedPreferences::EndGamePopupDisplayed, true);
  Self().Require<Popup>().CloseAndDestroy();
}

} // namespace zestova
