/*
 * Chooses between two panels by a stored preference whenever it is enabled, and closes its popup
 * with a click sound.
 */
#include "data/popups/info_popup.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"

namespace zestova {

InfoPopup::InfoPopup(Popup& frame, Object& firstPanel, Object& secondPanel)
    : frame_(frame), infoPanel_{firstPanel, secondPanel} {}

void InfoPopup::OnEnabled() {
  // With nothing stored the default is 1, and a value other than 2 also shows the first panel.
  const bool second = Prefs().GetInt(SharedPreferences::InfoPopupID, 1) == 2;
  infoPanel_[0]->Show(!second);
  infoPanel_[1]->Show(second);
}

void InfoPopup::OnCrossButton() {
  PlayClick(*this);
  frame_->CloseAndDestroy();
}

} // namespace zestova
