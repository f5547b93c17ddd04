/*
 * Launches the game against a local server and checks which restaurant lists it ends up playing
 * and which settings it stores. The fixture serves a directory list that maps numbers to
 * addresses, an info list with versions and settings, and one list per restaurant. A test spoils
 * one of these, or the cache file on disk, then launches again and looks at the outcome. Data
 * folder and preferences carry over from launch to launch within a test, so the order of launches
 * matters: a test about the cache needs one good launch first. Restaurant 6 stands for the rest in
 * most checks.
 */
#include "data/campaign/progression.h"
#include "data/lists/plist_binary_handler.h"
#include "data/remote/plist_orv_controler.h"
#include "engine/core/files.h"
#include "engine/draw/view.h"
#include "services/promotion/custom_ad_data_handler.h"
#include "support/debug_log.h"
#include "support/full_disk.h"
#include "support/journey.h"
#include "support/loopback_server.h"
#include "support/planted.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zestova {
namespace {

using Entries = std::map<std::string, std::string>;

// Values are inserted without escaping, so they must not hold characters that mean something in
// XML, unless a test wants a broken list.
std::string ListText(const Entries& entries) {
  std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : entries) text += fmt::format("\t<key>{}</key>\n\t<string>{}</string>\n", key, value);
  return text + "</dict>\n</plist>\n";
}

// PlaysServedList looks for this text, so it marks a list that came from the server as opposed to
// a built-in one.
constexpr const char* kServedTarget = "T=777+ET=5+M=m+K=2";

/// Long enough for any restaurant; `changed` replaces entries.
Entries RestaurantEntries(Entries changed = {}) {
  // emplace leaves an existing key alone, so what the test passed in wins. With {{"DataL1",
  // "T=5"}}, level 1 keeps "T=5" and the other 29 levels get the served target.
  for (int level = 1; level <= 30; ++level) {
    changed.emplace(Key("DataL", level), kServedTarget);
    changed.emplace(Key("Data2L", level), "T=888");
  }
  for (int item = 1; item <= 6; ++item) changed.emplace(Key("kUpg_", item), "11,22");
  for (int item = 1; item <= 4; ++item) changed.emplace(Key("ppUpg_", item), "3,4");
  return changed;
}

/// A publisher's server with everything in order, until a test spoils something.
class StartUp : public Journey {
protected:
  // Number 55 leads to the info list and 57 + n to restaurant n, so restaurant 6 is found under
  // 63. The directory must be filled before it is served, because ListText copies its entries into
  // text at that moment.
  StartUp() {
    directory["55"] = server.Url("/info");
    for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
      directory[std::to_string(57 + restaurant)] = server.Serve(Key("/r", restaurant), ListText(RestaurantEntries()));
    }
    config.directoryListUrl = server.Serve("/directory", ListText(directory));
    ServeInfo({{"6-Hambur", "V1"}, {"rateCounter", "3"}});
  }

  // Serving a path again replaces its reply, which is how tests announce a new version between
  // launches.
  void ServeInfo(const Entries& entries) { server.Serve("/info", ListText(entries)); }

  // Restarts and runs until the lists are set. Whatever the server did, every restaurant in the
  // unlock order must then have a complete record, so each test that launches also checks that the
  // game stays playable.
  void LaunchUntilReady() {
    Restart();
    OpenEmptyScreen();
    WaitUntil([&] { return Shared<PlistDataBinary>().isDataSet; });
    for (const int restaurant : GameData::restaurantUnlockOrder) {
      EXPECT_TRUE(Shared<PlistDataBinary>().RecordOf(restaurant).IsCompleteFor(restaurant));
    }
  }

  // Index 0 holds the target of level 1, the entry "DataL1".
  bool PlaysServedList() { return Shared<PlistDataBinary>().RecordOf(6).plistTargets[0] == kServedTarget; }

  // The values expected when the download failed and no cache exists. They differ from those of a
  // good launch: the rate counter is 5 instead of the served 3, and the story flag "YES" instead
  // of "NO".
  void ExpectFailureValues() {
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("CanShowPopupAds", -1), 0);
    EXPECT_EQ(Prefs().GetInt("RateCounter"), 5);
    EXPECT_EQ(Prefs().GetString("IsStoryEnabled"), "YES");
    EXPECT_EQ(Prefs().GetString("PlistVersionR6"), "V0.0");
    EXPECT_FALSE(PlaysServedList());
  }

  LoopbackServer server;
  Entries directory;
};

