#include "data/campaign/prepare_level.h"
#include "data/game_data.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "drive/look.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/run.h"
#include "level/controller/main_game_controller.h"
#include "level/hud/level_interface.h"
#include "level/hud/top_bar.h"
#include "support/kitchen_level.h"

#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>

namespace zestova {
namespace {

bool IsWithin(const Object* object, const Object& outer) {
  return object && (object == &outer || IsWithin(object->Parent(), outer));
}

/// Less room than this between two pieces of the bar, in window pixels, and they look as if they touch.
constexpr float kRoomBetweenPieces = 4;

/// Every level of one restaurant in one shape of window, each with all that its top bar can show at once: its own
/// target and rule icons, the clock standing still, the "Closed" board swinging, and the boosters running.
class TopBarBesideTheSign : public Journey, public testing::WithParamInterface<std::tuple<int, Vec2>> {
protected:
  void SetUp() override {
    using namespace SharedPreferences;
    windowSize = std::get<1>(GetParam());
    for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
      Prefs().SetFlag(Key(isResTutorialCompleted, restaurant), true);
    }
    Prefs().SetFlag("DirectedGamePlay", true);
    Prefs().SetFlag(FirstDishBurned, true);
    // All the boosters are at hand.
    Prefs().SetInt(HighestLevelUnlocked, 200);
  }

  void ShowEverything() {
    LevelInterface& ui = Instance<MainGameController>()->parts.ui;
    ui.pauseBtn->Show();
    ui.timeText->Set("Freezed");
    for (Object* booster : Require("SideBoosters").Children()) {
      for (const char* ring : {"Outline", "TimerImage"}) {
        if (Object* shown = booster->Find(ring)) shown->Show();
      }
    }
  }

  /// Shows all three rule icons, whatever the level's rules.
  void FillTheRuleIcons() {
    for (const Handle<Image>& icon : Require("TopBar").Require<TopBar>().parts.conditionIcons) {
      if (icon->Self().IsShown()) continue;
      icon->SetSprite("ui/no-burn");
      icon->Self().Show();
    }
  }

  /// The pieces of the top bar that lie closer together than the room they need, as "one ~ other".
  std::vector<std::string> PiecesTooClose() {
    const Object& bar = Require("Canvas/TopBar");
    std::vector<std::pair<std::string, Rect>> pieces;
    for (const Sighting& seen : Look(Game())) {
      const Object* piece = seen.object;
      while (piece && piece->Parent() != &bar) piece = piece->Parent();
      if (!piece || piece->name == "ClosedBoard") continue;
      const auto known = std::ranges::find(pieces, piece->name, &std::pair<std::string, Rect>::first);
      if (known == pieces.end()) {
        pieces.emplace_back(piece->name, seen.rect);
      } else {
        known->second = known->second.Union(seen.rect);
      }
    }
    std::vector<std::string> tooClose;
    for (std::size_t one = 0; one < pieces.size(); ++one) {
      for (std::size_t other = one + 1; other < pieces.size(); ++other) {
        const Rect& near = pieces[one].second;
        const Rect room{near.min - kRoomBetweenPieces, near.max + kRoomBetweenPieces};
        if (!room.Intersection(pieces[other].second).Empty()) {
          tooClose.push_back(pieces[one].first + " ~ " + pieces[other].first);
        }
      }
    }
    return tooClose;
  }

  /// What of the top bar and the boosters lies over the restaurant's name, as the closed board swings.
  std::vector<std::string> OverTheName() {
    return Over([](const Sighting& seen) { return seen.object->Path() == "World/sign-name"; });
  }

  /// The boosters and the clock, which the closed board must leave clear as it swings.
  std::vector<std::string> UnderTheClosedBoard() {
    return Over([&](const Sighting& seen) { return IsWithin(seen.object, Require("TopBar/ClosedBoard")); },
                [&](const Sighting& seen) {
                  return IsWithin(seen.object, Require("SideBoosters")) ||
                         IsWithin(seen.object, Require("TopBar/Clock"));
                });
  }

  /// What of the top bar and the boosters lies over what `isCovered` picks, as the closed board swings.
  std::vector<std::string> Over(const std::function<bool(const Sighting&)>& isCovered,
                                std::function<bool(const Sighting&)> isOnTheBar = {}) {
    if (!isOnTheBar) {
      isOnTheBar = [&](const Sighting& seen) {
        return IsWithin(seen.object, Require("Canvas/TopBar")) || IsWithin(seen.object, Require("SideBoosters"));
      };
    }
    Object& closedBoard = Instance<MainGameController>()->parts.ui.restaurantClosedBoard->Show();
    std::vector<std::string> over;
    for (const float swing : {-10.f, 0.f, 10.f}) {
      closedBoard.rotation = swing;
      const std::vector<Sighting> sightings = Look(Game());
      Rect covered;
      for (const Sighting& seen : sightings) {
        if (isCovered(seen)) covered = covered.Empty() ? seen.rect : covered.Union(seen.rect);
      }
      if (covered.Empty()) return {"it is not in view"};
      for (const Sighting& seen : sightings) {
        if (!isCovered(seen) && isOnTheBar(seen) && !seen.rect.Intersection(covered).Empty()) {
          over.push_back(seen.object->Path());
        }
      }
    }
    return over;
  }
};

TEST_P(TopBarBesideTheSign, NothingThatItCanShowTouchesTheRestaurantsNameOnAnyLevel) {
  const int restaurant = std::get<0>(GetParam());
  int levels = 0;
  for (int level = 0; SelectAndPrepareLevel(Game(), restaurant, level); ++level, ++levels) {
    Level(restaurant, level);
    Wait(0.5);
    ShowEverything();
    Frame();
    EXPECT_THAT(OverTheName(), testing::IsEmpty()) << "on level " << level + 1;
    FillTheRuleIcons();
    EXPECT_THAT(OverTheName(), testing::IsEmpty()) << "on level " << level + 1 << " with three rules";
  }
  EXPECT_GE(levels, 20);
  EXPECT_THAT(UnderTheClosedBoard(), testing::IsEmpty());
}

TEST_P(TopBarBesideTheSign, ItsPiecesStandApartOnAnyLevel) {
  const int restaurant = std::get<0>(GetParam());
  for (int level = 0; SelectAndPrepareLevel(Game(), restaurant, level); ++level) {
    Level(restaurant, level);
    Wait(0.5);
    ShowEverything();
    Frame();
    EXPECT_THAT(PiecesTooClose(), testing::IsEmpty()) << "on level " << level + 1;
    FillTheRuleIcons();
    Frame();
    EXPECT_THAT(PiecesTooClose(), testing::IsEmpty()) << "on level " << level + 1 << " with three rules";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TopBarBesideTheSign,
                         testing::Combine(testing::Range(0, kRestaurantCount), testing::ValuesIn(kWindowShapes)),
                         NameKitchenAndWindow);

} // namespace
} // namespace zestova
