/*
 * Feeds the game input at and beyond the sizes it accepts, from a loopback server, from cache
 * files and from settings, and checks that it is used or refused without holding up a frame. The
 * fixtures share BigInput's server and its measurement of the longest step; a test first serves or
 * plants its input, then starts the game, waits for it to settle and looks at what it kept. The
 * JSON readers are timed directly instead, and one test runs the driver as a process of its own
 * under a memory limit.
 */
#include "data/lists/plist_data_binary.h"
#include "data/lists/property_list.h"
#include "data/shared_preferences.h"
#include "drive/driver.h"
#include "drive/own_time.h"
#include "engine/core/aside.h"
#include "engine/core/files.h"
#include "engine/draw/pixels.h"
#include "platform/config.h"
#include "platform/desktop/store/ledger.h"
#include "services/promotion/custom_ad_data_handler.h"
#include "services/promotion/custome_ad_downloader.h"
#include "services/promotion/plist_reader.h"
#include "services/promotion/promotion_button.h"
#include "services/purchases/iap_handler.h"
#include "support/cbor_bytes.h"
#include "support/loopback_server.h"
#include "support/process.h"
#include "support/services_journey.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

/// No frame may wait longer for outside input, however large the input that the game accepts.
constexpr double kLongestFrameMs = 50;

// List and Ads measure their size with this wrapping included, since the limits apply to the whole
// document.
std::string Plist(std::string_view entries) {
  return fmt::format("<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n{}</dict>\n</plist>\n", entries);
}

/// Big input is refused, or taken in, without a long frame. The sanitizers slow the game down unevenly, so there only
/// what the game does with the input counts.
class BigInput : public ServicesJourney {
protected:
  void ExpectNoLongFrame(std::string_view what, const std::function<void()>& steps) {
    // The figure is set to 0 just before the steps and taken out, leaving nullopt, just after
    // them. Whatever a test does before calling this, such as a restart, does not count towards
    // the longest step.
    Drive().longestStepMs = 0;
    Drive().longestStep.clear();
    steps();
    const double longest = *std::exchange(Drive().longestStepMs, std::nullopt);
    // Recorded in builds with the address sanitizer too, where the limit itself is not enforced.
    RecordProperty(std::string(what), fmt::format("{:.1f} ms", longest));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(longest, kLongestFrameMs) << what << ": " << Drive().longestStep;
#endif
  }

  // As a member of the base class it exists before the derived constructors run, so they can serve
  // files and put its addresses in the config before the game is launched.
  LoopbackServer server;
};

class BigRestaurantLists : public BigInput {
protected:
  // In the order of the restaurants' numbers: the info list joins number and name into keys such
  // as "0-FastFood".
  static constexpr std::array kListNames{"FastFood", "Taco",   "Seafood", "Pizza", "Chines",
                                         "Indian",   "Hambur", "Chicken", "Desert"};
  // What List writes before any filler: 30 levels with two entries each, then 6 and 4 upgrades, 70
  // in all. It must change together with those loops.
  static constexpr int kUsedEntries = 70;

