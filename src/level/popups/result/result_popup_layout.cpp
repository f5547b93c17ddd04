/*
 * Lays out the frame that both result popups share, with the panel on the right and the chef
 * rising on the left. The chef's animation also times the opening: its end is reported through
 * `AnimationEndingEvent`, and the buttons are timed to `ResultLook::openSeconds`.
 */
#include "data/popups/popup_utilities.h"
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "level/popups/popup_pieces.h"
#include "level/popups/result/result_popup.h"

namespace zestova {

namespace {

constexpr Vec2 kPanelAt{215, 22}, kPanelSize{660, 580};
constexpr Vec2 kChefAt{-385, -22};
constexpr float kChefScale = 1.36f;

} // namespace

Popup& AddResultFrame(Object& root, const ResultLook& look) {
  Popup& frame = AddPopupFrame(root, {.title = look.title, .size = kPanelSize, .shade = 0.55f});
  RevealAtEndOfOpening(frame.closeButton->Self(), look);

  Object& chef = root.AddChild("Chef", kChefAt).Anchor(anchor::kBottom);
  chef.scale = Vec2(kChefScale);
  AddImage(chef, look.chef).Self().name = "Figure";
  // The chef was added after the panel, so the panel has to be brought in front again.
  frame.Body().Place(kPanelAt).BringToFront();

  auto& ending = chef.Add<AnimationEndingEvent>();
  auto& animator = chef.Add<Animator>(Clock::Real);
  animator.State("Rise")
      .Track(chef, Property::OffsetY, {{0, -620}, {0.45f, 0, Ease::Out}})
      .Lasting(look.openSeconds)
      .OnEnd(ending, [&ending] { ending.OnAnimationFinishedPlaying(); });
  animator.PlayWhenShown("Rise");
  return frame;
}

void RevealAtEndOfOpening(Object& button, const ResultLook& look) {
  // Starts a little early: an opening of 0.9 seconds brings the button in after 0.75.
  PopIn(button, look.openSeconds - 0.15f);
}

} // namespace zestova
