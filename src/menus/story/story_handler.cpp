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

} // namespace

void StoryHandler::OnStarted() {
  Instance<AdsHandler>()->ToggleBannerVisibility(false);
  parts.SkipBtn->Self().Hide();
  After(kSecondsBeforeSkip, [this] { parts.SkipBtn->Self().Show(); });
}

void StoryHandler::TurnPage() {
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