  BigRestaurantLists() {
    std::string directory = fmt::format("<key>55</key><string>{}</string>", server.Url("/info"));
    for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
      // Key 55 leads to the list of versions and the keys from 57 on to the restaurants' own
      // lists, so restaurant 6 is found under 63.
      directory += fmt::format("<key>{}</key><string>{}</string>", 57 + restaurant, server.Url(Key("/r", restaurant)));
    }
    config.directoryListUrl = server.Serve("/directory", Plist(directory));
  }

  /// Every restaurant's list of that version is `list`, with its goals in the first target entry.
  void Serve(std::string_view version, const std::string& list) {
    std::string info;
    for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
      info += fmt::format("<key>{}-{}</key><string>{}</string>", restaurant, kListNames[restaurant], version);
      server.Serve(Key("/r", restaurant), list);
    }
    server.Serve("/info", Plist(info));
  }

  /// The entries that every restaurant uses, each of about `length` characters, then the others up to `entries`,
  /// the last of them padded so that the whole is `size` bytes.
  static std::string List(std::string_view goals, int entries, std::size_t size = 0, std::size_t length = 0) {
    // Grows by four characters at a time and stops before passing `length`: "T=222" with a length
    // of 500 ends at 497. With the default of 0 the goals stay as given.
    std::string target(goals);
    while (target.size() + 4 <= length) target += "+T=a";
    std::string text;
    for (int level = 1; level <= 30; ++level) {
      text += fmt::format("<key>DataL{}</key><string>{}</string>\n", level, target);
      text += fmt::format("<key>Data2L{}</key><string>{}</string>\n", level, target);
    }
    for (int item = 1; item <= 6; ++item) text += fmt::format("<key>kUpg_{}</key><string>11,22</string>\n", item);
    for (int item = 1; item <= 4; ++item) text += fmt::format("<key>ppUpg_{}</key><string>3,4</string>\n", item);
    // Stops one short of `entries` because the padded entry follows. For 200,000 that is 70 used,
    // 199,929 others and the last. Asked for 70, the loop adds nothing and the list has 71.
    for (int other = kUsedEntries; other < entries - 1; ++other) {
      text += fmt::format("<key>x{}</key><string>y</string>\n", other);
    }
    const std::string last = "<key>last</key><string></string>\n";
    // Taking the larger size first keeps the unsigned subtraction from wrapping round: a list
    // already longer than `size` gets no padding. Otherwise the filler makes up the exact
    // difference.
    const std::size_t padding = std::max(Plist(text + last).size(), size) - Plist(text + last).size();
    return Plist(text + "<key>last</key><string>" + std::string(padding, 'z') + "</string>\n");
  }

  void LaunchUntilSettled(std::string_view what) {
    // Restarted before the measuring begins, so the measured span runs from here until the data is
    // set.
    Restart();
    ExpectNoLongFrame(what, [&] { WaitUntil([&] { return Shared<PlistDataBinary>().isDataSet; }, 30); });
  }

  // The goals are compared as a beginning only. "T=" therefore accepts any goals of that form,
  // while "T=222+T=a" can only be the long list served as V2.
  void ExpectPlays(std::string_view goals, std::string_view version) {
    for (const int restaurant : GameData::restaurantUnlockOrder) {
      const PlistRawBinaryVar& record = Shared<PlistDataBinary>().RecordOf(restaurant);
      EXPECT_TRUE(record.plistTargets[0].starts_with(goals)) << restaurant;
      EXPECT_EQ(record.version, version) << restaurant;
    }
  }
};

TEST_F(BigRestaurantLists, MoreThanTheGameCanUseIsRefusedAndTheLargestTakenInShortFrames) {
  const std::string tooMany = List("T=111", 200'000);
  // Keeps the list under the download limit, so that its number of entries is what gets it
  // refused. An added entry takes at most 37 bytes, about 7.4 million in all.
  ASSERT_LT(tooMany.size(), std::size_t(8 << 20)) << "a download may be that long";
  Serve("V1", tooMany);
  LaunchUntilSettled("200,000 entries, with no cache");
  ExpectPlays("T=", "V0.0");
  // The check for "T=" above would accept the refused goals as well, so they are ruled out here.
  EXPECT_FALSE(Shared<PlistDataBinary>().RecordOf(6).plistTargets[0].starts_with("T=111"));

  const std::string largest = List("T=222", kMostFlatListEntries, kLongestFlatList, 500);
  // List cannot shorten what is already too long, so this shows that the entries left room for
  // padding and that the list sits exactly on the limit.
  ASSERT_EQ(largest.size(), kLongestFlatList);
  Serve("V2", largest);
  LaunchUntilSettled("the largest list");
  ExpectPlays("T=222+T=a", "V2");

  // The last two go past one limit each, by a single entry or a single byte, so a limit that is
  // off by one shows up.
  const std::pair<const char*, std::string> refused[] = {
      {"200,000 entries", tooMany},
      {"an entry too many", List("T=333", kMostFlatListEntries + 1)},
      {"a byte too many", List("T=333", kUsedEntries, kLongestFlatList + 1)},
  };
  for (const auto& [what, list] : refused) {
    SCOPED_TRACE(what);
    // A refused list leaves V2 saved, so V3 is a different version again at each of these
    // launches.
    Serve("V3", list);
    LaunchUntilSettled(what);
    ExpectPlays("T=222+T=a", "V2");
    EXPECT_EQ(Prefs().GetString("PlistVersionR6"), "V2");
  }
}

/// As many items as the largest download holds bytes, in the cache of every restaurant, each of whose lists is saved
/// as fetched.
void PlantItemHeavyCaches(const std::filesystem::path& folder, const std::function<void(std::string_view)>& fetched) {
  // The callback receives the preference key of each restaurant's version, because one test sets
  // it in the running game and the other writes it as a command for the driver.
  const std::string cache = cbor::ItemHeavyRestaurantList(Http::kLongestBody);
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    ASSERT_TRUE(ReplaceFile(folder / fmt::format("{}GDF.pld", restaurant), cache));
    fetched(SharedPreferences::PlistVersion[restaurant]);
  }
}

