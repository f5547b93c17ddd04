/*
 * Reads the settings file into a Config and turns each failure into one std::runtime_error that
 * names the file. ReadConfig first sorts out why a read failed, then checks the raw text against
 * the bounds, parses it, and copies the known settings through the kSettings table. Settings that
 * the file leaves out keep their empty defaults, and unknown ones are logged and skipped.
 */
#include "platform/config.h"

#include "engine/core/files.h"
#include "engine/core/item_bounds.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cerrno>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

// Ties a name in the file to the member of Config that takes its value. A new setting needs a
// member and an entry in the table below, or it is reported as unknown.
struct Setting {
  std::string_view name;
  std::string Config::*field;
};

constexpr Setting kSettings[] = {
    {"directoryListUrl", &Config::directoryListUrl},
    {"countryLookupUrl", &Config::countryLookupUrl},
    {"clockCheckUrl", &Config::clockCheckUrl},
    {"crossPromotionUrl", &Config::crossPromotionUrl},
    {"defaultAdPictureUrl", &Config::defaultAdPictureUrl},
    {"defaultAdPageUrl", &Config::defaultAdPageUrl},
    {"storeHostUrl", &Config::storeHostUrl},
    {"privacyPolicyUrl", &Config::privacyPolicyUrl},
    {"contactPageUrl", &Config::contactPageUrl},
    {"moreGamesUrl", &Config::moreGamesUrl},
    {"socialPageUrl", &Config::socialPageUrl},
    {"adSdkKey", &Config::adSdkKey},
    {"interstitialAdUnitId", &Config::interstitialAdUnitId},
    {"rewardedAdUnitId", &Config::rewardedAdUnitId},
    {"bannerAdUnitId", &Config::bannerAdUnitId},
};

/// Some fifteen addresses and keys.
constexpr std::size_t kLargestSettings = 1 << 20;
/// Settings that the game does not know may hold anything, within reason.
constexpr ItemBounds kSettingsBounds{.items = 10'000, .depth = 32};

/// The parser's message without its error number, its position, and its quotation of the file, which may hold a key.
std::string ReasonOf(const nlohmann::json::exception& error) {
  const std::string message = error.what();
  const std::string reason = message.substr(message.find(": ") + 2);
  return reason.substr(0, reason.find("; last read"));
}

} // namespace

Config ReadConfig(const std::filesystem::path& file) {
  // The player may keep the file elsewhere and link to it; a pipe or a device would hold the start for ever.
  const FileBytes read = ReadRegularFile(file, kLargestSettings, Links::Follow);
  if (read.Damaged()) {
    throw std::runtime_error(fmt::format("The settings file {}: {}. Correct it or remove it.", file.string(),
                                         DamageOf(read.fault, kLargestSettings)));
  }
  if (read.fault == ReadFault::Missing) {
    throw std::runtime_error(
        fmt::format("The settings file {} is missing. Check its name, or leave out --config.", file.string()));
  }
  // Catches the failures that are neither damage nor a missing file. Past this point the bytes are
  // there, so the text may be dereferenced.
  if (!read.bytes) {
    const bool refused = read.error == EACCES || read.error == EPERM;
    throw std::runtime_error(fmt::format("The settings file {} {}. {}.", file.string(),
                                         WhyUnread(read, kLargestSettings).substr(std::string_view("it ").size()),
                                         refused ? "Let the game read it" : "Check the disk"));
  }
  const std::optional<std::string>& text = read.bytes;
  const auto complaint = [&](std::size_t offset, std::string_view reason) {
    const std::string_view before = std::string_view(*text).substr(0, offset);
    return std::runtime_error(fmt::format("The settings file {}, line {}: {}. Correct it or remove it.", file.string(),
                                          1 + std::ranges::count(before, '\n'), reason));
  };

  // Has to come before the parse, which would otherwise build the whole tree, however deep or
  // large, before any limit applied.
  if (const Beyond beyond = JsonBeyond(*text, kSettingsBounds); beyond != Beyond::Nothing) {
    throw std::runtime_error(fmt::format("The settings file {}: {}. Correct it or remove it.", file.string(),
                                         WordsFor(beyond, kSettingsBounds)));
  }
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser counts bytes from 1, the offset from 0.
    throw complaint(error.byte - 1, ReasonOf(error));
  } catch (const nlohmann::json::out_of_range&) {
    throw complaint(0, "a number is too large");
  }
  // An array would also pass through items() below, with its indexes as names, so it is turned
  // away here.
  if (!json.is_object()) throw complaint(0, "it must hold one JSON object");

  Config config;
  // The parser keeps the last value of a repeated name. Names come in sorted order, so of several
  // wrong values the first by name is reported, not the first in the file.
  for (const auto& [name, value] : json.items()) {
    // Dumping the name puts it in quotes and escapes it, which serves both the messages and the
    // search for its line.
    const std::string quoted = nlohmann::json(name).dump();
    const Setting* setting = std::ranges::find(kSettings, name, &Setting::name);
    if (setting == std::end(kSettings)) {
      LogError("{} names an unknown setting, {}", file.string(), quoted);
      continue;
    }
    // Stops null, numbers and the like before the assignment below, whose conversion to a string
    // would throw the library's own type error.
    if (!value.is_string()) throw complaint(text->find(quoted), quoted + " must be a text");
    config.*setting->field = value;
  }
  return config;
}

} // namespace zestova
