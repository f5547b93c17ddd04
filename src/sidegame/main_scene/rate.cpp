/*
 * Handles the answer to the rate prompt: either way it is stored first, then the popup closes.
 */
#include "sidegame/main_scene/rate.h"

#include "engine/behaviour.h"
#include "services/identity/links.h"
#include "sidegame/main_scene/main_scene.h"

namespace zestova::sidegame {
namespace {

constexpr int kStarsForStorePage = 4;
constexpr float kCloseDelay = 0.5f;

} // namespace

void Rate::RateClicked(int stars) {
  Prefs().SetInt("alreadyRated", 1);
  // Taps stay off during the half second before closing, so a second star cannot be counted.
  Self().takesTaps = false;
  for (int star = 0; star < stars; ++star) stars_[star]->Show();
  // Four or five stars lead to the store page; fewer just close.
  if (stars >= kStarsForStorePage) OpenStorePage(Game());
  After(kCloseDelay, [this] { Instance<MainScene>()->CloseCurrent(); });
}

void Rate::NoThanks() {
  Prefs().SetInt("alreadyRated", 1);
  Instance<MainScene>()->CloseCurrent();
}

} // namespace zestova::sidegame
