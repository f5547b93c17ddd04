/*
 * Feeds altered copies of sound input to the game's readers of lists, caches, receipts, settings,
 * pictures, dates, texts and saves. Each test gives ForEachMutation a sound sample and a count,
 * and its callback takes the altered bytes to the reader, by way of a file where the reader wants
 * one. Many callbacks assert nothing: a refusal and a usable value are both good there, and what
 * fails is a crash or an exception that escapes. Others add a property that must hold whatever the
 * bytes are, such as a size limit or a round trip.
 */
#include "data/campaign/progression.h"
#include "data/generator/data_auto_generation.h"
#include "data/lists/plist_binary_handler.h"
#include "data/lists/plist_data_binary.h"
#include "data/remote/info_list.h"
#include "engine/core/files.h"
#include "engine/draw/font.h"
#include "engine/draw/text_layout.h"
#include "engine/save/save_file.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/store/ledger.h"
#include "services/clock/dates.h"
#include "services/promotion/custom_ad_data_handler.h"
#include "services/promotion/plist_reader.h"
#include "services/purchases/iap_handler.h"
#include "sidegame/state/star_record.h"
#include "support/cbor_bytes.h"
#include "support/journey.h"
#include "support/mutations.h"

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace zestova {
namespace {

constexpr int kRestaurant = GameData::FirstRestaurantIndex;

/// Whatever a reader is given, it refuses it or gives something that the game can use.
struct OutsideBytes : Journey {
  const TempFolder files;

  std::filesystem::path Put(const std::string& name, const std::string& bytes) {
    std::ofstream(files / name, std::ios::binary) << bytes;
    return files / name;
  }
  static std::string RestaurantList() { return ReadAsset("PlistBackupFiles/restaurant-6.plist"); }
};

TEST_F(OutsideBytes, RestaurantList) {
  // An altered text may still parse, and then its odd values go on into the restaurant's data, so
  // both stages are tried.
  ForEachMutation(RestaurantList(), 300, [&](const std::string& text) {
    const std::optional<PropertyList> list = ManipulateXMLString(text);
    if (list) SetDataFromDictionary(*list, kRestaurant);
  });
}

TEST_F(OutsideBytes, InfoList) {
  const std::string sound = "<dict><key>rateCounter</key><integer>3</integer><key>BlockedCountries</key>"
                            "<string>AA+BB</string><key>6-Hambur</key><string>V1</string></dict>";
  ForEachMutation(sound, 1000, [&](const std::string& text) {
    const std::optional<PropertyList> list = ManipulateXMLString(text);
    if (const auto info = list ? InfoList::Read(*list, {}) : std::nullopt) info->SetPrefValues(Prefs());
  });
}

TEST_F(OutsideBytes, TargetEntry) {
  Level(kRestaurant, 14);
  // An entry that is refused ends there; one that is accepted must also carry the generator
  // through making a level from it.
  ForEachMutation("T=420+T=likes+ET=10+M=m+K=2", 500, [&](const std::string& entry) {
    if (Shared<GameData>().ReadTargetEntry(entry)) Shared<DataAutoGeneration>().GetDataBtnPressed();
  });
}

TEST_F(OutsideBytes, CachedRestaurantList) {
  const PlistBinaryHandler cache(files.Path());
  // The handler writes the sample itself, so the mutations start from bytes that it would read
  // back.
  cache.SavePlistBinary(SetDataFromDictionary(ManipulateXMLString(RestaurantList()).value(), kRestaurant).value(), "a");
  ForEachMutation(ReadFile(files / "a.pld").value(), 500, [&](const std::string& bytes) {
    Put("a.pld", bytes);
    // Either answer will do: the call is there to walk through whatever was loaded.
    if (const auto record = cache.LoadPlistBinary("a")) record->IsCompleteFor(kRestaurant);
  });
  // In CBOR each of these bytes opens an item that waits for more: an array of one, a text of
  // unknown length, a tag. A million in a row would nest a million deep, and a reader that calls
  // itself for each would run out of stack.
  for (const char opener : {'\x81', '\x7f', '\xc6'}) {
    Put("a.pld", std::string(1'000'000, opener));
    EXPECT_FALSE(cache.LoadPlistBinary("a"));
  }
  // Counts that the bytes left cannot hold, and as many items as the largest cache holds bytes.
  for (const std::string& bytes : {cbor::Head(cbor::kArray, 1ull << 32) + std::string(5, '\0'),
                                   cbor::Head(cbor::kText, 1ull << 40), cbor::ItemHeavyRestaurantList(64 << 10)}) {
    // The first of these promises 4,294,967,296 items and has five bytes after its head, so a
    // reader that reserves room by the count alone would ask for far too much before it finds the
    // end.
    Put("a.pld", bytes);
    EXPECT_FALSE(cache.LoadPlistBinary("a"));
  }
}

TEST_F(OutsideBytes, PromotionListAndItsCache) {
  const std::string sound = "<?xml version=\"1.0\"?><plist><dict><key>AllowCustomAd</key><true/><key>a</key><dict>"
                            "<key>AdVersion</key><real>1.5</real><key>AdAppLink</key><string>b&amp;c</string>"
                            "<key>More</key><array><integer>7</integer></array></dict></dict></plist>";
  ForEachMutation(sound, 1000, [&](const std::string& text) {
    try {
      // Reading the ads is inside the try as well, since a text that parses can still hold entries
      // of the wrong kind. An exception of another type is not caught and fails the test.
      ReadAdList(PlistReader::Parse(text), {}, false);
    } catch (const std::runtime_error&) {
      // That is how it refuses.
    }
  });

  const CustomAdDataHandler cache(files.Path());
  cache.SaveCustomAdsData(ReadAdList(PlistReader::Parse(sound), {}, false));
  ForEachMutation(ReadFile(files / "CustomAdData.cad").value(), 300, [&](const std::string& bytes) {
    Put("CustomAdData.cad", bytes);
    cache.LoadCustomAdsData();
  });
  // A list too large to be read back is not written over the last one.
  cache.SaveCustomAdsData(ReadAdList(PlistReader::Parse(sound), {}, false));
  // The last mutation left altered bytes in the file. The sound list was saved again just above,
  // so that what is compared here is a good cache.
  const std::optional<std::string> kept = ReadFile(files / "CustomAdData.cad");
  // Each of the kMostAds entries carries a link of 2,000 characters, so it is the bytes they add
  // up to that make the list too large.
  cache.SaveCustomAdsData({true, std::vector<CustomAdInfo>(AdInfo::kMostAds, {.adSsLink = std::string(2000, 'a')})});
  EXPECT_EQ(ReadFile(files / "CustomAdData.cad"), kept);

  for (const std::string& bytes :
       {cbor::Head(cbor::kMap, 1ull << 32) + std::string(5, '\0'), cbor::ItemHeavyAdList(64 << 10)}) {
    Put("CustomAdData.cad", bytes);
    EXPECT_FALSE(cache.LoadCustomAdsData());
  }
}

TEST_F(OutsideBytes, LedgerAndReceipts) {
  OpenEmptyScreen();
  AnalyticsFile analytics(Game(), files / "analytics.jsonl");
  const std::string sound = R"([{"transactionId": "test-1", "productId": "a.60gems", "completed": false}])";
  ForEachMutation(sound, 200, [&](const std::string& bytes) {
    Ledger ledger(Put("purchases.json", bytes));
    // Completing a purchase takes the ledger past reading, with an id that came from the altered
    // file.
    if (!ledger.Entries().empty()) ledger.Complete(ledger.Entries().front().transactionId, false);
    analytics.ReportRevenue({.receipt = StoreReceipt{bytes, bytes}});
  });
  // The payload is JSON held as text inside JSON, and its "Json" is once more a text, so a
  // mutation can break an outer layer or leave it whole and spoil an inner one.
  const std::string receipt =
      R"({"Store": "s", "TransactionID": "t", "Payload": "{\"Json\": \"{}\", \"Signature\": \"g\"}"})";
  ForEachMutation(receipt, 200, [&](const std::string& bytes) {
    if (const std::optional<StoreReceipt> read = IapHandler::ReadReceipt(bytes))
      analytics.ReportRevenue({.receipt = read});
  });
}

TEST_F(OutsideBytes, Settings) {
  ForEachMutation("{\n\"adSdkKey\": \"k\\u00e9y\",\n\"other\": [1.5, {}]\n}", 500, [&](const std::string& bytes) {
    try {
      ReadConfig(Put("config.json", bytes));
    } catch (const std::runtime_error& refusal) {
      // Where it goes wrong, or how it holds too much.
      const std::string_view what = refusal.what();
      // A refusal must name the file, and then either the line or the limit that was passed, as a
      // player who edits the settings by hand has only this message to go by.
      EXPECT_TRUE(what.find("config.json, line ") != what.npos ||
                  what.find("config.json: it holds more") != what.npos ||
                  what.find("config.json: it nests") != what.npos)
          << what;
    }
  });
}

TEST_F(OutsideBytes, Pictures) {
  Pixels picture(24, 16);
  // The product wraps at 256, so byte 37 is 259 - 256 = 3. The picture is varied rather than flat,
  // which gives both encoders something to store.
  for (std::size_t at = 0; at < picture.rgba.size(); ++at) picture.rgba[at] = std::uint8_t(at * 7);
  for (const std::string& sound : {EncodePng(picture), EncodeJpeg(picture)}) {
    ForEachMutation(sound, 300, [](const std::string& bytes) {
      // The sound picture is 24 by 16, well within the limit of 256, but an altered header can
      // claim any size.
      const std::optional<Pixels> decoded = DecodePicture(bytes, 256);
      EXPECT_TRUE(!decoded || std::max(decoded->width, decoded->height) <= 256);
    });
  }
}

TEST_F(OutsideBytes, StarRecord) {
  using namespace sidegame;
  ForEachMutation(FormatStarRecord(ParseStarRecord("3!2!1%1")), 500, [](const std::string& text) {
    const sidegame::StarRecord record = ParseStarRecord(text);
    // The altered text itself is not compared, as several texts may give one record. What must be
    // stable is the record, once written out and read again.
    EXPECT_EQ(ParseStarRecord(FormatStarRecord(record)), record);
  });
}

TEST_F(OutsideBytes, DatesAndTexts) {
  ForEachMutation("2027-01-31T09:00:00Z", 500, [](const std::string& text) { ParseIso(text); });
  ForEachMutation("Sun, 31 Jan 2027 09:00:00 GMT", 500, [](const std::string& text) { ParseHttpDate(text); });
  // The sample has a character of three bytes, which a mutation can cut in two, and tags that can
  // lose their end. Cutting the text to 2,000 bytes bounds the work of each layout.
  ForEachMutation("<color=#12345678>\xe2\x82\xac 2.50</color> for 60\ngems", 100, [&](const std::string& text) {
    TextLayout().Arrange(Game().Font(), text.substr(0, 2000), 30, {120, 60}, Align::Centre, false);
  });
}

TEST_F(OutsideBytes, SaveFile) {
  // Fills the save with level entries before the game runs, so that the mutations have more to hit
  // than an empty save.
  LockAllLevelsForRestaurants(Prefs());
  Launch();
  Quit();
  ForEachMutation(ReadFile(DataFolder() / "save.db").value(), 40, [](const std::string& bytes) {
    const TempFolder folder;
    std::ofstream(folder / "save.db", std::ios::binary) << bytes;
    SaveFile file(folder.Path());
    SaveStore prefs(&file);
    // Whatever the start made of the bytes, a new value must go in and be committed, or the player
    // could never save again.
    prefs.SetInt("mark", 1);
    EXPECT_TRUE(prefs.Commit());
  });
}

/// The new file of a commit that a killed game left, damaged anywhere: the start keeps the save or takes the new
/// file, never the copy, and can write.
TEST_F(OutsideBytes, SaveNewFile) {
  const TempFolder killed;
  std::string save, later;
  {
    SaveFile file(killed.Path());
    EXPECT_TRUE(file.Commit({{"coinsCount", SavedValue(172)}}));
    EXPECT_TRUE(file.Commit({{"coinsCount", SavedValue(388)}}));
    // This is the save with 388 coins and no gems; the commit after it adds 5 gems, and its bytes
    // play the new file that was not yet renamed.
    save = ReadFile(killed / "save.db").value();
    EXPECT_TRUE(file.Commit({{"gemsCount", SavedValue(5)}}));
    later = ReadFile(killed / "save.db").value();
  }
  ForEachMutation(later, 40, [&](const std::string& fresh) {
    const TempFolder folder;
    std::ofstream(folder / "save.db", std::ios::binary) << save;
    std::ofstream(folder / "save.db.new", std::ios::binary) << fresh;
    SaveFile file(folder.Path());
    SaveStore prefs(&file);
    // Both files hold 388 coins, so 172 would mean an older state came back. The gems tell which
    // file was taken, 0 for the save and 5 for the new file, and another number would be damage
    // let through.
    EXPECT_EQ(prefs.GetInt("coinsCount"), 388);
    EXPECT_TRUE(prefs.GetInt("gemsCount") == 0 || prefs.GetInt("gemsCount") == 5);
    // The save itself was whole, so a spoilt file beside it must not be told to the player as
    // damage.
    EXPECT_EQ(file.FoundCondition(), SaveFile::Condition::Sound);
    EXPECT_TRUE(file.Commit({{"mark", SavedValue(1)}}));
  });
}

} // namespace
} // namespace zestova
