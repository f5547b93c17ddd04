/*
 * Runs a full-screen advertisement, either a still poster or, when it has a progress bar, a clip
 * that reports when it was watched to the end.
 */
#include "platform/desktop/ads/full_screen_ad.h"

#include "engine/draw/image.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "engine/widgets/button.h"

namespace zestova {
namespace {

constexpr float kClipSeconds = 5;
constexpr float kSecondsBeforeClose = 1, kClipSecondsBeforeClose = 3;

} // namespace

void FullScreenAd::OnStarted() {
  parts_.poster->clicked.Connect(*this, [this] { clicked.Emit(); });
  parts_.close->clicked.Connect(*this, &FullScreenAd::Close);
  // The close button comes after 3 of the clip's 5 seconds, so a player can leave early, and
  // watched is then not emitted.
  AfterRealSeconds(parts_.progress ? kClipSecondsBeforeClose : kSecondsBeforeClose,
                   [this] { parts_.close->Self().Show(); });
  if (parts_.progress) Start(PlayClip());
}

Routine FullScreenAd::PlayClip() {
  for (float played = 0; played < kClipSeconds; played += Time().realDelta) {
    parts_.progress->SetFill(played / kClipSeconds);
    co_await NextFrame();
  }
  watched.Emit();
  Close();
}

void FullScreenAd::Close() {
  // Stops a running clip first, so that watched cannot follow closed.
  StopRoutines();
  parts_.popup->CloseAndDestroy();
  closed.Emit();
}

} // namespace zestova
