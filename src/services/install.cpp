/*
 * Connects the services to a run: it registers the popup and panel templates, then adds the
 * run-long services, and finally sets up cross-promotion. Templates come first, so a service can
 * spawn one from the moment it exists. Services are later found by their type, as in
 * Instance<AdsHandler>(), and templates by their name.
 */
#include "services/install.h"

#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "services/ads/ads_handler.h"
#include "services/ads/double_my_reward.h"
#include "services/ads/no_video_popup.h"
#include "services/analytics/track_analytics.h"
#include "services/clock/game_time_manager.h"
#include "services/identity/plugins_id_setter.h"
#include "services/lives/init_script.h"
#include "services/lives/life_time_shop.h"
#include "services/lives/loose_life.h"
#include "services/lives/no_life_popup.h"
#include "services/notifications/life_notification.h"
#include "services/notifications/my_local_notifications.h"
#include "services/privacy/privacy_policy_script.h"
#include "services/promotion/custom_ad_popup.h"
#include "services/prompts/ads_popup.h"
#include "services/prompts/orv_controller.h"
#include "services/prompts/orv_popup.h"
#include "services/purchases/iap_handler.h"
#include "services/sharing/check_fb_button.h"
#include "services/sharing/take_screenshot.h"
#include "services/store/buy_coins_pop.h"
#include "services/store/buy_gems_script.h"
#include "services/store/store_manager.h"

namespace zestova {

namespace {

// Stores builders without calling them, which is why a builder such as BuildNoVideoPopup may look
// up a service that is added later. The names are the keys used elsewhere: AdsHandler spawns
// "DoubleRewardPopup" and "NoAdsAwailable", and the developer screen embeds "SocialButtons".
// Change a name in both places, odd spelling included.
void RegisterTemplates(Templates& templates) {
  templates.Register("Store", BuildStore);
  templates.Register("NotEnoughPopUp", BuildNotEnoughPopup);
  templates.Register("BuyGemsPopup", BuildBuyGemsPopup);
  templates.Register("DoubleRewardPopup", BuildDoubleRewardPopup);
  templates.Register("NoAdsAwailable", BuildNoVideoPopup);
  templates.Register("NoLifePopup", BuildNoLifePopup);
  templates.Register("LifeCongImg", BuildLivesRefilled);
  templates.Register("LifeStorePopup", BuildLifeShop);
  templates.Register("LooseLifePopup", BuildLooseLifePopup);
  templates.Register("Orv_RatePopUp", BuildRatePrompt);
  templates.Register("Orv_AdsPopUp", BuildRemoveAdsPrompt);
  templates.Register("PrivacyPopup", BuildPrivacyPopup);
  templates.Register("SocialButtons", BuildSocialButtons);
}

} // namespace

void InstallServices(Run& run) {
  RegisterTemplates(run.Templates());
  // Stores the game's title and store address at start-up, which OpenStorePage and HasStorePage
  // read back from the save.
  run.AddService<PluginsIdSetter>("PluginsIdSetter");
  run.AddService<TrackAnalytics>("TrackAnalytics");
  run.AddService<GameTimeManager>("GameTimeManager");
  run.AddService<InitScript>("InitScript");
  run.AddService<IapHandler>("IapHandler");
  run.AddService<AdsHandler>("AdsHandler");
  run.AddService<MyLocalNotifications>("MyLocalNotifications");
  run.AddService<LifeNotification>("LifeNotification");
  run.AddService<TakeScreenshot>("TakeScreenshot");
  run.AddService<OrvController>("OrvController");
  AddCrossPromotion(run);
}

} // namespace zestova
