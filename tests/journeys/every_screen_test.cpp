/*
 * Opens every screen and template in three window shapes while watching for faults, then checks
 * that each text file among the assets is accepted by the code that reads it. The names come from
 * the game's own lists and from the asset folder, so additions are picked up without a change
 * here. The exception is a new kind of text file, which fails until it has a row in the table of
 * readers.
 */
#include "data/audio/sounds_data.h"
#include "data/game_data.h"
#include "data/lists/plist_data_binary.h"
#include "data/screen_names.h"
#include "engine/core/files.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/screens.h"
#include "kitchen/screens/kitchen_layout.h"
#include "menus/recipes/recipe_info.h"
#include "platform/desktop/ads/poster.h"
#include "services/purchases/products.h"
#include "sidegame/lists/parsers.h"
#include "support/journey.h"

#include <gmock/gmock.h>
#include <regex>

namespace zestova {
namespace {

namespace fs = std::filesystem;

/// Any template that is not named here belongs on the map.
std::string_view HomeOf(std::string_view templateName) {
  const std::map<std::string_view, std::string_view> homes{
      {"GameWinPopup", resSceneNames[6]},    {"EndGamePopup", resSceneNames[6]}, {"LooseLifePopup", resSceneNames[6]},
      {"Orv_RatePopUp", resSceneNames[6]},   {"Orv_AdsPopUp", resSceneNames[6]}, {"PrivacyPopup", kMainMenuScreen},
      {"DailyRewardPopup", kMainMenuScreen}, {"SocialButtons", "Workshop"}};
  const auto home = homes.find(templateName);
  return home == homes.end() ? kMapScreen : home->second;
}

class EveryScreen : public Journey, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
  void SetUp() override {
    // The size has to be set before Launch starts the game.
    windowSize = Vec2(std::get<0>(GetParam()), std::get<1>(GetParam()));
    Launch();
  }

