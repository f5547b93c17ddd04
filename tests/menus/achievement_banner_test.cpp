#include "data/restaurants.h"
#include "data/screen_names.h"
#include "drive/look.h"
#include "engine/scene/run.h"
#include "level/customers/customer_choice.h"
#include "level/seats.h"
#include "support/kitchen_level.h"

#include <algorithm>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <set>

namespace zestova {
namespace {

constexpr std::string_view kBanner = "AchivBaner";

bool IsWithin(const Object* object, const Object& outer) {
  return object && (object == &outer || IsWithin(object->Parent(), outer));
}

/// The banner is watched in every frame that it is drawn, from the moment an achievement is reached until it has gone.
class AchievementBanner : public KitchenLevel, public testing::WithParamInterface<Vec2> {
protected:
  void SetUp() override {
    windowSize = GetParam();
    Prefs().SetInt("AC_ServdCust", 999);
  }

  /// Opens the win popup while the banner shows, when not negative.
  int winPopupAtFrame = -1;

  /// The kitchens have a banner of their own.
  bool BannerShown() { return Shown(kBanner) || Shown(fmt::format("Kitchen{}", kBanner)); }

  void OpenKitchen() {
    Choose(kSteakHouse);
    orders = {"D", "D", "D"};
    targets = {.coins = 1000, .nlc = 0, .trash = 0, .burn = 0};
    Begin();
    WaitForOverlayToLift();
    Seated(0);
  }

  /// Every seat taken by a customer who waits for three things, and a pile of coins on the counter before each.
  void OpenAFullKitchen() {
    Choose(kSteakHouse, true);
    orders.assign(kSeatCount, "C,D,S");
    customerDelay = 0.2f;
    Begin();
    WaitForOverlayToLift();
    WaitUntil([&] { return std::ranges::count_if(CustomersInPlay(Game()), IsAsking) == kSeatCount; }, 30);
    Wait(1);
    for (Object* pile : Require("CoinsHolder").Children()) pile->Show();
  }

  static bool IsAsking(const CustomerController* customer) {
    return customer->isOnSeat && customer->Self().Require("Order/Bubble").IsShown();
  }

  void ExpectTheBannerClearOf(const std::vector<std::string_view>& owners) {
    std::vector<const Object*> roots;
    for (const std::string_view owner : owners) roots.push_back(&Require(owner));
    ExpectTheBannerClear(roots);
  }

  /// Reaches the next tier of serving customers, and expects the banner to lie over none of the figures that the
  /// objects draw.
  void ExpectTheBannerClear(const std::vector<const Object*>& roots) {
    Prefs().Add("AC_ServdCust", 1);
    int framesDrawn = 0;
    std::set<std::string> covered;
    for (int frame = 0; frame < 180 && (frame < 2 || BannerShown()); ++frame) {
      if (frame == winPopupAtFrame) Game().Spawn("GameWinPopup");
      Frame();
      const std::vector<Sighting> sightings = Look(Game());
      Rect banner{{1e9f, 1e9f}, {-1e9f, -1e9f}};
      for (const Sighting& seen : sightings) {
        if (seen.object->Path().find(kBanner) != std::string::npos) banner = banner.Union(seen.rect);
      }
      if (banner.Empty()) continue;
      ++framesDrawn;
      for (const Sighting& seen : sightings) {
        const bool isFigure =
            std::ranges::any_of(roots, [&](const Object* root) { return IsWithin(seen.object, *root); }) ||
            seen.object->Path().find("GameWinPopup(copy)/Body") != std::string::npos;
        if (isFigure && !banner.Intersection(seen.rect).Empty()) covered.insert(seen.object->Path());
      }
    }
    EXPECT_THAT(covered, testing::IsEmpty()) << fmt::format("at {}x{}", windowSize.x, windowSize.y);
    EXPECT_GT(framesDrawn, 100) << "The banner was hardly seen";
    EXPECT_FALSE(BannerShown());
  }
};

TEST_P(AchievementBanner, HidesNothingOfTheMapsTopBar) {
  Open(kMapScreen);
  WaitForScreen(kMapScreen);
  for (const char* figure : {"TopBar/Lives", "TopBar/Coins", "TopBar/Gems", "TopBar/KeyBar"}) {
    EXPECT_TRUE(Shown(figure)) << figure;
  }
  // The column of buttons below it too, since the banner stands beside it.
  ExpectTheBannerClearOf({"Canvas/TopBar", "HomeBtn", "SettingsBtn", "AchievementsBtn", "OffersBtn"});
}

TEST_P(AchievementBanner, HidesNothingOfAKitchensTopBar) {
  OpenKitchen();
  for (const char* figure : {"TopBar/Customers", "TopBar/Clock", "TopBar/Target", "t3_icon", "PauseBtn"}) {
    EXPECT_TRUE(Shown(figure)) << figure;
  }
  ExpectTheBannerClearOf({"Canvas/TopBar", "SideBoosters"});
}

TEST_P(AchievementBanner, HidesNoOrderNorAnythingElseThatAKitchenIsPlayedWith) {
  OpenAFullKitchen();
  for (const CustomerController* customer : CustomersInPlay(Game())) EXPECT_EQ(customer->customerOrder.size(), 3);
  // The room and the restaurant's sign are all that it may lie over.
  std::vector<const Object*> played{&Require("Canvas/TopBar"), &Require("SideBoosters")};
  for (const Object* object : Game().World().Children()) {
    if (!std::set<std::string_view>{"room", "sign", "sign-name"}.contains(object->name)) played.push_back(object);
  }
  ExpectTheBannerClear(played);
}

TEST_P(AchievementBanner, LeavesTheWinPopupClear) {
  OpenKitchen();
  Game().Spawn("GameWinPopup");
  Wait(1.5);
  ExpectTheBannerClearOf({"GameWinPopup/Body"});
}

TEST_P(AchievementBanner, MakesWayForAWinPopupThatOpensWhileItShows) {
  OpenKitchen();
  winPopupAtFrame = 30;
  ExpectTheBannerClearOf({"Canvas/TopBar", "SideBoosters"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, AchievementBanner, testing::Values(Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace zestova
