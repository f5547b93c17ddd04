/*
 * Opens popups over the map in three shapes of window and checks what is left to see of them.
 * Stack lays one popup over another, and the first test then looks for buttons of the lower one
 * that still show. The second test opens the life shop alone and compares the bounds and the
 * pictures of its parts.
 */
#include "data/screen_names.h"
#include "drive/look.h"
#include "engine/scene/screens.h"
#include "support/campaign_journey.h"
#include "support/overlaps.h"

#include <gmock/gmock.h>

namespace zestova {
namespace {

class StackedPopups : public CampaignJourney, public testing::WithParamInterface<Vec2> {
protected:
  void SetUp() override {
    windowSize = GetParam();
    HaveWon(10);
  }

  /// Opens `lower` on the map and `upper` over it, as `lower` itself would.
  Object& Stack(std::string_view lower, std::string_view upper) {
    OpenMap();
    Object& below = Game().Spawn(lower).Show();
    Wait(1);
    // The upper popup becomes a sibling of the lower one, so hiding or moving the lower one would
    // not take it along.
    Object& above = Game().Spawn(upper, *below.Parent()).Show();
    Wait(1.5);
    return above;
  }

  /// Every picture that the object shows, by sprite.
  std::vector<std::string> PicturesOf(const Object& object) {
    std::vector<std::string> sprites;
    for (const Sighting& seen : Look(Game())) {
      // Walks from each thing seen up through its parents, so that pictures on the object's
      // descendants count as well. Things seen without a sprite are passed over.
      for (const Object* up = seen.object; up && !seen.sprite.empty(); up = up->Parent()) {
        if (up == &object) sprites.push_back(seen.sprite);
      }
    }
    return sprites;
  }
};

TEST_P(StackedPopups, ShowNoneOfTheLowerOnesButtonsBesideTheirOwn) {
  struct Case {
    const char *lower, *upper;
  };
  for (const auto& [lower, upper] :
       {Case{"Store", "NotEnoughPopUp"}, {"LifeStorePopup", "InfoPopup"}, {"NoLifePopup", "NotEnoughPopUp"}}) {
    SCOPED_TRACE(testing::Message() << upper << " over " << lower);
    EXPECT_THAT(ButtonsShowingUnder(Game(), Stack(lower, upper)), testing::IsEmpty());
  }
}

TEST_P(StackedPopups, TheLifeShopsCardsStandClearOfItsRimAndItsTwoInfoButtonsDiffer) {
  OpenMap();
  Game().Spawn("LifeStorePopup").Show();
  Wait(1.5);
  const Rect panel = Require("LifeStorePopup/Body/panel").CanvasBounds();
  for (const char* card : {"1500 Gems", "3000 Gems"}) {
    const Rect bounds = Require(card).CanvasBounds();
    // The cream face ends some 34 units inside the panel's edge.
    EXPECT_GE(bounds.min.y - panel.min.y, 34 + 12) << card;
  }
  // Only the sprites are compared: two buttons that differ in place or size alone would count as
  // the same.
  EXPECT_NE(PicturesOf(Require("InfoBtn1")), PicturesOf(Require("InfoBtn2")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, StackedPopups, testing::Values(Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)));

} // namespace
} // namespace zestova
