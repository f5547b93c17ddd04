/*
 * Finds the window pixel at which to tap an object, and gives a popup's close button only when a
 * tap there would land on it.
 */
#include "player/pointing.h"

#include "engine/draw/stage.h"
#include "engine/draw/view.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "engine/widgets/button.h"

namespace zestova {

Vec2 PixelOf(const Object& object) {
  const TapArea* area = object.Get<TapArea>();
  return (object.Game().View().ToWindow(object.InSpace()) * object.ToSpace())(area ? area->Area().Centre() : Vec2());
}

std::optional<Vec2> PopupCloseButton(const Run& run) {
  Stage stage;
  stage.Arrange(run);
  for (const Popup* popup : run.FindAll<Popup>()) {
    if (!popup->closeButton || popup->Self().Require<Animator>().IsPlaying()) continue;
    const Vec2 pixel = PixelOf(popup->closeButton->Self());
    // Picking at the button's own pixel passes over a button that something else covers, and the
    // search goes on to the next popup.
    if (stage.Pick(pixel) == popup->closeButton.Get()) return pixel;
  }
  return std::nullopt;
}

} // namespace zestova
