/*
 * Puts damaged, oversized, missing or forbidden files into a temporary folder, lets the game's
 * readers and writers meet them, and compares the logged line or the exception's text with the
 * expected words. Both tests walk a table and give each row a folder of its own. In the first, one
 * function plants the file and reads it. In the second, a row is split in three: planting and
 * checking run with the test's own rights, and only the step between them runs as the player,
 * because the fault exists for the player alone.
 */
#include "data/lists/plist_binary_handler.h"
#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "platform/config.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/store/ledger.h"
#include "services/promotion/custom_ad_data_handler.h"
#include "support/as_player.h"
#include "support/debug_log.h"
#include "support/journey.h"

#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <iostream>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The refusal of the settings file, or nothing.
std::string RefusalOf(const fs::path& settings) {
  try {
    // What the reader returns is dropped: only a refusal matters here, so an accepted file gives
    // the empty string.
    ReadConfig(settings);
  } catch (const std::runtime_error& refusal) {
    // The text is copied into the returned string here, before the exception that owns it is gone.
    return refusal.what();
  }
  return "";
}

/// A settings file of that many entries, each a key and a text: twice as many items and the object.
std::string Settings(int entries) {
  std::string text = "{";
  // The number in each key keeps the keys distinct, and the comma is left out before the first:
  // two entries give {"k0": "","k1": ""}.
  for (int entry = 0; entry < entries; ++entry) text += fmt::format("{}\"k{}\": \"\"", entry ? "," : "", entry);
  return text + "}";
}

/// A cache as the game writes it, with its last bytes cut off.
std::string CutShort(const fs::path& folder, const std::function<void(const fs::path&)>& write, const fs::path& file) {
  // The game's own writer makes the file, so the three missing bytes are its only damage. The file
  // must hold at least three bytes for the subtraction to stay in range. The cut text is only
  // returned; the caller puts it back in the file's place.
  write(folder);
  const std::string whole = ReadFile(folder / file).value();
  return whole.substr(0, whole.size() - 3);
}

