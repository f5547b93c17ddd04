/*
 * Puts links, pipes, folders and huge sparse files where the game keeps its own files, then runs
 * the code that writes or reads them. The writers must leave the files outside the data folder as
 * they were, and the readers must end quickly, with a refusal or a fresh start. Some tests also
 * follow what was planted: it is set aside under a free name, and what already stood under such a
 * name stays. Most go through tables of cases whose callbacks do the work, while the loop below
 * each table plants the obstacle first and checks the folder afterwards.
 */
#include "data/lists/plist_binary_handler.h"
#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "platform/config.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/picture_sheet.h"
#include "platform/desktop/store/ledger.h"
#include "services/promotion/custom_ad_data_handler.h"
#include "services/sharing/take_screenshot.h"
#include "support/full_disk.h"
#include "support/journey.h"
#include "support/planted.h"

#include <atomic>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What someone with a hand in the data folder leaves there: links to the player's other files, pipes and devices in
/// place of the game's files, and sparse files far larger than any the game writes.
struct PlantedFiles : Journey {
  const TempFolder outside;

  PlantedFiles() { windowSize = {320, 180}; }

  /// Every file outside, and its bytes.
  std::map<fs::path, std::string> Outside() const {
    std::map<fs::path, std::string> contents;
    // Bytes are kept rather than times or sizes, so a rewrite of the same length still shows.
    for (const auto& entry : fs::recursive_directory_iterator(outside.Path()))
      if (entry.is_regular_file()) contents[entry.path()] = ReadFile(entry.path()).value();
    return contents;
  }

  /// The files outside that are not as they were.
  std::vector<fs::path> ChangedOutside(const std::map<fs::path, std::string>& before) const {
    std::vector<fs::path> changed;
    // Goes through the files as they stand now and reports those added or altered since the
    // snapshot, which must be taken before the writer runs.
    for (const auto& [file, bytes] : Outside())
      if (!before.contains(file) || before.at(file) != bytes) changed.push_back(file.filename());
    return changed;
  }

  // Looks at the name itself and not through it: a link to a regular file is not regular here,
  // which a plain status call would say it is.
  static bool IsRegular(const fs::path& file) { return fs::symlink_status(file).type() == fs::file_type::regular; }
};

/// A file of 200 GB that takes no room on the disk.
void PlantHugeFile(const fs::path& file) {
  // O_EXCL makes this fail if the name is already there, so the length is never set on some other
  // file.
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(descriptor, 0);
  // Setting the length writes no data, so the file system need not give it blocks. The cast comes
  // before the shift because 200 << 30 is 214,748,364,800, too large for an int.
  EXPECT_EQ(ftruncate(descriptor, off_t(200) << 30), 0);
  close(descriptor);
}

