#pragma once

#include "data/lists/plist_data_binary.h"
#include "data/remote/info_list.h"
#include "engine/scene/component.h"
#include "platform/http.h"

namespace zestova {

/// The run-long loader of the remote configuration. Once per launch it fetches the directory list, then the info list,
/// then the restaurant lists whose version changed, and hands those to PlistDataBinary. Whatever fails, the hand-over
/// happens. The country lookup runs beside it, and nothing waits for that.
class PlistORVControler : public Component {
public:
  /// The player's country is on the info list's blocked list.
  bool blockAds = false;

  /// Also keeps the display lit for as long as the game runs.
  void OnCreated() override;
  void OnStarted() override { Start(LoadConfiguration()); }

private:
  Routine LoadConfiguration();
  Routine GetOrvUrlData();
  Routine GetInfoPlistData();
  Routine DownloadGameDataPlists();
  Routine GetCountryCode(InfoList info);
  void CheckAdsBlockCountries(const InfoList& info, const std::string& countryCode);
  /// The list that the directory has under that number, else the one at its fallback address.
  Download FetchNumbered(int number, int timeoutSeconds) const;

  std::optional<PropertyList> orvDictionary_, infoDictionary_;
  DownloadedLists dfData_;
};

} // namespace zestova