TEST_F(BigRestaurantLists, CachesOfMillionsOfItemsAreRefusedInShortFrames) {
  // This test serves no restaurant lists, so version V0.0 shows that the planted caches were not
  // used, although their versions were saved.
  PlantItemHeavyCaches(DataFolder(), [&](std::string_view version) { Prefs().SetString(version, "V1"); });
  LaunchUntilSettled("nine caches of 8 million items");
  ExpectPlays("T=", "V0.0");
}

// The limit is 409600 KiB of address space, which is 400 MiB. A shell sets it and then becomes the
// driver through exec, so the process running the tests is not limited.
TEST(BigRestaurantCaches, AreRefusedWithinTheMemoryOfACleanStart) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer reserves terabytes of address space, so it cannot run under a limit of it";
#endif
  const TempFolder data;
  std::string commands;
  PlantItemHeavyCaches(data.Path(),
                       [&](std::string_view version) { commands += fmt::format("set {} \"V1\"\n", version); });
  commands += "wait 2\n";
  // A clean start of the driver fits in less than half of this.
  Process game({"sh", "-c", "ulimit -v 409600 && exec \"$@\"", "sh", Process::Built("zestova-drive"), "--verbose",
                "--data-dir", data.Path()},
               commands);
  EXPECT_EQ(game.Finish(), 0) << game.Errors();
  // A failed allocation could be caught and logged while the game still ended with 0, so the exit
  // code alone would not show it.
  EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("bad_alloc")));
  EXPECT_THAT(game.Output(), testing::HasSubstr("GameStartLayer"));
}

TEST_F(BigInput, ACountryLookupOfMillionsOfItemsIsRefusedInShortFrames) {
  // The status and the country code are filled in as in a usable reply, so the long note is what
  // sets this one apart. The loop leaves room for the closing brackets, and the whole ends one or
  // two bytes below the longest body.
  std::string reply = R"({"status": "success", "countryCode": "IN", "note": [0)";
  while (reply.size() < Http::kLongestBody - 4) reply += ",0";
  config.countryLookupUrl = server.Serve("/country", reply + "]}");
  Launch();
  ExpectNoLongFrame("a reply of 4 million items", [&] {
    // The data may be set while the lookup is still under way, so the wait also lasts until no
    // request is open. The extra frame after it keeps work that follows the last download inside
    // the measurement.
    WaitUntil([&] { return Shared<PlistDataBinary>().isDataSet && !Shared<Platform>().http->IsBusy(); }, 30);
    Frame();
  });
  // Shows that the reply was really asked for, and not asked for again after the refusal; without
  // this, a missing country code could just mean that no lookup took place.
  EXPECT_EQ(server.RequestsFor("/country"), 1);
  EXPECT_FALSE(Prefs().Has("MyCountryCodeis"));
}

