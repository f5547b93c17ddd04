/*
 * Turns level, ad and purchase happenings into named analytics events. Each method picks the event
 * name, gathers its parameters and passes them to Send, which reports the event and flushes the
 * buffer straight away. Text is copied into owned strings, so the views passed in need not outlive
 * the call.
 */
#include "services/analytics/track_analytics.h"

#include "data/campaign/selection.h"
#include "engine/behaviour.h"
#include "platform/platform.h"

namespace zestova {

namespace {

void Send(Platform& platform, const std::string& event, const AnalyticsParameters& parameters) {
  platform.analytics->ReportEvent(event, parameters);
  platform.analytics->SendBuffer();
}

} // namespace

void TrackAnalytics::TellvoAnalyticsLevelInfo(bool isStart, int levelNumber, std::string_view levelName, int levelCount,
                                              std::string_view levelDiff, std::string_view result, int time) {
  AnalyticsParameters parameters{{"level_number", levelNumber},
                                 {"level_name", std::string(levelName)},
                                 {"level_count", levelCount},
                                 {"level_diff", std::string(levelDiff)}};
  // A level that is just starting has no outcome yet, so `result` and `time` are ignored and the
  // event carries four parameters instead of six.
  if (!isStart) {
    parameters.emplace_back("result", std::string(result));
    parameters.emplace_back("time", time);
  }
  Send(Shared<Platform>(), isStart ? "level_start" : "level_finish", parameters);
}

void TrackAnalytics::TellvoAnalyticsAdsInfo(int eventType, std::string_view adType, std::string_view placement,
                                            std::string_view result) {
  Log("sending ads event");
  // Any value other than kAdAvailable and kAdStarted is reported as a watch, so a new event type
  // needs its own case here.
  const char* event = eventType == kAdAvailable ? "video_ads_available"
                      : eventType == kAdStarted ? "video_ads_started"
                                                : "video_ads_watch";
  Send(Shared<Platform>(), event,
       {{"ad_type", std::string(adType)},
        {"placement", std::string(placement)},
        {"result", std::string(result)},
        {"connection", Shared<Platform>().reachability->IsOnline()}});
}

void TrackAnalytics::TellPurchase(std::string_view productId) {
  // The level is not passed in: the event carries whatever the shared selection holds at the
  // moment of the call.
  const Selection& selection = Shared<Selection>();
  Send(Shared<Platform>(), "inAppBought",
       {{"resID", selection.resID}, {"lvl_id", selection.resLevel}, {"inAppName", std::string(productId)}});
}

} // namespace zestova
