/*
 * Answers a burned dish by recording it, laying the dark overlay over the item and asking the
 * controller for the save-me offer. The overlay's place comes from a table keyed by restaurant and
 * ware, or from the item itself if the table has no entry. Hiding always takes away the overlay
 * and the offer together.
 */
#include "level/popups/offers/show_burn_msg.h"

#include "data/generator/target_handler.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/controller/main_game_controller.h"
#include "level/level_state.h"

namespace zestova {

namespace {

// `at` is in the table's own coordinates and means nothing in the world until `toWare` has mapped
// it.
struct Spot {
  int restaurant;
  std::string_view ware;
  Vec2 at;
};

// clang-format off
constexpr Spot kSpots[] = {
    {0, "3_1", {6.46f, -2.55f}},    {0, "3_2", {5.74f, -1.57f}},    {0, "3_3", {5.24f, -0.65f}},
    {0, "4_1", {4.13f, -2.726f}},   {0, "4_2", {3.89f, -1.696f}},   {0, "4_3", {3.174f, -0.581f}},
    {1, "1_1", {7.47f, 0.588f}},    {1, "1_2", {7.482f, -1.552f}},  {1, "1_3", {7.296f, -3.37f}},
    {1, "2_1", {-8.01f, -0.13f}},   {1, "2_2", {-7.474f, -1.506f}}, {1, "2_3", {-7.297f, -3.206f}},
    {2, "3_1", {3.96f, -2.16f}},    {2, "3_2", {3.67f, -0.933f}},   {2, "3_3", {3.133f, 0.595f}},
    {2, "4_1", {6.3f, -2.072f}},    {2, "4_2", {5.688f, -0.737f}},  {2, "4_3", {5.377f, 0.384f}},
    {3, "1_1", {7.79f, -1.27f}},    {3, "1_2", {7.55f, -2.7f}},     {3, "1_3", {7.79f, -4.2f}},
    {3, "2_1", {-6.76f, 0.03f}},    {3, "2_2", {-6.77f, -1.48f}},   {3, "2_3", {-6.85f, -2.88f}},
    {4, "3_1", {3.96f, -2.26f}},    {4, "3_2", {3.71f, -1.05f}},    {4, "3_3", {3.24f, 0.48f}},
    {4, "4_1", {6.22f, -2.02f}},    {4, "4_2", {5.82f, -0.97f}},    {4, "4_3", {5.29f, 0.3f}},
    {5, "3_1", {-4.413f, -1.773f}}, {5, "3_2", {-6.084f, -1.56f}},
    {5, "4_1", {-3.448f, -0.735f}}, {5, "4_2", {-4.966f, -0.582f}},
};
// clang-format on

} // namespace

ShowBurnMsg::ShowBurnMsg(MainGameController& controller, Object& burnBlack)
    : controller_(controller), burnBlack_(burnBlack) {}

void ShowBurnMsg::ShowMessage(const Object& burnedItem) {
  // The win and loss popups set `isGameCompleted`, so a dish that burns behind them opens no
  // offer.
  if (Shared<TargetHandler>().burn == TargetHandler::kNone || Prefs().Flag(SharedPreferences::isGameCompleted)) return;
  Shared<LevelState>().didBurnDish = true;
  // Placed before it is shown, so it does not appear first at the spot of the last burned item.
  burnBlack_->Place(SpotOf(burnedItem));
  if (controller_->OfferSaveMe(SaveMeMessage::Burned)) burnBlack_->Show();
}

// The first row with the right restaurant and a code found anywhere in the name wins. In
// restaurant 5 a name with "3_2" gives `toWare` of (-6.084, -1.56), while "3_3" has no row there
// and falls back to the item's own position.
Vec2 ShowBurnMsg::SpotOf(const Object& burnedItem) const {
  for (const Spot& spot : kSpots) {
    if (spot.restaurant == controller_->selectdRes && burnedItem.name.find(spot.ware) != std::string::npos) {
      return toWare(spot.at);
    }
  }
  return burnedItem.GlobalPosition();
}

void ShowBurnMsg::HideBurnMessage() {
  // Only this public way out sets the clock running; `OnEnabled` hides both without touching it.
  Time().scale = 1;
  HideOverlayAndOffer();
}

void ShowBurnMsg::HideOverlayAndOffer() {
  burnBlack_->Hide();
  controller_->parts.ui.saveMessage->Hide();
}

} // namespace zestova
