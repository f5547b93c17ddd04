/*
 * Turns one line of text into a call on the driver and one line of JSON. The first word picks a
 * row of the command table, whose function takes its own arguments from the left, acts, and may
 * add fields to the reply. Wrong arguments travel up as std::invalid_argument and gain the
 * command's usage on the way. Whether the command worked or threw, the reply then gets the screen
 * and the faults as they stand.
 */
#include "drive/commands.h"

#include "data/game_data.h"
#include "drive/driver.h"
#include "drive/look.h"
#include "player/test_player.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWait = 24 * 3600, kLongestAbsence = 1e9, kFarthestPixel = 1e5;
constexpr std::string_view kBlanks = " \t\r";

/// The words of a command, taken from the left. What is missing or malformed throws.
class Words {
public:
  // Trailing blanks go first, so that what is left is either empty or ends in a word. On a line of
  // blanks alone, npos + 1 wraps to 0 and leaves an empty view.
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {}

  std::string_view Next() { return Take(kBlanks); }
  /// All that is left, which may hold spaces.
  std::string_view Rest() { return Take(""); }

  // The type of the bounds chooses the parsing. With int bounds, "2.5" stops at the point and is
  // refused because the word is not used up.
  template <class T>
  T Number(T lowest, T highest) {
    const std::string_view word = Next();
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The range test is negated as a whole because from_chars accepts "nan", for which both
    // comparisons are false.
    if (error != std::errc() || end != word.data() + word.size() || !(number >= lowest && number <= highest)) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, lowest, highest));
    }
    return number;
  }

  Vec2 Pixel() {
    const double x = Number(-kFarthestPixel, kFarthestPixel);
    return {x, Number(-kFarthestPixel, kFarthestPixel)};
  }

  void End() const {
    if (!rest_.empty()) throw std::invalid_argument("too many arguments");
  }

private:
  // Leaves the blank after a word for the next call to skip: "wait 5" gives "wait" and keeps " 5",
  // then gives "5" and keeps nothing.
  std::string_view Take(std::string_view separators) {
    if (rest_.empty()) throw std::invalid_argument("something is missing");
    rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(separators));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  // A view into the caller's line, as are the words handed out, so the line must outlive them all.
  std::string_view rest_;
};

void Wait(Driver& driver, Words& words, Json&) {
  const double seconds = words.Number(0.0, kLongestWait);
  // Checked before the driver is touched, so that a surplus word fails the command with no time
  // having passed.
  words.End();
  driver.Wait(seconds);
}

void Tap(Driver& driver, Words& words, Json&) {
  const Vec2 pixel = words.Pixel();
  words.End();
  driver.Tap(pixel);
}

void Drag(Driver& driver, Words& words, Json&) {
  const Vec2 from = words.Pixel(), to = words.Pixel();
  words.End();
  driver.Drag(from, to);
}

void Back(Driver& driver, Words& words, Json&) {
  words.End();
  driver.Back();
}

void List(Driver& driver, Words& words, Json& reply) {
  words.End();
  Run& run = driver.Launched();
  reply["timeScale"] = run.time.scale;
  Json& objects = reply["objects"] = Json::array();
  for (const Sighting& seen : Look(run)) {
    // The reply gives corner and size, each rounded by itself. A corner at 0.4 with a width of
    // 10.4 gives 0 and 10, though the far edge at 10.8 would round to 11.
    const Vec2 corner = seen.rect.min, size = seen.rect.Size();
    objects.push_back(
        {{"path", seen.object->Path()},
         {"rect", {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}},
         {"text", seen.text},
         {"sprite", seen.sprite},
         {"tappable", seen.IsTappable()}});
  }
}

void Shot(Driver& driver, Words& words, Json&) {
  driver.Shot(words.Rest());
}

void Get(Driver& driver, Words& words, Json& reply) {
  // Reads the save without launching the game. The key is all that is left of the line, so here it
  // may hold spaces.
  const SavedValue* value = driver.CurrentRun().Prefs().Find(words.Rest());
  if (!value) {
    reply["value"] = nullptr;
  } else if (const float* number = std::get_if<float>(value)) {
    // Through its shortest text, so that 0.1 comes back as 0.1.
    reply["value"] = std::stod(fmt::format("{}", *number));
  } else {
    std::visit([&](const auto& held) { reply["value"] = held; }, *value);
  }
}

