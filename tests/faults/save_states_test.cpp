#include "engine/core/files.h"
#include "support/as_player.h"
#include "support/drive_session.h"
#include "support/folder_bytes.h"
#include "support/game_start.h"
#include "support/planted.h"
#include "support/todays_save.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <iostream>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// What a start may make of a folder: go on with all that was committed last, or with what came before it and the
/// notice that says why, or begin a new game and say so, or stop with one line and touch nothing.
enum Outcome : unsigned {
  kSecond = 1,
  kFirst = 2,
  kRestored = 4,
  kVisitLost = 8,
  kAfresh = 16,
  kStops = 32,
};

std::string NameOf(unsigned outcome) {
  constexpr const char* kNames[] = {"all that was committed",      "the visit before, without a word",
                                    "the copy, with its notice",   "the visit before, with the notice of the lost one",
                                    "a new game, with its notice", "a stop"};
  std::string names;
  for (int bit = 0; bit < 6; ++bit)
    if (outcome & (1u << bit)) names += (names.empty() ? "" : " or ") + std::string(kNames[bit]);
  return names.empty() ? "something else" : names;
}

/// The coins and wins of the second visit, of the first, and of the journal's commit that a kill cut short.
const Earned& Second() {
  return Visits::Played().second;
}
const Earned& First() {
  return Visits::Played().first;
}
const Earned kCutShort{{"coinsCount", "999"}, {"AC_LevelsWon", "9"}};
const Earned kNothing{{"coinsCount", "null"}, {"AC_LevelsWon", "null"}};

unsigned OutcomeOf(const Found& found) {
  using Notices = std::set<std::string>;
  if (!found.started) return kStops;
  if (found.earned == Second() && found.notices.empty()) return kSecond;
  if (found.earned == First() && found.notices.empty()) return kFirst;
  if (found.earned == First() && found.notices == Notices{"SaveRestored"}) return kRestored;
  if (found.earned == First() && found.notices == Notices{"LastVisitLost"}) return kVisitLost;
  if (found.earned == kNothing && found.notices == Notices{"SaveLost"}) return kAfresh;
  return 0;
}

std::string Told(const Found& found) {
  std::string told = fmt::format("exit {}, errors \"{}\", notices [", found.exit, found.errors);
  for (const std::string& notice : found.notices) told += notice + " ";
  told += "], ";
  for (const auto& [key, value] : found.earned) told += fmt::format("{} {} ", key, value);
  return told;
}

/// Damage is done to a file in place, as a disk does it: the file keeps its owner and mode, and nothing beside it is
/// touched (a file written whole elsewhere and renamed would pass through `save.db.new`).
void Overwrite(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out.flush()) throw std::runtime_error("cannot damage " + file.string());
}

void Flip(const fs::path& file, std::size_t at, char bits = 0x02) {
  std::string bytes = ReadFile(file).value();
  bytes.at(at) = char(bytes[at] ^ bits);
  Overwrite(file, bytes);
}

void Zero(const fs::path& file, std::size_t at, std::size_t length) {
  std::string bytes = ReadFile(file).value();
  bytes.replace(at, length, std::string(length, '\0'));
  Overwrite(file, bytes);
}

void SetBigEndian(const fs::path& file, std::size_t at, std::uint32_t value) {
  std::string bytes = ReadFile(file).value();
  for (int shift : {24, 16, 8, 0}) bytes.at(at++) = char(value >> shift);
  Overwrite(file, bytes);
}

void CutShort(const fs::path& file, std::size_t by) {
  fs::resize_file(file, fs::file_size(file) - by);
}

/// Larger than any save, and nothing but a hole.
void MakeTooLarge(const fs::path& file) {
  fs::resize_file(file, 0);
  fs::resize_file(file, (std::uintmax_t(65) << 20) + 1);
}

void Scribble(const fs::path& file) {
  Overwrite(file, std::string(4096, 'x'));
}

/// The save is the second visit's, the copy the first's.
void Played(const fs::path& folder) {
  Visits::Lay(Visits::Played().afterSecond, folder);
}

/// A save of today's game whose second visit is in its log alone.
void Logged(const fs::path& folder) {
  LayTodaysSaveWithLog(folder, First(), Second());
}

/// A save of today's game that holds the second visit, and a commit after it cut short, with its hot journal.
void Journaled(const fs::path& folder) {
  LayTodaysSaveWithJournal(folder, Second(), kCutShort, First());
}

