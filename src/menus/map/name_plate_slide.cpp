#include "menus/map/name_plate_slide.h"

#include "engine/behaviour.h"
#include "engine/draw/view.h"
#include "engine/widgets/button.h"

#include <algorithm>
#include <cmath>

namespace zestova {
namespace {

/// Room between a plate and a button, and around a button for the caption under it, in canvas units.
constexpr float kGap = 8, kButtonMargin = 10;
/// A plate that would have to slide further than this from its building has no building left to name.
constexpr float kFarthestSlide = 120;
constexpr float kFadeSeconds = 0.15f;

/// A button with the caption that hangs below it, which is wider than the button.
Rect WithItsCaption(const Object& button) {
  Rect drawn = button.CanvasBounds();
  for (const Object* part : button.Children()) {
    const Rect more = part->IsShown() ? WithItsCaption(*part) : Rect();
    if (!more.Empty()) drawn = drawn.Empty() ? more : drawn.Union(more);
  }
  return drawn;
}

} // namespace

void NamePlateSlide::OnCreated() {
  home_ = Self().position.x;
}

void NamePlateSlide::OnAnimate() {
  Object& plate = Self();
  plate.position.x = home_;
  const Rect at = plate.CanvasBounds();
  const float halfWidth = Game().View().CanvasSize().x / 2;
  float low = -halfWidth, high = halfWidth;
  const Object* buttons = Game().Canvas().Find("Buttons");
  if (buttons && buttons->IsShown() && buttons->alpha > 0.5f) {
    for (const Object* child : buttons->Children()) {
      if (!child->IsShown() || !child->Get<Button>()) continue;
      const Rect button = WithItsCaption(*child);
      if (button.max.y + kButtonMargin < at.min.y || button.min.y - kButtonMargin > at.max.y) continue;
      if (button.Centre().x < 0) {
        low = std::max(low, button.max.x);
      } else {
        high = std::min(high, button.min.x);
      }
    }
  }
  const float half = at.Size().x / 2;
  const float wanted = std::clamp(at.Centre().x, low + half + kGap, std::max(low + half + kGap, high - half - kGap));
  const float slide = wanted - at.Centre().x;
  const bool fits = high - low >= at.Size().x + 2 * kGap && std::abs(slide) <= kFarthestSlide;
  if (at.Size().x > 0) plate.position.x = home_ + slide * plate.RectSize().x / at.Size().x;
  const float step = Time().realDelta / kFadeSeconds;
  plate.alpha = std::clamp(plate.alpha + (fits ? step : -step), 0.f, 1.f);
}

} // namespace zestova
