/*
 * Fetches the list of ads and prepares one ad at a time for the popup. OnCreated starts two
 * routines: DownloadLists gets an index, then the list that it points to, while RequestCustomeAd
 * waits until myCustomAdInfo_ is set and then readies the picture. When the download of the index
 * or the list fails, the saved list is used. Files are written and pictures decoded aside, and the
 * routines poll for the end, so that frames go on meanwhile.
 */
#include "services/promotion/custome_ad_downloader.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/core/aside.h"
#include "engine/draw/art.h"
#include "platform/platform.h"
#include "services/clock/game_time_manager.h"
#include "services/promotion/custom_ad_data_handler.h"
#include "services/promotion/plist_reader.h"
#include "services/promotion/promotion_index.h"

namespace zestova {

namespace {

constexpr float kSecondsAfterStart = 5;
constexpr int kIndexTimeout = 5, kListTimeout = 10, kPictureTimeout = 5;

} // namespace

void CustomeAdDownloader::OnCreated() {
  Start(DownloadLists());
  StartRequest();
}

CustomAdDataHandler CustomeAdDownloader::Cache() const {
  return CustomAdDataHandler(Shared<Platform>().dataFolder);
}

Routine CustomeAdDownloader::DownloadLists() {
  co_await RealSeconds(kSecondsAfterStart);
  const Platform& platform = Shared<Platform>();
  const Download index = platform.http->Get(platform.config.crossPromotionUrl, kIndexTimeout);
  co_await Until([&] { return index->done; });
  if (!index->Ok()) co_return LoadSavedData(index->error);

  const std::optional<std::string> address = FindListAddress(index->body);
  if (!address) co_return;
  const Download list = platform.http->Get(*address, kListTimeout);
  co_await Until([&] { return list->done; });
  if (!list->Ok()) co_return LoadSavedData(list->error);
  std::optional<AdInfo> info = ReadList(list->body);
  // A list that was downloaded but cannot be read leaves myCustomAdInfo_ unset, without turning to
  // the saved one.
  if (!info) co_return;
  // Writing waits for the disk, so it is done aside; the list is used once it is kept.
  Aside<void> saving([cache = Cache(), info = *info] { cache.SaveCustomAdsData(info); });
  co_await Until([&] { return saving.IsDone(); });
  saving.Take();
  // An empty list is saved but not used, so the request goes on waiting.
  if (!info->allAdsDic.empty()) myCustomAdInfo_ = std::move(info);
}

std::optional<AdInfo> CustomeAdDownloader::ReadList(std::string_view xml) const {
  try {
    return ReadAdList(PlistReader::Parse(xml), Shared<Platform>().config, Instance<GameTimeManager>()->testing);
  } catch (const std::runtime_error& error) {
    LogError("The cross-promotion list cannot be read: {}", error.what());
    return std::nullopt;
  }
}

void CustomeAdDownloader::LoadSavedData(std::string_view downloadError) {
  Log("Failed to download with error:- {}", downloadError);
  myCustomAdInfo_ = Cache().LoadCustomAdsData();
}

void CustomeAdDownloader::StartRequest() {
  // Two requests at once would share decoded_ and isPictureReady_, so the older one is stopped
  // first.
  Stop(request_);
  request_ = Start(RequestCustomeAd());
}

Routine CustomeAdDownloader::RequestCustomeAd() {
  isPictureReady_ = false;
  co_await Until([&] { return myCustomAdInfo_.has_value(); });
  const int count = int(myCustomAdInfo_->allAdsDic.size());
  int number = Prefs().GetInt(SharedPreferences::CurrentCustomAd, 1);
  // With 3 ads, showing number 2 leaves 3 in the preferences, which starts over at 0 here.
  if (number < 0 || number >= count) number = 0;
  Log("cca is:- {} myCustomAdInfo.allAdsDic.Count: {}", number, count);
  Prefs().SetInt(SharedPreferences::CurrentCustomAd, number);
  if (count == 0) co_return;

  myCurrentAdInfo_ = myCustomAdInfo_->allAdsDic[number];
  const std::string versionKey = Key(SharedPreferences::adVersion, number);
  co_await Decode(Cache().LoadImage(number).value_or(""));
  std::optional<Pixels> picture = std::exchange(decoded_, std::nullopt);
  Log("{}", picture ? "An image is loaded" : "No kept picture could be shown");
  // Forgetting the version of a picture that is lost has it fetched again.
  if (!picture) Prefs().Delete(versionKey);

  // Any difference fetches the picture, a lower version too. If the download fails, a kept picture
  // that could be decoded is still shown.
  if (myCurrentAdInfo_.adVersion != Prefs().GetFloat(versionKey)) {
    const Download download = Shared<Platform>().http->Get(myCurrentAdInfo_.adSsLink, kPictureTimeout);
    co_await Until([&] { return download->done; });
    if (!download->Ok()) {
      Log("Failed to download with error:- {}", download->error);
    } else {
      co_await Decode(download->body);
      if (decoded_) {
        picture = std::exchange(decoded_, std::nullopt);
        Aside<bool> saving(
            [cache = Cache(), number, bytes = download->body] { return cache.SaveImage(number, bytes); });
        co_await Until([&] { return saving.IsDone(); });
        // The version is recorded only once the file is kept. When saving fails, the new picture
        // is still shown this time, but the stored version does not claim it.
        if (saving.Take()) Prefs().SetFloat(versionKey, myCurrentAdInfo_.adVersion);
        Log("Done collecting ad img");
      }
    }
  }
  if (!picture) co_return;
  // The picture must be in the art before the flag is set, as the popup shows it by this name as
  // soon as the ad counts as ready.
  Game().Art().Adopt(std::string(kPicture), std::move(*picture));
  isPictureReady_ = true;
}

// Leaves its result in decoded_, which is empty when there are no bytes or they give no usable
// picture. The caller takes it out before another Decode resets it.
Routine CustomeAdDownloader::Decode(std::string bytes) {
  decoded_.reset();
  if (bytes.empty()) co_return;
  Aside<std::optional<Pixels>> decoding(
      [bytes = std::move(bytes)] { return CustomAdDataHandler::TextureToSprite(bytes); });
  co_await Until([&] { return decoding.IsDone(); });
  decoded_ = decoding.Take();
}

} // namespace zestova
