/*
 * Builds the splash screen and, once it starts, loads the menu screen ahead while a bar follows
 * the progress. The menu is activated only after the bar has been set to full and a short wait has
 * passed.
 */
#include "sidegame/main_scene/splash.h"

#include "engine/scene/screens.h"
#include "sidegame/entry/curtain.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

constexpr float kShownFrom = 0.49f;
constexpr float kLingerSeconds = 1;

} // namespace

void IntroLoading::LoadSpashScreen(Run& run) {
  run.Screens().Load(kSplashScreen);
}

Splash::Splash(Image& progressBar) : progressBar_(progressBar) {}

void Splash::OnStarted() {
  Prefs().Add("appStartedNumber", 1);
  Start(LoadMenu());
}

Routine Splash::LoadMenu() {
  Screens& screens = Game().Screens();
  screens.LoadAhead(kMenuScreen);
  while (screens.AheadProgress() < kScreenLoaded) {
    // Up to 0.49 the bar stays empty, so the first fill it gets is already about half.
    if (screens.AheadProgress() > kShownFrom) progressBar_->SetFill(screens.AheadProgress());
    co_await NextFrame();
  }
  progressBar_->SetFill(1);
  co_await Seconds(kLingerSeconds);
  screens.ActivateAhead();
}

void BuildSplashScreen(Run& run) {
  Globals(run);
  AddCurtainPicture(run.Canvas());
  Image& bar = AddBar(run.Canvas(), "ProgressBar", {0, -340}, {540, 48}, Hue::Gold);
  bar.SetFill(0);
  run.Canvas().Add<Splash>(bar);
}

} // namespace zestova::sidegame