/// The line in the log, or the refusal, names what is truly wrong with the file.
TEST(TrueWords, EachReaderSaysWhatIsWrongWithItsFile) {
  // The first row holds this by reference, so it has to outlive the loop over the table.
  const PlistRawBinaryVar list{.plistTargets = {"1,2,3", "4,5,6"}, .kitchenUpgradePrices = {"10,20"}};
  const struct {
    const char* what;
    std::function<std::string(const fs::path& folder)> say;
    const char* says;
    // A wrong explanation that must not appear, such as blaming permissions for a file that is
    // simply missing.
    const char* neverSays;
  } cases[] = {
      {"a restaurant's cache cut short",
       [&](const fs::path& folder) {
         const std::string cut = CutShort(
             folder, [&](const fs::path& at) { PlistBinaryHandler(at).SavePlistBinary(list, "1GDF"); }, "1GDF.pld");
         ReplaceFile(folder / "1GDF.pld", cut);
         // The expectation sits inside the captured call, so a row checks both that the load fails
         // and what is logged about it.
         return DebugLogOf([&] { EXPECT_FALSE(PlistBinaryHandler(folder).LoadPlistBinary("1GDF")); });
       },
       "1GDF.pld is damaged: it is cut short", "download"},
      {"the cross-promotion's cache cut short",
       [](const fs::path& folder) {
         AdInfo ads{.allowCustomAds = true, .allAdsDic = {CustomAdInfo{.adStoreLink = "a", .adSsLink = "b"}}};
         const std::string cut = CutShort(
             folder, [&](const fs::path& at) { CustomAdDataHandler(at).SaveCustomAdsData(ads); }, "CustomAdData.cad");
         ReplaceFile(folder / "CustomAdData.cad", cut);
         return DebugLogOf([&] { EXPECT_FALSE(CustomAdDataHandler(folder).LoadCustomAdsData()); });
       },
       "CustomAdData.cad is damaged: it is cut short", "download"},
      {"an empty cache",
       [](const fs::path& folder) {
         ReplaceFile(folder / "2GDF.pld", "");
         return DebugLogOf([&] { EXPECT_FALSE(PlistBinaryHandler(folder).LoadPlistBinary("2GDF")); });
       },
       "2GDF.pld is damaged: it is empty", "download"},
      {"a settings file of 5,001 entries",
       [](const fs::path& folder) {
         // 5,001 keys, 5,001 texts and the object make 10,003 items, just over the bound of
         // 10,000.
         ReplaceFile(folder / "config.json", Settings(5'001));
         return RefusalOf(folder / "config.json");
       },
       "config.json: it holds more than 10000 keys, values, lists and objects in all.", "10000 values"},
      {"a settings file of 4,999 entries, within bounds",
       [](const fs::path& folder) {
         // 4,999 keys, 4,999 texts and the object make 9,999 items, just under the bound. The
         // made-up keys are then no reason to refuse the file: they are only named in the log.
         ReplaceFile(folder / "config.json", Settings(4'999));
         return DebugLogOf([&] { EXPECT_EQ(RefusalOf(folder / "config.json"), ""); });
       },
       "names an unknown setting", "holds more"},
      {"a settings file that is not there", [](const fs::path& folder) { return RefusalOf(folder / "config.json"); },
       "config.json is missing. Check its name", "permissions"},
      {"a ledger nested too deep",
       [](const fs::path& folder) {
         // Three lists, one inside the other, are one level more than the ledger takes. It must
         // still open, with no entries.
         ReplaceFile(folder / "purchases.json", "[[[]]]");
         return DebugLogOf([&] { EXPECT_TRUE(Ledger(folder / "purchases.json").Entries().empty()); });
       },
       "The store's ledger is damaged: it nests lists and objects more than 2 deep", "too many"},
  };
  for (const auto& [what, say, says, neverSays] : cases) {
    SCOPED_TRACE(what);
    const TempFolder folder;
    EXPECT_THAT(say(folder.Path()), AllOf(HasSubstr(says), Not(HasSubstr(neverSays))));
  }
}

/// Files in the data folder that the player may not read or may not write, where the player may write the folder:
/// the game does what moving the file aside by hand would, and loses nothing that it could read.
struct NotThePlayers : Journey {
  NotThePlayers() { windowSize = {320, 180}; }

  /// Makes the file the other user's (when there is one) and gives it the mode.
  static void Spoil(const fs::path& file, fs::perms mode, bool othersFile) {
    // Another owner together with an owner-only mode shuts the player out entirely. A file that
    // stays with its owner and gets a read-only mode can still be read, which is the case where
    // its content can be carried over.
    if (othersFile) as_player::GiveAway(file);
    fs::permissions(file, mode);
  }
};

TEST_F(NotThePlayers, FilesAreCarriedOverOrSetAsideAndTheWordsNameWhatTheSystemSaid) {
  OpenEmptyScreen();
  constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
  constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // The line ends in a newline, so an event appended after it starts a line of its own.
  const std::string aLine = "{\"event\":\"level_end\"}\n";
  const auto reportAnEvent = [this](const fs::path& folder) {
    // The AnalyticsFile is a temporary that is destroyed before the capture ends, so the log also
    // holds anything said while it closes.
    return DebugLogOf([&] { AnalyticsFile(Game(), folder / "analytics.jsonl").ReportEvent("level_start", {}); });
  };
  const struct {
    const char* what;
    // Set for rows that need a second user on the machine; the loop passes over them where there
    // is none.
    bool othersFile;
    std::function<void(const fs::path& folder)> plant;
    /// Runs as the player, and gives what the game said.
    std::function<std::string(const fs::path& folder)> act;
    const char* says;
    // Runs after the act and outside the player's rights, so it can look into files that the
    // player cannot open.
    std::function<void(const fs::path& folder)> check;
  } cases[] = {
      {"a settings file that the player may not read", true,
       [&](const fs::path& folder) {
         // An empty object is well-formed, which leaves the permission as the only thing to
         // complain about.
         ReplaceFile(folder / "config.json", "{}");
         Spoil(folder / "config.json", kOwnerOnly, true);
       },
       [](const fs::path& folder) { return RefusalOf(folder / "config.json"); },
       "config.json cannot be read (Permission denied). Let the game read it.", [](const fs::path&) {}},
      {"a save that the player may not read", true,
       [](const fs::path& folder) {
         {
           // The inner block closes the save before its file changes hands. A failed ASSERT here
           // leaves only this function, and the loop goes on to the act.
           SaveFile file(folder);
           ASSERT_TRUE(file.Commit({{"coinsCount", SavedValue(300)}}));
         }
         Spoil(folder / "save.db", kOwnerOnly, true);
       },
       [](const fs::path& folder) {
         try {
           SaveFile file(folder);
         } catch (const std::runtime_error& refusal) {
           // Both returns are a std::string because the lambda's return type is deduced and has to
           // be the same for each.
           return std::string(refusal.what());
         }
         // Holds none of the expected words, so a start that goes through fails the match.
         return std::string("started");
       },
       "save.db (Permission denied). Let the game read it, and start the game again.",
       [](const fs::path& folder) {
         // The temporary unique_ptr lives to the end of the whole expression, so the raw pointer
         // is still valid when GetInt runs. The 300 coins show that the refused start left the
         // save as it was.
         EXPECT_EQ(SaveStore(std::make_unique<SaveFile>(folder).get()).GetInt("coinsCount"), 300);
         EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db")) << "an error of the disk is not damage";
       }},
      {"a restaurant's cache that the player may not read", true,
       [](const fs::path& folder) {
         PlistBinaryHandler(folder).SavePlistBinary({}, "1GDF");
         Spoil(folder / "1GDF.pld", kOwnerOnly, true);
       },
       [](const fs::path& folder) {
         return DebugLogOf([&] {
           EXPECT_FALSE(PlistBinaryHandler(folder).LoadPlistBinary("1GDF"));
           // The save must succeed although the file in its place is closed to the player.
           EXPECT_TRUE(PlistBinaryHandler(folder).SavePlistBinary({}, "1GDF")) << "the next download takes its place";
         });
       },
       "1GDF.pld is passed over: it cannot be read (Permission denied)", [](const fs::path&) {}},
      {"a ledger that the player may not read", true,
       [](const fs::path& folder) {
         ASSERT_TRUE(Ledger(folder / "purchases.json").Record("a.60gems"));
         Spoil(folder / "purchases.json", kOwnerOnly, true);
       },
       [](const fs::path& folder) {
         return DebugLogOf([&] { EXPECT_TRUE(Ledger(folder / "purchases.json").Record("a.1000coins")); });
       },
       "The store's ledger is set aside: it cannot be read (Permission denied)",
       [](const fs::path& folder) {
         // The old purchase stays in the file set aside and the new one starts a fresh ledger:
         // what cannot be read cannot be merged. A missing file reads as empty text here and fails
         // the match.
         EXPECT_THAT(ReadFile(folder / "purchases.json.damaged").value_or(""), HasSubstr("a.60gems"));
         EXPECT_THAT(ReadFile(folder / "purchases.json").value_or(""), HasSubstr("a.1000coins"));
       }},
      {"analytics that the player may read but not write", false,
       [&](const fs::path& folder) {
         ReplaceFile(folder / "analytics.jsonl", aLine);
         Spoil(folder / "analytics.jsonl", kReadOnly, false);
       },
       reportAnEvent, "analytics.jsonl cannot be written (Permission denied): a file of the game's own takes its place",
       [&](const fs::path& folder) {
         const std::string lines = ReadFile(folder / "analytics.jsonl").value_or("");
         // The old line comes first and the new event follows in the same file, since this one
         // could still be read.
         EXPECT_THAT(lines, AllOf(testing::StartsWith(aLine), HasSubstr("level_start")));
       }},
      {"analytics that the player may neither read nor write", true,
       [&](const fs::path& folder) {
         ReplaceFile(folder / "analytics.jsonl", aLine);
         Spoil(folder / "analytics.jsonl", kOwnerOnly, true);
       },
       reportAnEvent,
       "analytics.jsonl cannot be written (Permission denied), and it cannot be read (Permission denied): it is set "
       "aside",
       [&](const fs::path& folder) {
         // Here nothing could be carried over, so the old line has to survive unchanged under the
         // other name. A missing file fails the comparison too.
         EXPECT_EQ(ReadFile(folder / "analytics.jsonl.damaged"), aLine);
         EXPECT_THAT(ReadFile(folder / "analytics.jsonl").value_or(""), HasSubstr("level_start"));
       }},
      {"a folder of pictures that the player may not write", true,
       [](const fs::path& folder) {
         ASSERT_TRUE(CustomAdDataHandler(folder).SaveImage(0, "the last poster"));
         // The folder itself changes hands, not just a picture in it, so adding a second picture
         // is what fails.
         as_player::GiveAway(folder / "CustomAds");
       },
       [](const fs::path& folder) {
         return DebugLogOf([&] { EXPECT_TRUE(CustomAdDataHandler(folder).SaveImage(1, "a new poster")); });
       },
       "CustomAds cannot be written (Permission denied), and is set aside",
       [](const fs::path& folder) {
         // Pictures are named by their index: number 0 went aside with the old folder, and number
         // 1 is in the new one.
         EXPECT_EQ(ReadFile(folder / "CustomAds.damaged/Ad0.jpg"), "the last poster");
         EXPECT_EQ(ReadFile(folder / "CustomAds/Ad1.jpg"), "a new poster");
       }},
  };
  for (const auto& [what, othersFile, plant, act, says, check] : cases) {
    SCOPED_TRACE(what);
    // Passes over the single row instead of skipping the test, so the row that needs only a file
    // mode still runs.
    if (othersFile && !as_player::OtherUserRefusal().empty()) {
      std::cout << "Skipped, " << as_player::OtherUserRefusal() << ": " << what << '\n';
      continue;
    }
    const TempFolder folder;
    // Comes before the planting, so that nothing a row gives away is handed back to the player.
    as_player::Give(folder.Path());
    plant(folder.Path());
    EXPECT_THAT(as_player::Run([&] { return act(folder.Path()); }), HasSubstr(says));
    check(folder.Path());
  }
}

} // namespace
} // namespace zestova
