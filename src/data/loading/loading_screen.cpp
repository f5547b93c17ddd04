/*
 * Starts loading the named screen first, so that the time the pictures take also serves the
 * loading, and then activates it.
 */
#include "data/loading/loading_screen.h"

#include "engine/draw/image.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"

namespace zestova {
namespace {

constexpr float kSecondsPerPicture = 0.1f;
constexpr std::size_t kLastStep = 19;

} // namespace

LoadingScreen::LoadingScreen(Image& anim, std::vector<std::string> loadingImage)
    : anim_(anim), loadingImage_(std::move(loadingImage)) {}

Routine LoadingScreen::FlipAndOpen() {
  Game().Screens().LoadAhead(sceneName_);
  // Steps 0 to 19 wait 0.1 s each, so two seconds pass whatever the number of pictures: with five,
  // the fifth stays up for the rest.
  for (std::size_t step = 0; step <= kLastStep; ++step) {
    co_await Seconds(kSecondsPerPicture);
    if (step < loadingImage_.size()) anim_->SetSprite(loadingImage_[step]);
  }
  Game().Screens().ActivateAhead();
}

} // namespace zestova