TEST_F(StartUp, DownloadsOnceAndThenPlaysTheCacheUntilTheVersionChanges) {
  LaunchUntilReady();
  EXPECT_TRUE(Game().View().neverSleep);
  EXPECT_TRUE(PlaysServedList());
  EXPECT_EQ(Prefs().GetString("PlistVersionR6"), "V1");
  EXPECT_EQ(Prefs().GetInt("RateCounter"), 3);
  EXPECT_EQ(Prefs().GetInt("CanShowPopupAds"), 1);
  EXPECT_EQ(Prefs().GetString("IsStoryEnabled"), "NO");
  EXPECT_TRUE(Shared<PlistDataBinary>().RecordOf(3).plistTargets.empty());

  LaunchUntilReady();
  EXPECT_TRUE(PlaysServedList());
  // Still one request after two launches, so the second launch played from the cache.
  EXPECT_EQ(server.RequestsFor("/r6"), 1);
  EXPECT_EQ(server.RequestsFor("/r1"), 1);

  // Version and content change together: the new version triggers the download, and "T=5" shows
  // that the new list is in use.
  ServeInfo({{"6-Hambur", "V2"}});
  server.Serve("/r6", ListText(RestaurantEntries({{"DataL1", "T=5"}})));
  LaunchUntilReady();
  // Reads the file back through a new handler, which shows that the new list reached the disk and
  // not just memory.
  EXPECT_EQ(PlistBinaryHandler(DataFolder()).LoadPlistBinary("6GDF"), Shared<PlistDataBinary>().RecordOf(6));
  EXPECT_EQ(Shared<PlistDataBinary>().RecordOf(6).plistTargets[0], "T=5");
}

TEST_F(StartUp, OfflinePlaysTheBuiltInListsOrTheCache) {
  // Nothing is expected to listen on port 1, so the connection fails. The working address is kept
  // for the launch further down.
  const std::string online = std::exchange(config.directoryListUrl, "http://127.0.0.1:1/directory");
  LaunchUntilReady();
  ExpectFailureValues();

  config.directoryListUrl = online;
  LaunchUntilReady();
  // The launch before this one filled the cache, so without any address the served list must still
  // be played.
  config.directoryListUrl.clear();
  LaunchUntilReady();
  EXPECT_TRUE(PlaysServedList());
}

TEST_F(StartUp, GivesUpOnAServerThatNeverAnswers) {
  server.Misbehave("/directory", LoopbackServer::Trouble::Hangs);
  LaunchUntilReady();
  ExpectFailureValues();
}

TEST_F(StartUp, ABadInfoOrDirectoryListCountsAsAFailedDownload) {
  const std::string good = ListText({{"rateCounter", "3"}});
  // In turn: a good body with an error status, a network's sign-in page sent as a success, a list
  // cut off inside a value, and a number that is none.
  const std::pair<std::string, int> replies[] = {{good, 500},
                                                 {"<html>Sign in to use this network</html>", 200},
                                                 {good.substr(0, good.find("</string>")), 200},
                                                 {ListText({{"rateCounter", "often"}}), 200}};
  for (const char* path : {"/info", "/directory"}) {
    for (const auto& [body, status] : replies) {
      SCOPED_TRACE(path + body);
      server.Serve(path, body, status);
      LaunchUntilReady();
      ExpectFailureValues();
    }
  }
}

TEST_F(StartUp, ABadRestaurantListLeavesTheCacheInCharge) {
  // Stores version V1 in the cache. The V2 announced next makes each later launch ask for the list
  // again, and as a refused list leaves V1 stored, every reply in the loop gets its own attempt.
  LaunchUntilReady();
  ServeInfo({{"6-Hambur", "V2"}});

  Entries incomplete = RestaurantEntries();
  incomplete.erase("Data2L17");
  const std::string good = ListText(RestaurantEntries());
  // The first four fail as a whole: error status, bytes that are no list, half a list, one level
  // missing. The rest are well-formed but for one entry: a value that is neither string nor
  // integer, a target that is no number or too large, and prices with too few or too many parts, a
  // word or a minus sign.
  const std::pair<std::string, int> replies[] = {{good, 500},
                                                 {"\x89PNG <key", 200},
                                                 {good.substr(0, good.size() / 2), 200},
                                                 {ListText(incomplete), 200},
                                                 {"<key>flag</key><true/>" + good, 200},
                                                 {ListText(RestaurantEntries({{"DataL3", "T=many"}})), 200},
                                                 {ListText(RestaurantEntries({{"Data2L20", "T=100001"}})), 200},
                                                 {ListText(RestaurantEntries({{"kUpg_1", "850"}})), 200},
                                                 {ListText(RestaurantEntries({{"kUpg_6", "11,22,33"}})), 200},
                                                 {ListText(RestaurantEntries({{"ppUpg_2", "3,four"}})), 200},
                                                 {ListText(RestaurantEntries({{"ppUpg_4", "-3,4"}})), 200}};
  for (const auto& [body, status] : replies) {
    SCOPED_TRACE(body.substr(0, 200));
    server.Serve("/r6", body, status);
    LaunchUntilReady();
    EXPECT_TRUE(PlaysServedList());
    // The stored version must not run ahead of the list in use. If it said V2 here, the game would
    // take the old list for the new one and not ask again.
    EXPECT_EQ(Prefs().GetString("PlistVersionR6"), "V1");
    EXPECT_EQ(Shared<PlistDataBinary>().RecordOf(6).version, "V1");
  }
}