/// JSON of nearly 1 MB, as large as the ledger and the settings may be, of the smallest items or nested as deep as it
/// goes.
TEST(BigJson, IsRefusedInShortTimesByEachReader) {
  // Room for the entry or the setting around it.
  constexpr std::size_t kSize = (1 << 20) - 256;
  // Three bytes for each empty array, 349,439 of them, which with the closing bracket stay just
  // under kSize.
  std::string items = "[[]";
  while (items.size() < kSize - 4) items += ",[]";
  // Opens 524,160 arrays and closes them all, so the text is balanced and only its depth is
  // unusual.
  const std::string deep = std::string(kSize / 2, '[') + std::string(kSize / 2, ']');
  const TempFolder folder;
  for (const auto& [what, json] : {std::pair{"items", items + "]"}, std::pair{"nesting", deep}}) {
    SCOPED_TRACE(what);
    // Left open on purpose: the big value becomes the note, and the brackets are closed where the
    // files are written.
    const std::string entry = R"({"transactionId": "t", "productId": "a.noads", "completed": false, "note": )";
    const std::string setting = R"({"adSdkKey": "k", "note": )";
    // The first round leaves this file behind. Removed here, its presence in the second round
    // proves that the ledger was set aside again.
    std::filesystem::remove(folder / "purchases.json.damaged");
    ASSERT_TRUE(ReplaceFile(folder / "purchases.json", "[" + entry + json + "}]"));
    ASSERT_TRUE(ReplaceFile(folder / "config.json", setting + json + "}"));
    // Each reader refuses in its own way: the ledger comes up empty and its file is renamed, the
    // settings throw, and the receipt gives nothing.
    const std::pair<const char*, std::function<void()>> readers[] = {
        {"the ledger",
         [&] {
           EXPECT_TRUE(Ledger(folder / "purchases.json").Entries().empty());
           EXPECT_TRUE(std::filesystem::exists(folder / "purchases.json.damaged"));
         }},
        {"the settings", [&] { EXPECT_THROW(ReadConfig(folder / "config.json"), std::runtime_error); }},
        {"a receipt", [&] { EXPECT_FALSE(IapHandler::ReadReceipt(R"({"Store": "s", "Note": )" + json + "}")); }},
    };
    for (const auto& [reader, read] : readers) {
      // Started right before the reader, so writing the files is left out. Joining the receipt's
      // text happens inside its reader and does count.
      const OwnTime reading;
      read();
      const double taken = reading.Milliseconds();
      const std::string account = reading.Account();
      RecordProperty(fmt::format("{}, {}", reader, what), fmt::format("{:.1f} ms", taken));
#ifndef __SANITIZE_ADDRESS__
      EXPECT_LT(taken, kLongestFrameMs) << reader << ": " << account;
#endif
    }
  }
}

class BigPromotion : public BigInput {
protected:
  BigPromotion() {
    config.crossPromotionUrl = server.Serve("/index", Plist(fmt::format("<key>10</key><string>{}</string>", Url())));
    config.defaultAdPictureUrl = server.Url("/picture");
    // A small picture that is quickly decoded, so the tests about lists are not slowed by it. The
    // picture test serves others in its place.
    server.Serve("/picture", EncodeJpeg(Pixels(32, 18)));
  }
  std::string Url() const { return server.Url("/list"); }

  /// So many ads, the last padded with a note so that the whole is `size` bytes.
  static std::string Ads(std::size_t count, std::size_t size = 0) {
    std::string ads = "<key>AllowCustomAd</key><true/>\n";
    for (std::size_t ad = 0; ad < count; ++ad) {
      ads += fmt::format("<key>{}</key><dict><key>AdVersion</key><real>1</real></dict>\n", ad);
    }
    // Held at zero when the list is already long enough, as in List.
    const std::size_t padding = std::max(Plist(ads).size(), size) - Plist(ads).size();
    const std::string note = "<key>Note</key><string></string>";
    // The empty note takes 32 bytes by itself, so a gap of 100 gets 68 letters, while a gap below
    // 32 is left unfilled. The note goes inside the last ad, so a padded list needs at least one.
    if (padding >= note.size()) {
      ads.insert(ads.size() - std::string_view("</dict>\n").size(),
                 "<key>Note</key><string>" + std::string(padding - note.size(), 'n') + "</string>");
    }
    return Plist(ads);
  }

