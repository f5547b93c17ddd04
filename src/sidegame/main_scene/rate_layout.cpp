/*
 * Builds the rate popup with five star buttons and connects them, along with the refusal, to a
 * Rate component.
 */
#include "sidegame/main_scene/rate.h"

#include "engine/behaviour.h"
#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {

void AddRatePopup(Run& run) {
  constexpr int kStars = 5;
  Popup& popup = AddMenu(run, "PopUpRate", "Enjoying it?", 700);
  AddChefCard(popup.Body(), "chef/cheer", "How do you like our burgers?", {0, 110}, 300);

  Object& holder = Named(AddImage(popup.Body(), "ui/well", {0, -140}, {570, 140}), "StarsHolder").Self();
  std::vector<Handle<Object>> stars;
  for (int star = 1; star <= kStars; ++star) {
    // Star 1 lands at x = -212, star 3 at 0 and star 5 at 212.
    Button& button =
        AddPictureButton(holder, Key("StarBG", star), "ui/star-empty", {106 * float(star - 3), 0}, Vec2(100));
    // The filled star starts hidden over the empty one until RateClicked shows it.
    stars.push_back(Named(AddImage(button.Face(), "ui/star", {}, Vec2(100)), "Star").Self().Hide());
  }
  Rate& rate = popup.Self().Add<Rate>(std::move(stars));
  for (int star = 1; star <= kStars; ++star) {
    // Connected in a second loop because Rate needs the finished stars first. Child(star - 1)
    // relies on the holder having the star buttons as its first children, in order.
    holder.Child(star - 1).Require<Button>().clicked.Connect(rate, [&rate, star] { rate.RateClicked(star); });
  }
  AddButton(popup.Body(), "ButtonNoThanks", "No, thanks", {0, -332}, Hue::Blue, {320, 96})
      .clicked.Connect(rate, &Rate::NoThanks);
}

} // namespace zestova::sidegame
