#include "data/loading/loading_script.h"

#include "data/lists/plist_data_binary.h"
#include "data/screen_names.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/tap_area.h"
#include "engine/motion/animator.h"
#include "engine/scene/screens.h"
#include "platform/platform.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr std::array kBackgrounds{"loading/background-1", "loading/background-2", "loading/background-3"};
constexpr float kSecondsBeforeLoading = 0.9f;
constexpr float kLoadedAhead = 0.9f;

} // namespace

void LoadingScript::OnEnabled() {
  LoadingHandOff& handOff = Shared<LoadingHandOff>();
  handOff.overlayShown.Emit();
  // An overlay that takes over from one still on screen goes on with its picture, which the player would otherwise see
  // cut to another in the middle of the loading.
  if (!coverAtOnce || handOff.background.empty()) handOff.background = Rng().Pick(kBackgrounds);
  if (parts_.background) parts_.background->SetSprite(handOff.background);
  if (Shared<Platform>().reachability->IsOnline()) internetAvailable_ = true;
  isAnimPlayComplete_ = called_ = canLoadScene_ = false;
  const bool booting = allowLoadingScene && Game().Screens().Current() == kBootScreen;
  if (booting) handOff.SceneToBeLoaded = kMainMenuScreen;
  handOff.title = booting || (handOff.title && coverAtOnce && !allowLoadingScene);
  if (parts_.title) parts_.title->Self().Show(handOff.title);
  // Every showing fills a bar of its own: the one that leaves switches on a full bar, and the one that lifts from the
  // screen that opens starts again from nothing.
  SetFill(0);
  parts_.shield->SetEnabled(true);

  if (booting) {
    StartLoading();
  } else {
    parts_.animator->Play(std::exchange(coverAtOnce, false) ? kCoverState : kOpenState);
  }
}

void LoadingScript::StartLoading() {
  isAnimPlayComplete_ = true;
  if (allowLoadingScene) Start(Load());
}

void LoadingScript::DisableMePlease() {
  if (isAnimPlayComplete_ && !allowLoadingScene) Self().Hide();
}

// The overlay keeps to real time: it covers every control, so a paused game beneath it could never be resumed.
Routine LoadingScript::Load() {
  co_await RealSeconds(kSecondsBeforeLoading);
  if (internetAvailable_) Game().Screens().LoadAhead(Shared<LoadingHandOff>().SceneToBeLoaded);
  co_await Until([this] { return Shared<PlistDataBinary>().isDataSet; });
  canLoadScene_ = true;
}

void LoadingScript::OnFrame() {
  try {
    Advance();
  } catch (const std::exception& error) {
    LogError("Error is:- {}", error.what());
    Game().RequestQuit();
    throw;
  }
}

void LoadingScript::Advance() {
  if (fill_ < 1 && isAnimPlayComplete_) SetFill(fill_ + 0.5f / loadingTime * Time().realDelta);
  if (fill_ < 1) return;
  if (!allowLoadingScene) return Close();
  if (called_ || !canLoadScene_) return;

  Screens& screens = Game().Screens();
  LoadingHandOff& handOff = Shared<LoadingHandOff>();
  if (!internetAvailable_) {
    screens.Load(handOff.SceneToBeLoaded);
    called_ = handOff.arriving = true;
  } else if (screens.AheadProgress() >= kLoadedAhead) {
    screens.ActivateAhead();
    called_ = handOff.arriving = true;
  }
}

// The screen shows through as the overlay fades, so a tap from then on is meant for it.
void LoadingScript::Close() {
  parts_.shield->SetEnabled(false);
  parts_.animator->Keep(kCloseState);
}

void LoadingScript::SetFill(float fill) {
  fill_ = std::clamp(fill, 0.f, 1.f);
  parts_.loadingBar->SetFill(fill_);
  parts_.percent->Set(fmt::format("{:.0f}%", fill_ * 100));
}

LoadingScript& LoadingOverlay(Run& run) {
  for (Object* child : run.Canvas().Children()) {
    if (LoadingScript* overlay = child->Get<LoadingScript>()) return *overlay;
  }
  if (!run.Templates().Has("Loading")) Log("Couldnt find loading screen");
  return run.Templates().Embed("Loading", run.Canvas(), "Loading").Require<LoadingScript>();
}

void OpenThroughLoading(Run& run, std::string_view screen) {
  LoadingScript& overlay = LoadingOverlay(run);
  if (overlay.allowLoadingScene && overlay.Self().IsShown()) return;
  run.Shared<LoadingHandOff>().SceneToBeLoaded = screen;
  overlay.allowLoadingScene = true;
  // An overlay that was still lifting starts afresh, from where it covers.
  overlay.coverAtOnce = overlay.Self().IsShown();
  overlay.Self().Hide().Show().Wake();
}

void CoverArrival(Run& run, const ScreenPlan& plan) {
  if (!std::exchange(run.Shared<LoadingHandOff>().arriving, false) || !plan.coveredOnArrival) return;
  LoadingScript& overlay = LoadingOverlay(run);
  overlay.allowLoadingScene = false;
  overlay.coverAtOnce = true;
  overlay.Self().Show();
}

} // namespace zestova