  /// From its first frame until it has settled. A fault is blamed on what was being shown.
  void WatchAndDraw(const std::string& name) {
    // The fault list keeps growing through the test, so it is compared with its length on entry
    // and not with zero.
    const std::size_t known = Game().faults.List().size();
    // The waits add up, so drawing happens at 0, 0.2, 1 and 2.5 seconds.
    for (const double seconds : {0., 0.2, 0.8, 1.5}) {
      Wait(seconds);
      Game().Draw();
    }
    EXPECT_THAT(Game().faults.List(), testing::SizeIs(known)) << name;
  }
};

TEST_P(EveryScreen, OpensAndDraws) {
  for (const std::string& screen : Game().Screens().Names()) {
    Open(screen);
    EXPECT_EQ(Screen(), screen);
    // A screen may live wholly in the world or wholly on the canvas, so the two are added.
    EXPECT_GT(Game().World().ChildCount() + Game().Canvas().ChildCount(), 0) << screen;
    WatchAndDraw(screen);
  }
}

TEST_P(EveryScreen, TakesItsTemplates) {
  for (const std::string& name : Game().Templates().Names()) {
    // The home screen is opened anew for each template.
    Open(HomeOf(name));
    EXPECT_GT(Game().Spawn(name).Show().ChildCount(), 0) << name;
    WatchAndDraw(name);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreen,
                         testing::Values(std::tuple{1024, 768}, std::tuple{1280, 720}, std::tuple{1600, 720}));

struct Content : Journey {};

TEST_F(Content, EveryTextFileHasAReaderThatAcceptsIt) {
  // Set before the first Open, since the store's row below uses the platform's purchases.
  desktopServices = true;
  Open(kMainMenuScreen);

  // A reader throws, reports a fault or returns false. It gets the part of the name that is in brackets.
  using Reader = std::function<bool(const std::string&)>;
  // For files that are read as a screen comes up. The result is true whatever happens, so a bad
  // file can show only as an exception or a fault.
  const auto byScreen = [this](std::string_view screen) -> Reader {
    return [this, screen](const std::string&) {
      Open(screen);
      Wait(3);
      return true;
    };
  };
  // Counts opening tags in the raw text, independently of the parser under test. The character
  // class after the name keeps <levels> from being counted as a <level>. The text needs a name of
  // its own because the iterators point into it.
  const auto countOf = [](const std::string& file, const char* element) {
    const std::string xml = ReadAsset(file);
    const std::regex opening(element);
    return std::distance(std::sregex_iterator(xml.begin(), xml.end(), opening), {});
  };
  // The first pattern that fits the whole path wins. The Levels and Characters rows put the entire
  // path in brackets because countOf needs it, while a row without brackets hands its reader an
  // empty string.
  const std::pair<const char*, Reader> readers[] = {
      {R"(kitchens/(\d)\.json)", [](auto& id) { return !KitchenLayout::Load(std::stoi(id)).glasses.empty(); }},
      {R"(PlistBackupFiles/restaurant-(\d)\.plist)",
       [this](auto& id) {
         const auto& order = GameData::restaurantUnlockOrder;
         const int restaurant = std::stoi(id);
         // Level counts are listed in the order of unlocking, so the restaurant's place in that
         // order is looked up first. A restaurant missing from the order gives an index past its
         // end, and at() throws if the counts have no such entry.
         const int levels = GameData::LevelsInRestaurants.at(std::ranges::find(order, restaurant) - order.begin());
         for (int level = 0; level < levels; ++level) {
           if (!Shared<GameData>().InitTarget(restaurant, level)) return false;
         }
         return true;
       }},
      {R"(sounds/(\w+)\.json)", [](auto& name) { return !SoundsData::Load(name).AllSounds.empty(); }},
      {"recipes.json", [](auto&) { return !RecipeDataHandler().myRecipe.recipes.empty(); }},
      {"house-ads.json", [](auto&) { return !ReadPosters().empty(); }},
      {"test-store.json",
       [this](auto&) {
         const Purchases& store = *Shared<Platform>().purchases;
         // Each product the game can sell must be both listed and available.
         for (int index = 0; index < product::kCount; ++index) {
           const StoreProduct* listed = store.Find(ProductAt(index).id);
           if (!listed || !listed->available) return false;
         }
         return true;
       }},
      // These two readers stop quietly at a damaged record.
      {"(Levels/Levels.xml)",
       [&](auto& file) {
         return std::ssize(Shared<sidegame::LevelsParser>().ListOfLevels) == countOf(file, "<level[ >]");
       }},
      {"(Characters/Characters.xml)",
       [&](auto& file) {
         return std::ssize(Shared<sidegame::CharacterParser>().ListOfCharacters) == countOf(file, "<character[ >]");
       }},
      {"Characters/Looks.json", byScreen(kSideGameScreen)},
      {"customers.json", byScreen(resSceneNames[6])},
      {"tutorials.json",
       [&](auto& part) {
         // Each kitchen is opened in turn, since one of them alone would not show that the others'
         // tutorials can be read.
         return std::ranges::all_of(resSceneNames, [&](auto kitchen) { return byScreen(kitchen)(part); });
       }},
      {"map.json", byScreen(kMapScreen)},
      {"story.json", byScreen(kStoryScreen)},
  };

  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(AssetFolder())) {
    const std::string file = entry.path().lexically_relative(AssetFolder()).string();
    if (file.starts_with("art/") || !std::regex_match(file, std::regex(R"(.*\.(json|xml|plist))"))) continue;
    std::smatch match;
    // The search also fills match, which afterwards holds the groups of the pattern that fitted.
    // They point into file, so file has to outlive them.
    const auto* reader = std::ranges::find_if(
        readers, [&](const auto& each) { return std::regex_match(file, match, std::regex(each.first)); });
    // This must stop the test, because the next line would otherwise read past the table.
    ASSERT_NE(reader, std::end(readers)) << "nothing is known to read " << file;
    EXPECT_TRUE(reader->second(match[1])) << file;
  }
}

} // namespace
} // namespace zestova
