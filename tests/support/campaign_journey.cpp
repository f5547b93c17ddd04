/*
 * Prepares a save and steps through the map's screens by taps. Opening the map, a level list or a
 * level ends with a short wait, so that the next tap meets a settled screen.
 */
#include "support/campaign_journey.h"

#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/widgets/scroll_view.h"
#include "menus/hints/tutorial_level_screen.h"
#include "player/progress.h"

namespace zestova {

void CampaignJourney::HaveWon(int levels, std::initializer_list<int> withoutKey) {
  WriteProgress(Prefs(), levels, withoutKey);
}

// Belongs after HaveWon, whose save has every hint seen.
void CampaignJourney::ForgetHints(std::initializer_list<int> ids) {
  for (const int id : ids) Prefs().Delete(SharedPreferences::TutLevelScreen.at(id));
}

void CampaignJourney::OpenMap() {
  Open(kMapScreen);
  Wait(0.1);
}

// The target must lie within a ScrollView; centring brings it into view for the tap.
void CampaignJourney::ScrollAndTap(std::string_view target) {
  Object& object = Require(target);
  object.GetInParents<ScrollView>()->CentreOn(object);
  Tap(target);
}

void CampaignJourney::OpenLevelList(int restaurant) {
  ScrollAndTap("Town/" + std::to_string(restaurant));
  WaitUntilShown("LevelList");
  Wait(0.75);
}

void CampaignJourney::PickLevel(int restaurant, int number) {
  OpenLevelList(restaurant);
  ScrollAndTap("Level" + std::to_string(number));
  Wait(0.5);
}

std::string CampaignJourney::ReadHint() {
  // The text is typed out bit by bit, so it is read only once complete.
  WaitUntil([this] { return Instance<TutorialLevelScreen>()->FinishedTyping; });
  return TextOf("MessageBox/Message");
}

void CampaignJourney::AnswerHint(std::string_view start) {
  // A wrong text is reported, yet the hint is still answered and the test goes on.
  EXPECT_EQ(ReadHint().substr(0, start.size()), start);
  Tap("MessageBox/OkBtn");
}

} // namespace zestova
