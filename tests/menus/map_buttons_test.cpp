#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "drive/look.h"
#include "engine/draw/view.h"
#include "engine/scene/run.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "support/campaign_journey.h"

#include <algorithm>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <span>

namespace zestova {
namespace {

/// The map's first view for each restaurant as the latest: the levels won before it opens.
constexpr int kLatest[] = {0, 20, 45, 70, 95, 125, 155, 185};
/// The restaurants from left to right.
constexpr int kAlongTheRoad[] = {6, 1, 4, 2, 0, 7, 5, 8, 3};

bool IsWithin(const Object* object, const Object& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

std::string Describe(std::string_view what, int restaurant, const Rect& rect) {
  return fmt::format("{} of {} [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", what, restaurant, rect.min.x, rect.min.y,
                     rect.Size().x, rect.Size().y);
}

/// The map's buttons stand over the town's edges. In every shape of window, on the first view of every stage of the
/// campaign, they leave each lock and name plate in view clear; with the town scrolled to a restaurant, those of it
/// and of the two beside it. A restaurant that stands three quarters in view or more shows its name, unless a button
/// stands in that row beside it.
class MapButtons : public CampaignJourney, public testing::WithParamInterface<Vec2> {
protected:
  void SetUp() override { windowSize = GetParam(); }

  /// The map's buttons, each with its caption, that come closer to one another than the room they need.
  std::vector<std::string> ButtonsTooClose() {
    constexpr float kRoom = 4;
    std::vector<std::pair<const Object*, Rect>> drawn;
    for (const Sighting& seen : Look(Game())) {
      const Button* button = seen.object->GetInParents<Button>();
      if (!button || IsWithin(seen.object, Require("WorldScreen")) || seen.sprite.empty()) continue;
      const auto known = std::ranges::find(drawn, &button->Self(), &std::pair<const Object*, Rect>::first);
      if (known == drawn.end()) {
        drawn.emplace_back(&button->Self(), seen.rect);
      } else {
        known->second = known->second.Union(seen.rect);
      }
    }
    std::vector<std::string> tooClose;
    for (std::size_t one = 0; one < drawn.size(); ++one) {
      const Rect room{drawn[one].second.min - kRoom, drawn[one].second.max + kRoom};
      for (std::size_t other = one + 1; other < drawn.size(); ++other) {
        if (room.Intersection(drawn[other].second).Empty()) continue;
        tooClose.push_back(drawn[one].first->Path() + " ~ " + drawn[other].first->Path());
      }
    }
    return tooClose;
  }

  Rect InWindow(const Object& object) { return Game().View().ToWindow(Space::Canvas)(object.CanvasBounds()); }

  /// What of those restaurants is covered, cut or hidden, with what covers it.
  std::vector<std::string> Trouble(std::span<const int> restaurants) {
    const Object& town = Require("WorldScreen");
    const Rect screen = Game().View().Screen();
    // A picture that the window's edge cuts ends right at it.
    const auto isWhole = [&](const Rect& rect) {
      return rect.min.x > screen.min.x + 0.5f && rect.max.x < screen.max.x - 0.5f;
    };
    const auto restaurantOf = [](const Object* object) {
      while (object->Parent()->name != "Town") object = object->Parent();
      return std::stoi(object->name);
    };
    const auto isAsked = [&](int restaurant) {
      return std::ranges::find(restaurants, restaurant) != restaurants.end();
    };
    std::vector<Rect> buttons;
    std::vector<std::pair<int, Rect>> locks, plates;
    for (const Sighting& seen : Look(Game())) {
      if (!IsWithin(seen.object, town)) {
        const bool shows = !seen.sprite.empty() || !seen.text.empty();
        if (shows && seen.object->GetInParents<Button>()) buttons.push_back(seen.rect);
      } else if (seen.sprite == "ui/lock") {
        if (isAsked(restaurantOf(seen.object))) locks.emplace_back(restaurantOf(seen.object), seen.rect);
      } else if (seen.sprite.starts_with("ui/plate-")) {
        if (isAsked(restaurantOf(seen.object))) plates.emplace_back(restaurantOf(seen.object), seen.rect);
      }
    }
    const auto isCovered = [&](const Rect& rect) {
      return std::ranges::any_of(buttons, [&](const Rect& button) { return !button.Intersection(rect).Empty(); });
    };

    std::vector<std::string> trouble;
    for (const auto& [restaurant, lock] : locks) {
      if (isWhole(lock) && isCovered(lock))
        trouble.push_back(Describe("the lock", restaurant, lock) + " lies under a button");
    }
    for (const auto& [restaurant, plate] : plates) {
      if (!isWhole(plate)) trouble.push_back(Describe("the name", restaurant, plate) + " is cut");
      if (isCovered(plate)) trouble.push_back(Describe("the name", restaurant, plate) + " lies under a button");
    }
    for (const int restaurant : restaurants) {
      if (std::ranges::find(plates, restaurant, &std::pair<int, Rect>::first) != plates.end()) continue;
      const std::string home = Key("Town/", restaurant);
      const Rect building = InWindow(*Require(home).Children().front());
      const Rect plate = InWindow(Require(home + "/plate-grey"));
      const Rect mostlyInView{screen.min + building.Size() / 4.f, screen.max - building.Size() / 4.f};
      const Rect row{{building.min.x, plate.min.y}, {building.max.x, plate.max.y}};
      if (mostlyInView.Contains(building.Centre()) && !isCovered(row)) {
        trouble.push_back(Describe("the name", restaurant, plate) + " is hidden");
      }
    }
    return trouble;
  }
};

TEST_P(MapButtons, LeaveEveryLockAndNameInViewClearOnTheFirstViewAndScrolled) {
  for (const int won : kLatest) {
    HaveWon(won);
    config.storeHostUrl = "https://store.example";
    Restart();
    OpenMap();
    Wait(1);
    ASSERT_TRUE(Shown("RateBtn"));
    EXPECT_THAT(ButtonsTooClose(), testing::IsEmpty());
    EXPECT_THAT(Trouble(kAlongTheRoad), testing::IsEmpty()) << "on the first view with " << won << " levels won";
    ScrollView& town = *Require("WorldScreen").Get<ScrollView>();
    for (std::size_t place = 0; place < std::size(kAlongTheRoad); ++place) {
      town.CentreOn(Require(Key("Town/", kAlongTheRoad[place])));
      Wait(0.5);
      const std::span<const int> near =
          std::span(kAlongTheRoad).subspan(place == 0 ? 0 : place - 1, place == 0 || place == 8 ? 2 : 3);
      EXPECT_THAT(Trouble(near), testing::IsEmpty())
          << "scrolled to " << kAlongTheRoad[place] << " with " << won << " levels won";
    }
  }
}

std::string NameWindow(const testing::TestParamInfo<Vec2>& info) {
  return fmt::format("{}x{}", info.param.x, info.param.y);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapButtons,
                         testing::Values(Vec2(1024, 768), Vec2(1280, 720), Vec2(1560, 720), Vec2(1600, 720)),
                         NameWindow);

} // namespace
} // namespace zestova
