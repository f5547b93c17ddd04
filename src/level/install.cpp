/*
 * Ties the template names of the win and loss popups to their builders, then passes the same run
 * to the boosters info's registration.
 */
#include "level/install.h"

#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "level/boosters/boosters_info_script.h"
#include "level/popups/result/game_over_popup.h"
#include "level/popups/result/win_popup.h"

namespace zestova {

void InstallLevel(Run& run) {
  run.Templates().Register("GameWinPopup", BuildWinPopup);
  run.Templates().Register("EndGamePopup", BuildGameOverPopup);
  RegisterBoostersInfo(run);
}

} // namespace zestova
