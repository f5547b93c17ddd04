#include "menus/story/story_handler.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/widgets/button.h"
#include "menus/title/first_play.h"
#include "services/ads/ads_handler.h"

namespace zestova {
namespace {

constexpr float kSecondsBeforeSkip = 22;
/// As long as a page takes to turn. A second tap in that time is the same tap again, as a quick double click is.
constexpr double kTurnSeconds = 0.35;

} // namespace

void StoryHandler::OnStarted() {
  Instance<AdsHandler>()->ToggleBannerVisibility(false);
  parts.SkipBtn->Self().Hide();
  After(kSecondsBeforeSkip, [this] { parts.SkipBtn->Self().Show(); });
}

void StoryHandler::TurnPage() {
  const double now = Game().time.realNow;
  if (now < turnedAt_ + kTurnSeconds) return;
  turnedAt_ = now;
  if (page_ + 1 == parts.pages.size()) return ContinueBtnPressed();
  PlayClick(*this);
  parts.pages[page_]->Hide();
  parts.pages[++page_]->Show();
}

void StoryHandler::ContinueBtnPressed() {
  Prefs().SetFlag(SharedPreferences::isStoryFinished, true);
  PrepareForFirtTime(Game());
}

} // namespace zestova
