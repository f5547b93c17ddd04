/*
 * Builds the popup that congratulates the player on finishing the campaign, and registers it as a
 * template. BuildGameEndPopup makes the frame, puts the GameEndPopup component on the same root,
 * fills the body and connects the buttons to the component. Whether the mail link can be opened
 * decides the wording, the number of buttons and where they stand.
 */
#include "data/campaign/progression.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/ornaments.h"
#include "engine/kit/popup.h"
#include "engine/scene/screens.h"
#include "menus/keys/game_end_popup.h"
#include "menus/widgets/menu_widgets.h"
#include "services/identity/links.h"

namespace zestova {
namespace {

constexpr Vec2 kPanelSize{960, 580};
constexpr Vec2 kCardAt{-268, 2}, kCardSize{330, 400};
constexpr float kTextX = 172, kWellWidth = 520, kFootY = -260;

void AddChef(Object& body) {
  Object& card = AddImage(body, "ui/card-gold", kCardAt, kCardSize).Self();
  AddRays(card, {0, 20}, 320);
  // Sets the chef near the card's lower edge: 14 - 400 / 2 = -186 from its centre.
  AddImage(card, "chef/cheer", {0, 14 - kCardSize.y / 2}).Self().scale = Vec2(0.82f);
}

void AddRestaurants(Object& body) {
  Object& well = AddImage(body, "ui/well", {kTextX, -84}, {kWellWidth, 220}).Self();
  for (int position = 0; position < kCampaignRestaurants; ++position) {
    // Four to a row, centred in the well: position 0 lands at x = -1.5 * 124 = -186, y = 51, and
    // position 5 at x = -62, y = -53. Everything from position 4 on shares the second row, so the
    // grid has room for eight.
    const Vec2 at{(float(position % 4) - 1.5f) * 124, position < 4 ? 51.f : -53.f};
    AddImage(well, BuildingSprite(GameData::restaurantUnlockOrder[position]), at, {116, 96});
  }
}

void BuildGameEndPopup(Object& root) {
  // The frame has no close button, so the player answers with a button of the body, and each of
  // those stores EndGamePopupDisplayed.
  Popup& frame = AddPopupFrame(root, {.title = "Congratulations!",
                                      .size = kPanelSize,
                                      .closeState = "PopUpClose",
                                      .closeSeconds = 0.9f,
                                      .hasCloseButton = false});
  Object& body = frame.Body();
  GameEndPopup& popup = root.Add<GameEndPopup>();
  // Settled once, while the popup is built. Without a link that opens, a single green Ok stands in
  // the middle at x = 0.
  const bool canWrite = CanOpenLink(popup.Prefs().GetString(SharedPreferences::EmailPageLink));
  AddChef(body);
  AddImage(body, "ui/crown", {kTextX - 200, 166}, Vec2(72));
  AddLabel(body, "Master Chef of Zestova", {kTextX + 44, 162}, 36, {400, 0}).style.color = kGold;
  AddNote(body,
          fmt::format("Every key is yours and the whole town is well fed. {}",
                      canWrite ? "What shall we cook next?" : "Thank you for playing!"),
          {kTextX, 80}, 26, {kWellWidth - 10, 90});
  AddRestaurants(body);

  AddButton(body, "NoThanksBtn", canWrite ? "No Thanks" : "Ok", {canWrite ? -150.f : 0.f, kFootY},
            canWrite ? Hue::Blue : Hue::Green)
      .clicked.Connect(popup, &GameEndPopup::NothanksBtnPressed);
  if (canWrite) {
    AddButton(body, "EmailBtn", "Email Us", {150, kFootY}, Hue::Green, kMainButtonSize, "ui/mail")
        .clicked.Connect(popup, &GameEndPopup::EmailUs);
  }
  AddConfetti(body).position.z = -2;
}

} // namespace

void RegisterGameEndPopup(Run& run) {
  run.Templates().Register("CongratsPopup", BuildGameEndPopup);
}

} // namespace zestova
