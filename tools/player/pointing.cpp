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

Object* ReachedAt(const Run& run, Vec2 pixel) {
  Stage stage;
  stage.Arrange(run);
  const TapArea* area = stage.Pick(pixel);
  const auto* button = dynamic_cast<const Button*>(area);
  return area && (!button || button->IsInteractable()) ? &area->Self() : nullptr;
}

std::optional<Vec2> ButtonWithin(const Object& holder) {
  if (!holder.IsShown()) return std::nullopt;
  if (holder.Get<Button>() && ReachedAt(holder.Game(), PixelOf(holder)) == &holder) return PixelOf(holder);
  for (const Object* child : holder.Children()) {
    if (const std::optional<Vec2> pixel = ButtonWithin(*child)) return pixel;
  }
  return std::nullopt;
}

std::optional<Vec2> PopupCloseButton(const Run& run) {
  for (const Popup* popup : run.FindAll<Popup>()) {
    if (!popup->closeButton || popup->Self().Require<Animator>().IsPlaying()) continue;
    if (const std::optional<Vec2> pixel = ButtonWithin(popup->closeButton->Self())) return pixel;
  }
  return std::nullopt;
}

} // namespace zestova