  /// Starts the game afresh and lets its downloads and pictures finish.
  bool AnAdGetsReady(std::string_view what) {
    Restart();
    Begin();
    AddCrossPromotionButton(Game().Canvas(), {});
    ExpectNoLongFrame(what, [&] {
      Wait(5);
      // Asks for four quiet frames in a row, because a finished download may set off work aside,
      // and that may lead to another request. A busy frame puts the count back to 0.
      for (int quietFrames = 0; quietFrames < 4; Frame())
        quietFrames = Shared<Platform>().http->IsBusy() || IsAnyWorkAside() ? 0 : quietFrames + 1;
    });
    return CanTap("CustomAdBtn");
  }
  /// As the game once wrote it, past the limits that its writer keeps.
  void PlantCache(std::size_t ads) {
    const nlohmann::json ad = {
        {"adVersion", 1.0}, {"isFramed", true}, {"adStoreLink", ""}, {"adSsLink", server.Url("/picture")}};
    // The parentheses make an array of that many copies of the ad; braces would make a list of the
    // number and the ad.
    const nlohmann::json list = {{"allowCustomAds", true}, {"allAdsDic", nlohmann::json(ads, ad)}};
    std::string bytes;
    nlohmann::json::to_cbor(list, bytes);
    ASSERT_TRUE(ReplaceFile(DataFolder() / "CustomAdData.cad", bytes));
  }
};

TEST_F(BigPromotion, AListOfMoreAdsThanTheGameCanUseIsRefusedFromTheServerAndTheCache) {
  const std::string largest = Ads(AdInfo::kMostAds, PlistReader::kLongestDocument);
  ASSERT_EQ(largest.size(), PlistReader::kLongestDocument);
  server.Serve("/list", largest);
  EXPECT_TRUE(AnAdGetsReady("the largest ad list"));
  // What the good list left in the cache. Refused lists must leave these bytes as they are, even
  // though no ad gets ready in those runs.
  const std::string kept = ReadFile(DataFolder() / "CustomAdData.cad").value();

  for (const std::size_t ads : {AdInfo::kMostAds + 1, std::size_t(105'000)}) {
    SCOPED_TRACE(ads);
    server.Serve("/list", Ads(ads));
    EXPECT_FALSE(AnAdGetsReady(fmt::format("{} ads", ads)));
    EXPECT_EQ(ReadFile(DataFolder() / "CustomAdData.cad"), kept);
  }

  // With the server failing, an ad can only come from the planted cache. It must still work at
  // exactly kMostAds and be refused from one more.
  server.Serve("/list", "", 500);
  for (const std::size_t ads : {AdInfo::kMostAds, AdInfo::kMostAds + 1, std::size_t(105'000)}) {
    SCOPED_TRACE(ads);
    PlantCache(ads);
    EXPECT_EQ(AnAdGetsReady(fmt::format("{} ads in the cache", ads)), ads <= AdInfo::kMostAds);
  }
}

TEST_F(BigPromotion, ACacheOfMillionsOfItemsIsRefusedInShortFrames) {
  // The list's address answers with an error, so a list from the server cannot take the place of
  // the cache.
  server.Serve("/list", "", 500);
  ASSERT_TRUE(ReplaceFile(DataFolder() / "CustomAdData.cad", cbor::ItemHeavyAdList(Http::kLongestBody)));
  EXPECT_FALSE(AnAdGetsReady("a cache of 8 million ads"));
}

TEST_F(BigPromotion, APictureLargerThanThePopupCanUseIsRefusedAndTheLargestDecodedAside) {
  server.Serve("/list", Ads(1));
  // The narrow pictures hold few pixels but have one side of 2049, so they show that width and
  // height are limited separately and not just the area.
  for (const Pixels& picture : {Pixels(4096, 4096), Pixels(2049, 16), Pixels(16, 2049)}) {
    SCOPED_TRACE(fmt::format("{}x{}", picture.width, picture.height));
    server.Serve("/picture", EncodePng(picture));
    EXPECT_FALSE(AnAdGetsReady(fmt::format("{}x{}", picture.width, picture.height)));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "CustomAds/Ad0.jpg"));
  }

  // Exactly on the limit for both sides, one pixel less than the sides refused above.
  server.Serve("/picture", EncodePng(Pixels(2048, 2048)));
  EXPECT_TRUE(AnAdGetsReady("2048x2048"));
  EXPECT_TRUE(AnAdGetsReady("2048x2048 from the cache"));
  // Three refused pictures and the accepted one make four requests; the last start found its
  // picture in the cache and asked for none.
  EXPECT_EQ(server.RequestsFor("/picture"), 4);
}

} // namespace
} // namespace zestova
