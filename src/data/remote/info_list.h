#pragma once

#include "data/game_data.h"
#include "data/lists/property_list.h"

namespace zestova {

class SaveStore;
struct Config;

/// The publisher's switches, counters and links for this launch.
class InfoList {
public:
  /// Nothing when a counter is not a number.
  static std::optional<InfoList> Read(const PropertyList& list, const Config& config);
  /// What holds when there is no list.
  static InfoList Failed(const Config& config);

  std::string ipLoockUpAddress;
  std::vector<std::string> blockedCountries;

  /// Mirrors the switches into the save, where the rest of the game reads them.
  void SetPrefValues(SaveStore& prefs) const;

private:
  InfoList(const PropertyList& list, const Config& config);

  std::vector<std::pair<std::string_view, int>> numbers_;
  std::vector<std::pair<std::string_view, std::string>> texts_;
};

/// The current version of a restaurant's list; the saved one when the info list names none.
std::string CurrentListVersion(const PropertyList& infoList, int restaurant, const SaveStore& prefs);

} // namespace zestova
