#include "support/campaign_journey.h"

#include "data/campaign/progression.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/widgets/scroll_view.h"
#include "menus/hints/tutorial_level_screen.h"

#include <algorithm>

namespace zestova {

void CampaignJourney::HaveWon(int levels, std::initializer_list<int> withoutKey) {
  namespace keys = SharedPreferences;
  SaveStore& prefs = Prefs();
  for (const auto done : {keys::DirectedGamePlay, keys::isStoryFinished, keys::FirstTimeOnLevelScreen,
                          keys::isUpgradeTutCompleted}) {
    prefs.SetFlag(done, true);
  }
  for (const auto hint : keys::TutLevelScreen) prefs.SetFlag(hint, true);
  prefs.SetFlag(keys::FirstTimePlay, false);
  prefs.SetFlag(keys::canShowSpecialOffer, false);
  LockAllLevelsForRestaurants(prefs);

  for (int level = 0; level < levels; ++level) {
    const bool hasKey = std::ranges::count(withoutKey, level) == 0;
    const int restaurant = RestaurantOfLevel(level);
    StoreLevelState(prefs, restaurant, LocalLevelIndex(restaurant, level), hasKey ? 3 : 1);
    prefs.SetFlag(Key(keys::isKeyCollected, level), hasKey);
    prefs.SetFlag(Key(keys::isKeyAnimated, level), hasKey);
  }
  const int latest = RestaurantOfLevel(withoutKey.size() > 0 ? std::min(withoutKey) : levels);
  if (const int next = LocalLevelIndex(latest, levels); next < LevelCountOf(latest)) {
    StoreLevelState(prefs, latest, next, kLevelOpen);
  }
  prefs.SetInt(keys::latestUnlockedRestaurant, latest);
  prefs.SetInt(keys::HighestLevelUnlocked, levels);
  prefs.SetInt(keys::Keys, levels - int(withoutKey.size()));
}

void CampaignJourney::ForgetHints(std::initializer_list<int> ids) {
  for (const int id : ids) Prefs().Delete(SharedPreferences::TutLevelScreen.at(id));
}

void CampaignJourney::OpenMap() {
  Open(kMapScreen);
  Wait(0.1);
}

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
  WaitUntil([this] { return Instance<TutorialLevelScreen>()->FinishedTyping; });
  return TextOf("MessageBox/Message");
}

void CampaignJourney::AnswerHint(std::string_view start) {
  EXPECT_EQ(ReadHint().substr(0, start.size()), start);
  Tap("MessageBox/OkBtn");
}

} // namespace zestova
