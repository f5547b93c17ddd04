/*
 * Builds "ShopHolder", a list of what coins buy and at what price. Nothing is sold here: the rows
 * have no handlers, and the one button resumes the level that GamePopups paused when it opened the
 * list. The rows come from the same offers and price constants that the game uses, so a changed
 * price shows here too.
 */
#include "sidegame/clocks/level_timer.h"
#include "sidegame/play/level_band.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/game_popups.h"
#include "sidegame/popups/start_power_ups.h"

namespace zestova::sidegame {
namespace {

// The step is also the height of a row, so the rows touch. Their centres run 150, 34, -82, -198
// and -314, and the fifth ends at -372, above the main button, whose top is at -420 in a body of
// kHeight. A sixth row would run into the button, so it needs a taller panel.
constexpr float kHeight = 980, kShowcaseY = 320, kFirstRowY = 150, kRowStep = 116;

void AddPriceRow(Object& body, int index, std::string_view icon, std::string_view title, std::string_view when,
                 int price) {
  Object& row = AddImage(body, "ui/card-cream", {0, kFirstRowY - kRowStep * float(index)}, {590, kRowStep}).Self();
  AddImage(AddImage(row, "ui/card-purple", {-234, 0}, Vec2(98)).Self(), icon, {0, 2}, Vec2(62));
  AddNote(row, title, {-40, 22}, 34, {270, 0}).style.align = Align::Left;
  AddNote(row, when, {-40, -20}, 28, {270, 0}).style.align = Align::Left;
  AddNumberPill(row, "Price", "ui/coin", {196, 2}, 156).text.Set(price);
}

} // namespace

void AddShopPopup(Run& run, GamePopups& popups) {
  Popup& popup = AddMenu(run, "ShopHolder", "What coins buy", kHeight);
  Object& body = popup.Body();
  Object& card = AddImage(body, "ui/card", {0, kShowcaseY - 14}, {590, 190}).Self();
  AddImage(card, "ui/glow", {-180, 2}, Vec2(180));
  AddImage(card, "store/coins-3", {-180, 4}, {180, 146});
  AddLabel(card, "Every item that you serve earns a coin.", {94, 2}, 32, {340, 140});

  int row = 0;
  for (const StartOffer& offer : kStartOffers) {
    AddPriceRow(body, row++, offer.icon, offer.title, "Before a level", offer.price);
  }
  // `row` counts on from the offers, so another start offer moves these two down by itself.
  AddPriceRow(body, row++, "diner/freeze", "Freeze", fmt::format("From level {}", kFreezeLevel),
              LevelTimer::kPowerUpPrice);
  AddPriceRow(body, row, "ui/booster-time", "Extra Time", fmt::format("From level {}", kAddTimeLevel),
              LevelTimer::kPowerUpPrice);
  AddMainButton(popup, "ButtonOk", "Resume").clicked.Connect(popups, &GamePopups::Resume);
}

} // namespace zestova::sidegame
