/*
 * Shows the ad that the downloader has ready and, on closing, asks for the next one. The picture
 * is found by the name kPicture in the shared art, not passed as an argument.
 */
#include "services/promotion/custom_ad_popup.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "services/identity/links.h"
#include "services/promotion/custome_ad_downloader.h"

namespace zestova {

void CustomAdPopup::ShowCustomAd() {
  const CustomeAdDownloader& downloader = *Instance<CustomeAdDownloader>();
  if (!downloader.IsCustomAdReady()) return;
  SetAdPopup(downloader.CurrentAd());
  parts.custAdPopup->Show();
  // The number moves on only once an ad was shown; one past the end is set to 0 by the
  // downloader's request.
  Prefs().Add(SharedPreferences::CurrentCustomAd, 1);
}

void CustomAdPopup::SetAdPopup(const CustomAdInfo& ad) {
  myAdAppLink_ = ad.adStoreLink;
  (ad.isFramed ? parts.framed : parts.unframed).picture->SetSprite(CustomeAdDownloader::kPicture);
  parts.framed.root->Show(ad.isFramed);
  parts.unframed.root->Show(!ad.isFramed);
}

void CustomAdPopup::RequestBtnPressed() {
  Log("PRessing Here");
  Instance<CustomeAdDownloader>()->StartRequest();
}

void CustomAdPopup::LinkBtnPressed() {
  if (CanOpenLink(myAdAppLink_)) {
    OpenLink(Game(), myAdAppLink_);
  } else {
    // A link that cannot be opened makes this button act as a close button.
    CloseBtnPressed();
  }
}

void CustomAdPopup::CloseBtnPressed() {
  parts.custAdPopup->Hide();
  RequestBtnPressed();
}

} // namespace zestova