/// Goals that no level can play: a clock ended at its first frame or of a billion seconds, a key that no win earns.
TEST_F(StartUp, GoalsBeyondWhatALevelCanPlayLeaveTheCacheInChargeAndTheLogNamesThem) {
  LaunchUntilReady();
  ServeInfo({{"6-Hambur", "V2"}});
  // Each pair holds the served target and the part of it that the log must name. The extremes of a
  // 32-bit int stand beside values such as -1, 601, 0 and 4. The other part of each target stays
  // ordinary, so the named part is the reason for the refusal.
  const std::pair<const char*, const char*> entries[] = {{"T=300+ET=-2147483648", "ET=-2147483648"},
                                                         {"T=300+ET=2147483647", "ET=2147483647"},
                                                         {"T=300+ET=-1", "ET=-1"},
                                                         {"T=300+ET=601", "ET=601"},
                                                         {"T=300+K=2147483647", "K=2147483647"},
                                                         {"T=300+K=-2147483648", "K=-2147483648"},
                                                         {"T=300+K=0", "K=0"},
                                                         {"T=300+K=4", "K=4"},
                                                         {"T=100001+ET=5", "T=100001"}};
  for (const auto& [entry, part] : entries) {
    SCOPED_TRACE(entry);
    server.Serve("/r6", ListText(RestaurantEntries({{"DataL3", entry}})));
    const std::string log = DebugLogOf([&] { LaunchUntilReady(); });
    // The log alone is not enough: the cached list must stay in use with its version unchanged.
    EXPECT_TRUE(PlaysServedList());
    EXPECT_EQ(Prefs().GetString("PlistVersionR6"), "V1");
    EXPECT_THAT(log, testing::HasSubstr(std::string(part) + " is "));
  }
}

TEST_F(StartUp, ADamagedCacheFallsBackAndIsFetchedAgain) {
  LaunchUntilReady();
  const std::filesystem::path file = DataFolder() / "6GDF.pld";
  const std::string good = ReadFile(file).value();
  std::string spoiledTarget = good, spoiledPrice = good;
  // Both edits keep the file's length, so only a check of the content can notice them: "T=777"
  // turns into "T=x77" and "3,4" into "-,4".
  spoiledTarget[spoiledTarget.find("777")] = 'x';
  spoiledPrice[spoiledPrice.find("3,4")] = '-';

  for (const std::string& bytes :
       {std::string(), good.substr(0, good.size() / 2), std::string("\x01"), spoiledTarget, spoiledPrice}) {
    ReplaceFile(file, bytes);
    LaunchUntilReady();
    // The first launch after the damage plays the built-in list, and the second has fetched the
    // served one again. That also restores a good file for the next round.
    EXPECT_FALSE(PlaysServedList());
    LaunchUntilReady();
    EXPECT_TRUE(PlaysServedList());
  }
}