SavedValue ParseValue(std::string_view text) {
  // Without exceptions, malformed text parses to a discarded value, which is none of the kinds
  // below and so reaches the throw.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_string()) return json.get<std::string>();
  // 1.0 is stored as a float and 1 as an integer. The check comes after narrowing, so 1e39, which
  // becomes infinite as a float, is refused.
  if (json.is_number_float() && std::isfinite(json.get<float>())) return json.get<float>();
  // An integer that does not fit wraps and no longer equals itself: 3000000000 would become
  // -1294967296.
  if (json.is_number_integer() && json.get<double>() == json.get<int>()) return json.get<int>();
  throw std::invalid_argument("the value must be a JSON text, a 32-bit integer or a float");
}

void Set(Driver& driver, Words& words, Json&) {
  const std::string_view key = words.Next();
  SaveStore& prefs = driver.CurrentRun().Prefs();
  // The value is parsed before the store is called, so a malformed one leaves the save as it was.
  prefs.Set(key, ParseValue(words.Rest()));
  if (!prefs.Commit()) throw std::runtime_error("the save cannot be written");
}

void Away(Driver& driver, Words& words, Json&) {
  const double seconds = words.Number(-kLongestAbsence, kLongestAbsence);
  words.End();
  driver.Away(seconds);
}

void Open(Driver& driver, Words& words, Json&) {
  driver.Open(words.Rest());
}

void Level(Driver& driver, Words& words, Json&) {
  const int restaurant = words.Number(0, kRestaurantCount - 1);
  // The bound comes from the restaurant with the most levels. A level that the chosen restaurant
  // lacks passes here and is refused by OpenLevel.
  const int level = words.Number(0, std::ranges::max(GameData::LevelsInRestaurants) - 1);
  words.End();
  driver.OpenLevel(restaurant, level);
}

void Autoplay(Driver& driver, Words& words, Json& reply) {
  words.End();
  const std::optional<LevelOutcome> outcome = TestPlayer(driver).Play();
  if (!outcome) throw std::runtime_error("the level did not end");
  reply["won"] = outcome->won;
  reply["stars"] = outcome->stars;
  reply["coins"] = outcome->coins;
  // To a tenth of a second: 83.46 becomes 83.5.
  reply["seconds"] = std::round(outcome->seconds * 10) / 10;
}

struct Command {
  std::string_view name, arguments, purpose;
  void (*carryOut)(Driver&, Words&, Json& reply);
};

// Each row serves the lookup, the usage in an error and the help text, so a new command needs only
// its function and a row here.
constexpr Command kCommands[] = {
    {"wait", "S", "run S seconds at 60 frames a second", Wait},
    {"tap", "X Y", "tap a window pixel", Tap},
    {"drag", "X Y X2 Y2", "press, move and release", Drag},
    {"back", "", "press the back key", Back},
    {"look", "", "list what is visible", List},
    {"shot", "FILE", "write the frame as a PNG", Shot},
    {"get", "KEY", "read the save", Get},
    {"set", "KEY JSON", "write a text, an integer or a float to the save", Set},
    {"away", "S", "leave the game for S seconds; less than 0 sets the clock back", Away},
    {"open", "NAME", "open a screen", Open},
    {"level", "R L", "prepare and open level index L of restaurant R", Level},
    {"autoplay", "", "let the test player play the open level to its win or loss popup", Autoplay},
};

void CarryOut(Driver& driver, Words words, Json& reply) {
  const std::string_view name = words.Next();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
  // Reading the save steps no frame, so it still works after the game has quit.
  if (driver.HasQuit() && name != "get") throw std::runtime_error("the game has quit");
  // Only wrong arguments gain the usage. Other errors, such as a failed commit, pass through
  // unchanged.
  try {
    command->carryOut(driver, words, reply);
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("{} (usage: {} {})", error.what(), name, command->arguments));
  }
}

} // namespace

std::string Answer(Driver& driver, const std::string& line) {
  // The JSON type keeps the order of insertion, so these three lead the reply. Screen and faults
  // are placeholders, filled in after the command.
  Json reply{{"ok", true}, {"screen", ""}, {"faults", Json::array()}};
  try {
    CarryOut(driver, Words(line), reply);
  } catch (const std::exception& error) {
    reply["ok"] = false;
    reply["error"] = error.what();
  }
  // Read after the command, so that they show the state it left behind, even when it failed.
  reply["screen"] = driver.ScreenName();
  reply["faults"] = driver.CurrentRun().faults.List();
  // An error can echo bytes that are not valid UTF-8. They are replaced, as dump would otherwise
  // throw outside the try block.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CommandHelp() {
  std::string help = "Commands, one a line on standard input; each is answered with one line of JSON:\n";
  for (const Command& command : kCommands) {
    help += fmt::format("  {:<20}{}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
  }
  return help;
}

} // namespace zestova