/// Every state of a file of the save, as a case of its own.
struct State {
  std::string what;
  /// Lays the save's files; then, once the folder is the player's when the player plays, spoils them.
  std::function<void(const fs::path&folder)> lay, spoil;
  unsigned asRoot, asPlayer;
  /// The file that a stop must name, and what the system said of it.
  std::string file, systemSaid = "Permission denied";
  /// What the start must leave standing, byte for byte, in place or set aside.
  std::vector<std::string> kept = {};
  /// It needs another user's file, which only root can make.
  bool othersFile = false;
};

constexpr fs::perms kNone = fs::perms::none, kReadOnly = fs::perms(0444), kOwnerOnly = fs::perms(0600);

void Chmod(const fs::path& file, fs::perms mode) {
  fs::permissions(file, mode);
}

/// The states of one file, `name`, that every file of the save can be in, laid over `lay`: `damage` is what a start
/// must make of bytes that do not check, `unread` of a file that the player cannot read.
std::vector<State> StatesOf(const std::string& name, const std::function<void(const fs::path&)>& lay, unsigned damage,
                            unsigned missing, unsigned unread, unsigned planted, unsigned sound) {
  const auto at = [name](const std::function<void(const fs::path& file)>& spoil) {
    return [name, spoil](const fs::path& folder) { spoil(folder / name); };
  };
  std::vector<State> states{
      {name + " missing", lay, at([](const fs::path& file) { fs::remove(file); }), missing, missing, name},
      {name + " empty",
       lay,
       at([](const fs::path& file) { fs::resize_file(file, 0); }),
       damage,
       damage,
       name,
       "",
       {name}},
      {name + " one byte long",
       lay,
       at([](const fs::path& file) { fs::resize_file(file, 1); }),
       damage,
       damage,
       name,
       "",
       {name}},
      {name + " cut short by half",
       lay,
       at([](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }),
       damage,
       damage,
       name,
       "",
       {name}},
      {name + " too large", lay, at(MakeTooLarge), damage, damage, name, "", {name}},
      {name + " unreadable", lay, at([](const fs::path& file) { Chmod(file, kNone); }), sound, unread, name},
      {name + " unwritable", lay, at([](const fs::path& file) { Chmod(file, kReadOnly); }), sound, sound, name},
      {name + " another user's",
       lay,
       at([](const fs::path& file) { as_player::GiveAway(file); }),
       sound,
       sound,
       name,
       "",
       {},
       true},
      {name + " another user's, for them alone",
       lay,
       at([](const fs::path& file) {
         as_player::GiveAway(file);
         Chmod(file, kOwnerOnly);
       }),
       sound,
       unread,
       name,
       "",
       {},
       true},
  };
  for (const Planted kind : kEveryPlanted) {
    const auto plant = [name, kind, lay](const fs::path& folder) {
      lay(folder);
      fs::remove(folder / name);
      Plant(kind, folder / name, folder.parent_path() / "outside" / "save.db");
    };
    states.push_back({NameOf(kind) + " as " + name, plant, {}, planted, planted, name, "", {name}});
    if (kind == Planted::Pipe || kind == Planted::Socket || kind == Planted::Link)
      states.push_back({NameOf(kind) + " of another user's as " + name,
                        plant,
                        [name](const fs::path& folder) { as_player::GiveAway(folder / name); },
                        planted,
                        planted,
                        name,
                        "",
                        {name},
                        true});
  }
  return states;
}