/// Runs the reader on a thread and tells whether it ended within a few seconds. A reader stuck on the pipe is then
/// given the other end, again and again, until it reads an end of file, so that it cannot hold the suite.
bool EndsAtOnce(const std::function<void()>& read, const fs::path& pipe) {
  std::atomic<bool> done = false;
  std::string failure;
  // An exception that left the thread would end the whole test program, so its text is kept and
  // reported after the join.
  std::thread reader([&] {
    try {
      read();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    // Set last, when failure has its final value.
    done = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!done && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  // Taken before the rescue below, so that a reader which had to be freed still counts as late.
  const bool atOnce = done;
  while (!done) {
    // On Linux, opening a pipe for both reading and writing does not wait for a partner, and it
    // counts as a writer, which frees a reader stuck in its open. Closing it after the pause takes
    // that writer away, so a read ends with end of file. The loop goes on because the reader may
    // open the pipe again. If the name is gone by then the open fails, and there is nothing to
    // close.
    const int otherEnd = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    std::this_thread::sleep_for(50ms);
    if (otherEnd >= 0) close(otherEnd);
    std::this_thread::sleep_for(10ms);
  }
  reader.join();
  EXPECT_EQ(failure, "") << "the reader threw";
  return atOnce;
}

TEST_F(PlantedFiles, ALinkInPlaceOfAFileIsNeverWrittenThrough) {
  OpenEmptyScreen();
  const fs::path data = DataFolder();
  // The save cases have a folder of their own, apart from the one the running game uses.
  const TempFolder saves;
  fs::create_directories(outside / "pictures");
  // It has the same name as the poster that the cases below write, so a writer that followed a
  // link in place of CustomAds would overwrite this very file.
  ReplaceFile(outside / "pictures/Ad0.jpg", "the player's holiday");

  // Each writer, the name in the data folder that it writes, and the name that it writes that through.
  const struct {
    // The link goes at planted, and written must be a regular file afterwards. The two are the
    // same for the analytics, which are written in place; most others go through a .new file that
    // is then renamed.
    fs::path written, planted;
    std::function<void()> write;
  } cases[] = {
      {data / "analytics.jsonl", data / "analytics.jsonl",
       [&] { AnalyticsFile(Game(), data / "analytics.jsonl").ReportEvent("level_start", {}); }},
      {saves / "save.db", saves / "save.db.new",
       [&] {
         SaveFile file(saves.Path());
         SaveStore(&file).SetInt("coinsCount", 1);
       }},
      {saves / "save.last-good.db", saves / "save.last-good.db.new",
       [&] {
         { const SaveFile first(saves.Path()); }
         const SaveFile second(saves.Path());
       }},
      {data / "purchases.json", data / "purchases.json.new",
       [&] { Ledger(data / "purchases.json").Record("a.60gems"); }},
      {data / "1GDF.pld", data / "1GDF.pld.new", [&] { PlistBinaryHandler(data).SavePlistBinary({}, "1GDF"); }},
      {data / "CustomAdData.cad", data / "CustomAdData.cad.new",
       [&] { CustomAdDataHandler(data).SaveCustomAdsData({}); }},
      {data / "CustomAds/Ad0.jpg", data / "CustomAds/Ad0.jpg.new",
       [&] { CustomAdDataHandler(data).SaveImage(0, "a poster"); }},
      {data / "CustomAds/Ad0.jpg", data / "CustomAds", [&] { CustomAdDataHandler(data).SaveImage(0, "a poster"); }},
      {data / "ShareImg.png", data / "ShareImg.png.new",
       [&] {
         // The shot is not shared by the time this call returns, so the case waits for the share
         // before the loop looks at the picture.
         Instance<TakeScreenshot>()->TakeAShot(0);
         WaitUntil([&] { return !script.shares.empty(); }, 2);
       }},
  };
  for (const auto& [written, planted, write] : cases) {
    SCOPED_TRACE(planted.string());
    ReplaceFile(outside / "diary.txt", "the player's own words");
    fs::create_directories(planted.parent_path());
    // A link in place of the CustomAds folder must lead to a folder, or a writer could not go
    // through it at all; the others lead to a file.
    fs::create_symlink(outside / (planted.filename() == "CustomAds" ? "pictures" : "diary.txt"), planted);
    const auto before = Outside();

    write();
    EXPECT_THAT(ChangedOutside(before), testing::IsEmpty());
    EXPECT_TRUE(IsRegular(written));
    // Two cases in a row need this name: the first leaves a real folder, and the link of the next
    // could not be made over it. Removing a link leaves what it points to.
    fs::remove_all(data / "CustomAds");
  }
}

TEST_F(PlantedFiles, APipeOrAHugeFileIsRefusedAtOnceAndNeverStopsAStart) {
  OpenEmptyScreen();
  PictureSheet sheet(Game());
  const struct {
    // Takes the folder as an argument, since each reader runs twice, as a pipe and as a huge file,
    // in a fresh folder each time.
    fs::path name, setAsideAs;
    std::function<void(const fs::path& folder)> read;
  } readers[] = {
      {"purchases.json", "purchases.json.damaged",
       [](const fs::path& folder) { EXPECT_TRUE(Ledger(folder / "purchases.json").Entries().empty()); }},
      {"analytics.jsonl", "",
       [&](const fs::path& folder) {
         AnalyticsFile(Game(), folder / "analytics.jsonl").ReportEvent("level_start", {});
         EXPECT_TRUE(IsRegular(folder / "analytics.jsonl"));
       }},
      {"1GDF.pld", "",
       [](const fs::path& folder) { EXPECT_FALSE(PlistBinaryHandler(folder).LoadPlistBinary("1GDF")); }},
      {"CustomAdData.cad", "",
       [](const fs::path& folder) { EXPECT_FALSE(CustomAdDataHandler(folder).LoadCustomAdsData()); }},
      {"CustomAds/Ad0.jpg", "", [](const fs::path& folder) { EXPECT_FALSE(CustomAdDataHandler(folder).LoadImage(0)); }},
      {"ShareImg.png", "",
       [&](const fs::path& folder) {
         sheet.Share(folder / "ShareImg.png", "Share");
         EXPECT_TRUE(Shown("ShareFailed"));
         // The notice is taken away so that the second round must raise one of its own.
         Find("ShareFailed")->Destroy();
       }},
      {"config.json", "",
       [](const fs::path& folder) {
         try {
           ReadConfig(folder / "config.json");
           ADD_FAILURE() << "it was read as settings";
         } catch (const std::runtime_error& refusal) {
           EXPECT_THAT(refusal.what(), testing::HasSubstr("config.json"));
         }
       }},
      // The copy that would take a damaged save's place: set aside once, and the next start is a sound one.
      {"save.last-good.db", "save.damaged-2.db",
       [](const fs::path& folder) {
         // A save that cannot be read sends the start to the copy, where the obstacle stands. The
         // save itself is set aside too, which is why the copy is looked for under number 2.
         ReplaceFile(folder / "save.db", "scribbled over");
         EXPECT_EQ(SaveFile(folder).FoundCondition(), SaveFile::Condition::StartedAfresh);
         SaveFile next(folder);
         EXPECT_EQ(next.FoundCondition(), SaveFile::Condition::StartedAfresh) << "the notice is owed until seen";
         // A third name would mean that the second start had found something damaged again.
         EXPECT_FALSE(fs::exists(folder / "save.damaged-3.db"));
       }},
  };
  for (const auto& [name, setAsideAs, read] : readers) {
    for (const bool pipe : {true, false}) {
      SCOPED_TRACE(name.string() + (pipe ? " as a pipe" : " of 200 GB"));
      const TempFolder folder;
      fs::create_directories((folder / name).parent_path());
      if (pipe) {
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0644), 0);
      } else {
        PlantHugeFile(folder / name);
      }
      // Also given the path of the obstacle, so that a stuck reader can be freed through it.
      EXPECT_TRUE(EndsAtOnce([&] { read(folder.Path()); }, folder / name));
      if (!setAsideAs.empty()) {
        // Looks at the entry without opening it, as opening the pipe could hang the test itself.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / setAsideAs))) << setAsideAs;
      }
    }
  }
}

TEST_F(PlantedFiles, WhatIsSetAsideGoesUnderAFreeNameAndNothingSetAsideBeforeIsLost) {
  OpenEmptyScreen();
  // Each file that is set aside when something else stands in its place, what stands there, and a reader.
  const struct {
    fs::path name;
    Planted planted;
    std::function<void(const fs::path& folder)> read;
  } cases[] = {
      {"analytics.jsonl", Planted::Pipe,
       [&](const fs::path& folder) {
         AnalyticsFile(Game(), folder / "analytics.jsonl").ReportEvent("level_start", {});
         EXPECT_TRUE(IsRegular(folder / "analytics.jsonl"));
       }},
      {"purchases.json", Planted::FullFolder,
       [](const fs::path& folder) { EXPECT_TRUE(Ledger(folder / "purchases.json").Entries().empty()); }},
      {"CustomAds", Planted::Link,
       [](const fs::path& folder) { EXPECT_TRUE(CustomAdDataHandler(folder).SaveImage(0, "a poster")); }},
      // Where a full file of analytics goes.
      {"analytics.jsonl.1", Planted::FullFolder,
       [&](const fs::path& folder) {
         // The file is filled to its limit, so the next event must first move it to
         // analytics.jsonl.1, where the planted folder stands in the way.
         ReplaceFile(folder / "analytics.jsonl", std::string(AnalyticsFile::kFullSize, '\n'));
         AnalyticsFile(Game(), folder / "analytics.jsonl").ReportEvent("level_start", {});
         // With an error code given, file_size does not throw when a folder still stands there,
         // and the comparison fails instead. The exact size shows that the event did not go into
         // the full file.
         std::error_code notAFile;
         EXPECT_EQ(fs::file_size(folder / "analytics.jsonl.1", notAFile), AnalyticsFile::kFullSize);
       }},
  };
  for (const auto& [name, planted, read] : cases) {
    // A dangling link is the taker most easily missed: a check that follows links finds nothing
    // there and would call the name free.
    for (const Planted taker : {Planted::Pipe, Planted::Socket, Planted::Link, Planted::DanglingLink, Planted::Folder,
                                Planted::FullFolder, Planted::File}) {
      SCOPED_TRACE(fmt::format("{} as {}, {} as its .damaged", NameOf(planted), name.string(), NameOf(taker)));
      const TempFolder folder;
      Plant(planted, folder / name, outside.Path());
      Plant(taker, folder / (name.string() + ".damaged"), outside.Path());
      read(folder.Path());
      // With a pipe as analytics.jsonl and a socket as analytics.jsonl.damaged, the socket must
      // still be there and the pipe must now be analytics.jsonl.damaged-2.
      EXPECT_TRUE(StandsAsPlanted(taker, folder / (name.string() + ".damaged"), outside.Path()));
      EXPECT_TRUE(StandsAsPlanted(planted, folder / (name.string() + ".damaged-2"), outside.Path()));
    }
  }
}

TEST(PlantedNewFile, AFolderInPlaceOfAFileBeingWrittenIsSetAsideAndTheWriteGoesOn) {
  const TempFolder folder;
  Plant(Planted::FullFolder, folder / "purchases.json.new", folder.Path());
  Plant(Planted::Folder, folder / "1GDF.pld.new", folder.Path());
  // The write must succeed although its .new name was taken by a folder with something in it,
  // which is kept under .new.damaged.
  EXPECT_TRUE(Ledger(folder / "purchases.json").Record("a.60gems"));
  EXPECT_TRUE(ReplaceFile(folder / "1GDF.pld", "a list"));
  EXPECT_TRUE(StandsAsPlanted(Planted::FullFolder, folder / "purchases.json.new.damaged", folder.Path()));
  EXPECT_FALSE(Stands(folder / "1GDF.pld.new")) << "an empty folder holds nothing to keep";
}

TEST(PlantedSave, ADamagedSaveOfAnySizeIsSetAsideWithoutTakingRoom) {
  const TempFolder folder;
  PlantHugeFile(folder / "save.db");
  {
    const FullDisk little(1 << 20);
    // A copy of 200 GB could not be made here, so the save has to be set aside without copying its
    // bytes. The size checked below shows that it kept its whole length.
    EXPECT_EQ(SaveFile(folder.Path()).FoundCondition(), SaveFile::Condition::StartedAfresh);
  }
  EXPECT_EQ(fs::file_size(folder / "save.damaged-1.db"), std::uintmax_t(200) << 30);
}

TEST(PlantedSave, ALinkOrAPipeInPlaceOfTheSaveOrItsLogIsSetAsideAndNeverFollowed) {
  const TempFolder outside;
  {
    SaveFile elsewhere(outside.Path());
    // The save outside is sound and holds 900 coins, so if a link to it is refused, it is for
    // being a link and not for what it leads to.
    ASSERT_TRUE(elsewhere.Commit({{"coinsCount", SavedValue(900)}}));
  }
  for (const char* name : {"save.db", "save.db-journal", "save.db-wal", "save.db-shm"}) {
    SCOPED_TRACE(name);
    const TempFolder folder;
    fs::create_symlink(outside / "save.db", folder / name);
    const std::string before = ReadFile(outside / "save.db").value();
    {
      SaveFile save(folder.Path());
      // A save is found damaged; a side file goes aside alone.
      EXPECT_EQ(save.FoundCondition() == SaveFile::Condition::Sound, name != std::string_view("save.db"));
      // Writes a number other than 900, so that a commit which went through the link would change
      // the bytes outside.
      EXPECT_TRUE(save.Commit({{"coinsCount", SavedValue(0)}}));
    }
    EXPECT_TRUE(ReadFile(outside / "save.db").value() == before) << "written through the link";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "save.db")));
  }

  const TempFolder folder;
  // Opening a pipe to read waits until someone opens it to write, and here nobody does, so a start
  // that simply opened its save would hang.
  ASSERT_EQ(mkfifo((folder / "save.db").c_str(), 0644), 0);
  EXPECT_TRUE(EndsAtOnce([&] { EXPECT_NE(SaveFile(folder.Path()).FoundCondition(), SaveFile::Condition::Sound); },
                         folder / "save.db"));
}

} // namespace
} // namespace zestova
