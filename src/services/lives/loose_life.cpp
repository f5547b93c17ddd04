#include "services/lives/loose_life.h"

#include "data/audio/audio_controller.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/audio/mixer.h"
#include "engine/behaviour.h"
#include "engine/scene/screens.h"
#include "services/lives/init_script.h"
#include "services/look/notice.h"

namespace zestova {

void LooseLife::OKButtonPressed() {
  Self().takesTaps = false;
  Time().scale = 1;
  PlayClick(*this);
  Instance<InitScript>()->SpendLife(1);
  Game().Screens().Load(kMapScreen);
  Prefs().SetString(SharedPreferences::SceneToBeLoaded, kMapScreen);
  confirmed.Emit();
  Game().Mixer().SetMasterVolume(1);
}

void LooseLife::CrossPressed() {
  PlayClick(*this);
  Start(Cancel());
}

Routine LooseLife::Cancel() {
  co_await popup_->Close();
  Self().Hide();
  cancelled.Emit();
}

void BuildLooseLifePopup(Object& root) {
  const Notice notice =
      AddNotice(root, {.title = "Quit Level?", .closeState = "loosLifePopupClose", .closeSeconds = 0.567f},
                "store/broken-heart", "If you leave now,\nyou will lose a life!");
  AddLabel(notice.picture.Self(), "-1", {140, 10}, 64);
  auto& confirmation = root.Add<LooseLife>(notice.popup);
  notice.AddLeftButton("OkBtn", "Quit", {}, Hue::Red).clicked.Connect(confirmation, &LooseLife::OKButtonPressed);
  notice.AddRightButton("StayBtn", "Stay").clicked.Connect(confirmation, &LooseLife::CrossPressed);
  notice.popup.closeButton->clicked.Connect(confirmation, &LooseLife::CrossPressed);
}

} // namespace zestova
