/*
 * Taps 250 times at random on whatever is within reach on the map, and opens the map again
 * whenever a tap has led elsewhere. ButtonsInReach works out the possible taps from the arranged
 * stage, and the test picks one of them and pauses briefly. The number of levels won is also the
 * seed, so each case draws the same sequence of random numbers.
 */
#include "data/screen_names.h"
#include "engine/core/random.h"
#include "engine/draw/stage.h"
#include "engine/widgets/button.h"
#include "support/campaign_journey.h"

namespace zestova {
namespace {

/// Taps about the map at random, often without waiting for anything to finish, with every hint still to come.
struct RestlessPlayer : CampaignJourney, testing::WithParamInterface<int> {
  std::vector<Vec2> ButtonsInReach() {
    Stage stage;
    stage.Arrange(Game());
    std::vector<Vec2> pixels;
    for (const Placed& placed : stage.BackToFront()) {
      const TapArea* area = placed.object->Get<TapArea>();
      const Button* button = placed.object->Get<Button>();
      // A restaurant is told by its parent and needs no interactable button, unlike everything
      // else that is tapped here.
      const bool isRestaurant = area && placed.object->Parent()->name == "Town";
      if (!isRestaurant && !(button && button->IsInteractable())) continue;
      // Sharing paints the whole screen in software, which is slow.
      if (placed.object->name.starts_with("Share")) continue;
      const Vec2 pixel = placed.toWindow(area->Area().Centre());
      // Something drawn on top may cover the centre; the area counts only if a tap there would
      // reach it.
      if (stage.Pick(pixel) == area) pixels.push_back(pixel);
    }
    return pixels;
  }
};

TEST_P(RestlessPlayer, AlwaysHasSomethingToTap) {
  const int won = GetParam();
  Random dice(won);
  HaveWon(won, {won - 1});
  for (int hint = 0; hint < 26; ++hint) ForgetHints({hint});
  for (const char* flag :
       {"FirstTimeOnLevelScreen", "isUpgradeTutCompleted", "canShowSpecialOffer", "MedalImportanceTut",
        "canShowLifeTutorial", "CanShowFirstMedalMissingTutorial", "CanGiveReturnerReward"}) {
    Prefs().SetFlag(flag, dice.Range(0, 2) == 1);
  }
  Prefs().SetFlag("canShowWelcomeMessage", won == 1);
  Prefs().SetInt("diamondsCount", 40);

  for (int tap = 0; tap < 250; ++tap) {
    if (Screen() != kMapScreen) OpenMap();
    // Leaving the map ends the wait too, as the tap before may still be changing the screen.
    WaitUntil([&] { return Screen() != kMapScreen || !ButtonsInReach().empty(); }, 5);
    if (std::vector<Vec2> buttons = ButtonsInReach(); !buttons.empty()) TapAt(dice.Pick(buttons));
    Wait(dice.Range(0.f, 0.7f));
  }
}

INSTANTIATE_TEST_SUITE_P(LevelsWon, RestlessPlayer, testing::Values(1, 3, 15, 45));

} // namespace
} // namespace zestova
