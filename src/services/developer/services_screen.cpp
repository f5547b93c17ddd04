/*
 * Lays out a developer panel with one row per service and connects its buttons directly to the
 * services' own methods. The buttons go through no test copy, so pressing one changes the player's
 * saved state. AddRow and AddAction place things by row and column number, counted from 0. The
 * screen is built when it is opened, not when it is registered.
 */
#include "services/developer/services_screen.h"

#include "engine/kit/kit.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "services/notifications/my_local_notifications.h"
#include "services/prompts/appstore_handler.h"
#include "services/prompts/orv_controller.h"

namespace zestova {
namespace {

constexpr Vec2 kPanelSize{1160, 620};
constexpr Vec2 kTitleAt{0, 292}, kWarningAt{0, -240};
constexpr Vec2 kWellSize{1060, 104}, kButtonSize{250, 76}, kHeadingBox{220, 0};
// Rows stand at 178, 66, -46 and -158. A fifth would land at -270, over the warning at -240.
constexpr float kFirstRowY = 178, kRowPitch = 112;
// Buttons stand at -140, 120 and 380. The third ends at 505, inside the well's edge at 530, so a
// row holds three.
constexpr float kHeadingX = -400, kFirstButtonX = -140, kButtonPitch = 260;

Object& AddRow(Object& panel, int row, std::string_view heading) {
  Object& well = AddImage(panel, "ui/well", {0, kFirstRowY - float(row) * kRowPitch}, kWellSize).Self();
  AddNote(well, heading, {kHeadingX, 0}, 28, kHeadingBox);
  return well;
}

// Returns the new button's clicked signal, so that the caller can connect the action in the same
// statement.
Signal<>& AddAction(Object& row, int column, const char* label) {
  return AddButton(row, label, label, {kFirstButtonX + float(column) * kButtonPitch, 0}, Hue::Blue, kButtonSize).clicked;
}

void BuildServicesScreen(Run& run) {
  AddShade(run.Canvas(), kCocoa);
  Object& panel = AddImage(run.Canvas(), "ui/panel", {}, kPanelSize).Self();
  AddRibbon(panel, "Player Services", kTitleAt, 560);
  AddNote(panel, "These buttons act on the real save.", kWarningAt, 24);

  // The services are dereferenced unchecked, so they must be installed before this screen is
  // opened.
  OrvController& prompts = *run.Instance<OrvController>();
  Object& promptRow = AddRow(panel, 0, "Prompt counter");
  AddAction(promptRow, 0, "Level End").Connect(prompts, &OrvController::DoGameoverOrv);
  AddAction(promptRow, 1, "Buy No Ads").Connect(prompts, &OrvController::RemoveAds);
  AddAction(promptRow, 2, "Rate Now").Connect(prompts, &OrvController::RewardedRateUs);

  Object& pageRow = AddRow(panel, 1, "Store page");
  // Added to the row as a component, unlike the services looked up around it, so it belongs to
  // this screen.
  AppstoreHandler& page = pageRow.Add<AppstoreHandler>();
  AddAction(pageRow, 0, "Open Page").Connect(page, &AppstoreHandler::OpenAppInStore);
  AddAction(pageRow, 1, "Page Closed").Connect(page, &AppstoreHandler::appstoreClosed);

  MyLocalNotifications& reminders = *run.Instance<MyLocalNotifications>();
  Object& reminderRow = AddRow(panel, 2, "Reminders");
  AddAction(reminderRow, 0, "Come Back").Connect(reminders, &MyLocalNotifications::SetDailyLocalNotif);
  AddAction(reminderRow, 1, "Daily Gift").Connect(reminders, &MyLocalNotifications::SetDailyRewardNotif);

  run.Templates().Embed("SocialButtons", AddRow(panel, 3, "Social panel"), "SocialButtons").Place({kFirstButtonX, 0}).Show();
}

} // namespace

void RegisterServicesScreen(Run& run) {
  run.Screens().Register("PlayerServices", {BuildServicesScreen});
}

} // namespace zestova