TEST_F(StartUp, AnythingInPlaceOfACacheFileIsSetAsideUnderAFreeNameAndTheListKept) {
  const TempFolder outside;
  for (const Planted planted : {Planted::Folder, Planted::FullFolder}) {
    SCOPED_TRACE(NameOf(planted));
    const std::filesystem::path file = DataFolder() / "6GDF.pld";
    std::filesystem::remove_all(file);
    // The ".damaged" folder of the first round is left in place on purpose, so the second round
    // has to move on to ".damaged-2", which must be free.
    std::filesystem::remove_all(file.string() + ".damaged-2");
    // Without a stored version the list counts as not yet fetched, so the launch downloads it and
    // has to write to the occupied path.
    Prefs().Delete("PlistVersionR6");
    Plant(planted, file, outside.Path());
    // The server counts over the whole test, so each round compares with its own starting number.
    const int before = server.RequestsFor("/r6");

    LaunchUntilReady();
    EXPECT_TRUE(PlaysServedList());
    EXPECT_EQ(Prefs().GetString("PlistVersionR6"), "V1");
    // symlink_status does not follow links, so a link to a regular file would not pass for the
    // cache file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    const std::string damaged = file.string() + (planted == Planted::Folder ? ".damaged" : ".damaged-2");
    EXPECT_TRUE(StandsAsPlanted(planted, damaged, outside.Path()));

    LaunchUntilReady();
    EXPECT_TRUE(PlaysServedList());
    EXPECT_EQ(server.RequestsFor("/r6"), before + 1) << "kept, and not fetched again";
  }
}

TEST(CacheFiles, AFailedWriteIsLoggedOnceWithItsCause) {
  const TempFolder folder;
  // Counts how often the file name occurs in the log, starting each search one character after the
  // last hit. None means a silent failure, two a repeated report.
  const auto expectOneLine = [](const std::string& log, const std::string& file) {
    std::size_t lines = 0;
    for (std::size_t at = log.find(file); at != std::string::npos; at = log.find(file, at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_THAT(log, testing::HasSubstr("the disk is full"));
  };
  // Records larger than the full disk below lets a file grow, unlike the log.
  const std::string link(8192, 'x');
  const PlistRawBinaryVar list{.plistTargets = {link}};
  const AdInfo ads{.allowCustomAds = true, .allAdsDic = {{.adSsLink = link}}};
  const FullDisk full(4096);
  expectOneLine(DebugLogOf([&] { EXPECT_FALSE(PlistBinaryHandler(folder.Path()).SavePlistBinary(list, "6GDF")); }),
                "6GDF.pld");
  expectOneLine(DebugLogOf([&] { CustomAdDataHandler(folder.Path()).SaveCustomAdsData(ads); }), "CustomAdData.cad");
}

TEST_F(StartUp, AMissingNumberUsesTheFallbackAddress) {
  // With "-1" as the sole entry, every number resolves to the info list. The settings are
  // therefore read, giving 3, but the same text is no complete restaurant list and is refused.
  server.Serve("/directory", ListText({{"-1", directory["55"]}}));
  LaunchUntilReady();
  EXPECT_EQ(Prefs().GetInt("RateCounter"), 3);
  EXPECT_FALSE(PlaysServedList());
}

TEST_F(StartUp, LooksTheCountryUpUntilOneIsStored) {
  config.directoryListUrl.clear();
  config.countryLookupUrl = server.Serve("/country", "[not json");
  LaunchUntilReady();
  // Waits for the bad reply to arrive and then runs one more frame, so that it has been handled
  // before the key is checked. Otherwise the key could be missing merely because nothing had
  // happened yet.
  WaitUntil([&] { return !Shared<Platform>().http->IsBusy(); });
  Frame();
  EXPECT_FALSE(Prefs().Has("MyCountryCodeis"));

  server.Serve("/country", R"({"status": "success", "countryCode": "IN"})");
  LaunchUntilReady();
  WaitUntil([&] { return Prefs().GetString("MyCountryCodeis") == "IN"; });
  LaunchUntilReady();
  EXPECT_TRUE(Instance<PlistORVControler>()->blockAds);
  // One request for the unreadable reply and one for the good one. The third launch found a stored
  // country and did not ask.
  EXPECT_EQ(server.RequestsFor("/country"), 2);
}

TEST(PropertyLists, ReadsStringsAndIntegersAndRefusesWhatDoesNotPair) {
  const PropertyList expected{{"a", "x y"}, {"empty", ""}, {"n", "7"}};
  // Whitespace around keys and values is trimmed while the space inside "x y" stays, an empty
  // string is kept as a value, and an integer is read as text.
  EXPECT_EQ(ManipulateXMLString("<dict><key> a </key> <string>\n x y </string><key>empty</key><string></string>"
                                "<key>n</key><integer>7</integer></dict></plist>"),
            expected);
  // A repeated key is refused rather than letting one of its values win, and so is a value that
  // comes before its key.
  EXPECT_FALSE(ManipulateXMLString("<dict><key>a</key><string>1</string><key>a</key><string>2</string></dict>"));
  EXPECT_FALSE(ManipulateXMLString("<dict><string>1</string><key>a</key></dict>"));
}

} // namespace
} // namespace zestova
