/*
 * Shows the stored key count against the level count of the latest unlocked restaurant, and opens
 * the keys popup for it on a tap. The tap chooses the restaurant first, since the popup is about
 * the chosen one.
 */
#include "menus/map/medal_counter.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "menus/map/res_scene_controler.h"

namespace zestova {

MedalCounter::MedalCounter(Text& text) : text_(text) {}

Routine MedalCounter::Count() {
  for (;;) {
    const int keys = Prefs().GetInt(SharedPreferences::Keys);
    text_->Set(fmt::format("{}/{}", keys, TotalMedalsRequired()));
    // Sleeps until the stored count passes the one shown: with 5 on display, 6 wakes the loop.
    co_await Until([&] { return Prefs().GetInt(SharedPreferences::Keys) > keys; });
  }
}

int MedalCounter::TotalMedalsRequired() const {
  return GameData::LevelsNumByRes[PositionInPlayOrder(LatestUnlockedRestaurant(Prefs()))];
}

void MedalCounter::OnClickMadelBar() {
  PlayClick(*this);
  Selection& selection = Shared<Selection>();
  selection.ChooseRestaurant(selection.lUR);
  Instance<ResSceneControler>()->ShowInfoPopup();
}

} // namespace zestova
