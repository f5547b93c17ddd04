/*
 * Decides afresh in each OnAnimate whether time is held, from the popups shown directly under the
 * level's canvas or under RunLong.
 */
#include "level/controller/popup_watch.h"

#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "engine/scene/time_hold.h"
#include "level/controller/main_game_controller.h"
#include "level/popups/offers/continue_offer.h"

namespace zestova {
namespace {

bool ShowsAPopup(const Object& canvas) {
  for (int index = 0; index < canvas.ChildCount(); ++index) {
    const Object& child = canvas.Child(index);
    // The level's own offers choose when to stop it.
    if (child.IsShownItself() && child.Get<Popup>() && !child.Get<ContinueOffer>()) return true;
  }
  return false;
}

} // namespace

PopupWatch::PopupWatch(MainGameController& controller) : controller_(controller) {}

void PopupWatch::OnAnimate() {
  // HasEnded comes first, so popups over an ended level do not hold time.
  Shared<TimeHold>().held = !controller_->HasEnded() && (ShowsAPopup(Game().Canvas()) || ShowsAPopup(Game().RunLong()));
}

void PopupWatch::OnDisabled() {
  // The hold is shared, so it could otherwise outlast this component.
  Shared<TimeHold>().held = false;
}

} // namespace zestova
