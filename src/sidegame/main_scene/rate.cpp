#include "sidegame/main_scene/rate.h"

#include "services/identity/links.h"
#include "sidegame/main_scene/main_scene.h"
#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {
namespace {

constexpr int kStars = 5, kStarsForStorePage = 4;
constexpr float kCloseDelay = 0.5f;

} // namespace

void Rate::RateClicked(int stars) {
  Prefs().SetInt("alreadyRated", 1);
  Self().takesTaps = false;
  for (int star = 0; star < stars; ++star) stars_[star]->Show();
  if (stars >= kStarsForStorePage) OpenStorePage(Game());
  After(kCloseDelay, [this] { Instance<MainScene>()->CloseCurrent(); });
}

void Rate::NoThanks() {
  Prefs().SetInt("alreadyRated", 1);
  Instance<MainScene>()->CloseCurrent();
}

void AddRatePopup(Run& run) {
  Popup& popup = AddMenu(run, "PopUpRate", "Enjoying it?", 700);
  AddChefCard(popup.Body(), "chef/cheer", "How do you like our burgers?", {0, 110}, 300);

  Object& holder = Named(AddImage(popup.Body(), "ui/well", {0, -140}, {570, 140}), "StarsHolder").Self();
  std::vector<Handle<Object>> stars;
  for (int star = 1; star <= kStars; ++star) {
    Button& button =
        AddPictureButton(holder, Key("StarBG", star), "ui/star-empty", {106 * float(star - 3), 0}, Vec2(100));
    stars.push_back(Named(AddImage(button.Face(), "ui/star", {}, Vec2(100)), "Star").Self().Hide());
  }
  Rate& rate = popup.Self().Add<Rate>(std::move(stars));
  for (int star = 1; star <= kStars; ++star) {
    holder.Child(star - 1).Require<Button>().clicked.Connect(rate, [&rate, star] { rate.RateClicked(star); });
  }
  AddButton(popup.Body(), "ButtonNoThanks", "No, thanks", {0, -332}, Hue::Blue, {320, 96})
      .clicked.Connect(rate, &Rate::NoThanks);
}

} // namespace zestova::sidegame