std::vector<State> EveryState() {
  std::vector<State> states = StatesOf("save.db", Played, kRestored, kRestored, kStops, kRestored, kSecond);
  const auto add = [&](std::vector<State> more) { states.insert(states.end(), more.begin(), more.end()); };
  add({
      {"save.db with a bit flipped in the coins' row",
       Played,
       [](const fs::path& folder) {
         Flip(folder / "save.db", ReadFile(folder / "save.db").value().find("coinsCount") + 10);
       },
       kRestored,
       kRestored,
       "save.db",
       "",
       {"save.db"}},
      {"save.db scribbled over",
       Played,
       [](const fs::path& folder) { Scribble(folder / "save.db"); },
       kRestored,
       kRestored,
       "save.db",
       "",
       {"save.db"}},
  });

  // The copy beside a sound save is not read, or its faults are no reason to lose the save.
  // A copy that does not check is written over by one of the save, once the save is found whole; what the player put
  // in its place is theirs.
  for (State& state : StatesOf("save.last-good.db", Played, kSecond, kSecond, kSecond | kStops, kSecond, kSecond)) {
    if (!state.what.starts_with("a full folder")) state.kept.clear();
    states.push_back(state);
  }
  // Beside a damaged save, a copy that does not check means a new game, and both are kept.
  const auto damagedSave = [](const std::function<void(const fs::path&)>& copy) {
    return [copy](const fs::path& folder) {
      Scribble(folder / "save.db");
      copy(folder / "save.last-good.db");
    };
  };
  for (const auto& [what, copy] : std::vector<std::pair<std::string, std::function<void(const fs::path&)>>>{
           {"missing", [](const fs::path& file) { fs::remove(file); }},
           {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
           {"a few bytes long", [](const fs::path& file) { fs::resize_file(file, 5); }},
           {"scribbled over", Scribble},
           {"cut short by half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
           {"a folder", [](const fs::path& file) {
              fs::remove(file);
              Plant(Planted::FullFolder, file, file);
            }}})
    states.push_back({"save.db damaged, its copy " + what, Played, damagedSave(copy), kAfresh, kAfresh, "save.db", "",
                      what == "missing" ? std::vector<std::string>{"save.db"}
                                        : std::vector<std::string>{"save.db", "save.last-good.db"}});

  // A new save of a later generation than the save was written whole, and the game killed before it took its place.
  const auto later = [](const fs::path& folder) {
    Visits::Lay(Visits::Played().afterFirst, folder);
    ReplaceFile(folder / "save.db.new", Visits::Played().afterSecond.at("save.db"));
  };
  const auto earlier = [](const fs::path& folder) {
    Played(folder);
    ReplaceFile(folder / "save.db.new", Visits::Played().afterFirst.at("save.db"));
  };
  add({
      {"save.db.new of a later generation", later, {}, kSecond, kSecond, "save.db.new"},
      {"save.db.new of a later generation beside a damaged save",
       later,
       [](const fs::path& folder) { Scribble(folder / "save.db"); },
       kSecond,
       kSecond,
       "save.db.new",
       "",
       {"save.db"}},
      {"save.db.new of an earlier generation", earlier, {}, kSecond, kSecond, "save.db.new"},
  });
  // One that does not check held nothing that was committed.
  for (State& state : StatesOf("save.db.new", earlier, kSecond, kSecond, kSecond | kStops, kSecond, kSecond)) {
    // What the player put there is theirs; the game's own new save is removed.
    if (state.what != "a full folder as save.db.new") state.kept.clear();
    states.push_back(state);
  }

  // Today's save and its log: the second visit is in the log alone.
  add({
      {"save.db-wal of today's game", Logged, {}, kSecond, kSecond, "save.db-wal", "", {"save.db", "save.db-wal"}},
      // A kill between the last frame's header and its page, which SQLite writes one after the other.
      {"save.db-wal torn in its last frame",
       Logged,
       [](const fs::path& folder) { CutShort(folder / "save.db-wal", FrameSize(folder / "save.db-wal") - 24); },
       kSecond,
       kSecond,
       "save.db-wal",
       "",
       {"save.db", "save.db-wal"}},
      {"save.db-wal with a damaged sum in its header",
       Logged,
       [](const fs::path& folder) { Flip(folder / "save.db-wal", 25); },
       kVisitLost,
       kVisitLost,
       "save.db-wal",
       "",
       {"save.db-wal"}},
      {"save.db-wal with the other byte order in its header",
       Logged,
       [](const fs::path& folder) { Flip(folder / "save.db-wal", 3, 0x01); },
       kVisitLost,
       kVisitLost,
       "save.db-wal",
       "",
       {"save.db-wal"}},
      {"save.db-wal with its header zeroed",
       Logged,
       [](const fs::path& folder) { Zero(folder / "save.db-wal", 0, 32); },
       kVisitLost,
       kVisitLost,
       "save.db-wal",
       "",
       {"save.db-wal"}},
      {"save.db-wal with its first frame zeroed",
       Logged,
       [](const fs::path& folder) { Zero(folder / "save.db-wal", 32, FrameSize(folder / "save.db-wal")); },
       kVisitLost,
       kVisitLost,
       "save.db-wal",
       "",
       {"save.db-wal"}},
      {"save.db-wal with a bit flipped in its first frame's page",
       Logged,
       [](const fs::path& folder) { Flip(folder / "save.db-wal", FirstFramesPage(folder / "save.db-wal") + 200); },
       kVisitLost,
       kVisitLost,
       "save.db-wal",
       "",
       {"save.db-wal"}},
      {"save.db-wal with a block of the disk lost",
       Logged,
       [](const fs::path& folder) { Zero(folder / "save.db-wal", 4096, 4096); },
       kVisitLost,
       kVisitLost,
       "save.db-wal",
       "",
       {"save.db-wal"}},
      {"save.db empty beside its log",
       Logged,
       [](const fs::path& folder) { fs::resize_file(folder / "save.db", 0); },
       kRestored,
       kRestored,
       "save.db",
       "",
       {"save.db", "save.db-wal"}},
      {"save.db one byte long beside its log",
       Logged,
       [](const fs::path& folder) { fs::resize_file(folder / "save.db", 1); },
       kRestored,
       kRestored,
       "save.db",
       "",
       {"save.db", "save.db-wal"}},
      {"save.db missing beside its log",
       Logged,
       [](const fs::path& folder) { fs::remove(folder / "save.db"); },
       kRestored,
       kRestored,
       "save.db",
       "",
       {"save.db-wal"}},
  });
  for (State& state :
       StatesOf("save.db-wal", Logged, kFirst | kVisitLost, kFirst, kStops, kFirst | kVisitLost, kSecond)) {
    // A log cut through its frames lost a commit of them.
    if (state.what.find("cut short") != std::string::npos) state.asRoot = state.asPlayer = kVisitLost | kSecond;
    if (state.what == "save.db-wal missing") state.kept = {"save.db"};
    states.push_back(state);
  }

  // Today's save and the hot journal of a commit that a kill cut short.
  add({
      {"save.db-journal of today's game",
       Journaled,
       {},
       kSecond,
       kSecond,
       "save.db-journal",
       "",
       {"save.db", "save.db-journal"}},
      {"save.db-journal that names four thousand million pages",
       Journaled,
       [](const fs::path& folder) { SetBigEndian(folder / "save.db-journal", 16, 0xffffffff); },
       kSecond | kRestored,
       kSecond | kRestored,
       "save.db-journal",
       "",
       {"save.db", "save.db-journal"}},
      {"save.db-journal with a sector of two gigabytes",
       Journaled,
       [](const fs::path& folder) { SetBigEndian(folder / "save.db-journal", 20, 0x80000000); },
       kSecond | kRestored,
       kSecond | kRestored,
       "save.db-journal",
       "",
       {"save.db", "save.db-journal"}},
  });
  for (State& state : StatesOf("save.db-journal", Journaled, kSecond | kRestored, kSecond | kRestored, kStops,
                               kSecond | kRestored, kSecond)) {
    if (state.what == "save.db-journal missing") state.kept.clear();
    states.push_back(state);
  }
  return states;
}

/// Lays the state in a folder that the player plays in, starts the game, lets it store a mark and quit, and starts it
/// again: nothing earned is lost, nothing untrue is said, and a stop touches nothing.
void Walk(const State& state, bool asPlayer) {
  const TempFolder home;
  const fs::path folder = home / "data", outside = home / "outside";
  fs::create_directories(folder);
  fs::create_directories(outside);
  ReplaceFile(outside / "save.db", Visits::Played().afterSecond.at("save.db"));
  state.lay(folder);
  if (asPlayer) as_player::Give(folder);
  if (state.spoil) state.spoil(folder);
  const FolderBytes before = BytesOf(folder), outsideBefore = BytesOf(outside);

  const Found found = StartGame(folder, asPlayer, "set stateMark 1\n");
  const unsigned outcome = OutcomeOf(found), expected = asPlayer ? state.asPlayer : state.asRoot;
  EXPECT_TRUE(outcome & expected) << "expected " << NameOf(expected) << ", found " << NameOf(outcome) << ": "
                                  << Told(found) << "\nbefore:\n"
                                  << Listing(before) << "after:\n"
                                  << Listing(BytesOf(folder));
  EXPECT_EQ(BytesOf(outside), outsideBefore) << "written through a link";
  const FolderBytes after = BytesOf(folder);
  EXPECT_LE(LargestClaim(after), LargestClaim(before) + (1 << 20)) << Listing(after);
  if (outcome == kStops) {
    EXPECT_EQ(std::ranges::count(found.errors, '\n'), 1) << found.errors;
    EXPECT_THAT(found.errors, HasSubstr(state.file));
    EXPECT_THAT(found.errors, HasSubstr(state.systemSaid));
    EXPECT_EQ(Listing(after), Listing(before)) << "the stop touched the folder";
    return;
  }
  for (const std::string& name : state.kept)
    for (const auto& [laid, standing] : before)
      if (laid == name || laid.starts_with(name + "/")) {
        EXPECT_NE(WhereIs(after, standing), "") << laid << " as laid is gone:\n" << Listing(after);
      }
  for (const char* side : {"save.db.new", "save.db-wal", "save.db-shm", "save.db-journal"})
    EXPECT_FALSE(Stands(folder / side)) << side << " is left:\n" << Listing(after);

  const Found next = StartGame(folder, asPlayer, "get stateMark\n");
  EXPECT_EQ(next.earned, found.earned) << Told(next);
  EXPECT_EQ(next.exit, 0) << next.errors;
}

TEST(SaveStates, EveryStateOfEveryFileOfTheSaveLosesNothingAndSaysNothingUntrue) {
  const bool playerCanPlay = as_player::GameRefusal().empty();
  if (!playerCanPlay) std::cout << "Not as the player: " << as_player::GameRefusal() << '\n';
  for (const State& state : EveryState()) {
    for (const bool asPlayer : {false, true}) {
      if (asPlayer && !playerCanPlay) continue;
      if (state.othersFile && !as_player::OtherUserRefusal().empty()) continue;
      SCOPED_TRACE(fmt::format("{}, {}", state.what, asPlayer ? "as the player" : "as root"));
      Walk(state, asPlayer);
    }
  }
}

/// A folder of the second visit that the player plays in, and the words that run the game as them.
struct PlayedFolder {
  explicit PlayedFolder(bool asPlayer) : command(asPlayer ? as_player::Command() : std::vector<std::string>{}) {
    fs::create_directories(folder);
    Played(folder);
    if (asPlayer) as_player::Give(folder);
  }
  const TempFolder home;
  const fs::path folder = home / "data";
  const std::vector<std::string> command;
};

TEST(SaveStates, ASaveHeldByAGameThatRunsStopsASecondOneAndLosesNothing) {
  for (const bool asPlayer : {false, true}) {
    if (asPlayer && !as_player::GameRefusal().empty()) continue;
    SCOPED_TRACE(asPlayer ? "as the player" : "as root");
    const PlayedFolder played(asPlayer);
    DriveSession first(played.folder, played.command);
    EXPECT_THAT(first.Say("level 0 2\nautoplay"), HasSubstr("\"won\":true"));
    const Found second = StartGame(played.folder, asPlayer);
    EXPECT_FALSE(second.started);
    EXPECT_EQ(std::ranges::count(second.errors, '\n'), 1) << second.errors;
    EXPECT_EQ(first.Quit(), EXIT_SUCCESS);
    EXPECT_EQ(StartGame(played.folder, asPlayer).earned.at("AC_LevelsWon"), "3");
  }
}

TEST(SaveStates, FilesOfTheSaveRemovedWhileTheGameRunsAreWrittenAgainWhole) {
  for (const std::vector<std::string>& removed :
       std::vector<std::vector<std::string>>{{"save.db"}, {"save.last-good.db"}, {"save.db", "save.last-good.db"}}) {
    for (const bool asPlayer : {false, true}) {
      if (asPlayer && !as_player::GameRefusal().empty()) continue;
      SCOPED_TRACE(fmt::format("{} removed, {}", fmt::join(removed, " and "), asPlayer ? "as the player" : "as root"));
      const PlayedFolder played(asPlayer);
      DriveSession game(played.folder, played.command);
      game.Say("wait 1");
      for (const std::string& name : removed) fs::remove(played.folder / name);
      EXPECT_THAT(game.Say("level 0 2\nautoplay"), HasSubstr("\"won\":true"));
      EXPECT_EQ(game.Quit(), EXIT_SUCCESS) << game.Errors();
      const Found next = StartGame(played.folder, asPlayer);
      EXPECT_EQ(next.earned.at("AC_LevelsWon"), "3") << Told(next);
      EXPECT_TRUE(next.notices.empty()) << Told(next);
    }
  }
}

} // namespace
} // namespace zestova
