/*
 * Arranges the run's objects on a stage and goes through them back to front. The area of a
 * picture, text or tap area is moved into window pixels and cut to what is in view; objects with
 * nothing left are skipped. The stage then tells what a tap at the centre of the remainder would
 * reach.
 */
#include "drive/look.h"

#include "engine/draw/image.h"
#include "engine/draw/stage.h"
#include "engine/draw/text.h"
#include "engine/draw/view.h"
#include "engine/scene/run.h"
#include "engine/widgets/button.h"

namespace zestova {
namespace {

constexpr float kFaintest = 0.01f;

template <class T>
T* ActiveOn(const Object& object) {
  T* component = object.Get<T>();
  return component && component->IsActive() ? component : nullptr;
}

Rect AreaOf(Text& text) {
  const Object& object = text.Self();
  const Vec2 box = object.RectSize();
  if (box.x > 0 && box.y > 0) return Rect::Around({}, box);
  const Vec2 extent = text.Extent() * (UnitsPerArtPixel(object.InSpace()) / kCanvasUnitsPerArtPixel);
  // Used when the box lacks a width or height. With a width of 0 and an extent of 40, left
  // alignment moves the centre to 20, so the text spans 0 to 40.
  const float side = text.style.align == Align::Left ? -1 : text.style.align == Align::Right ? 1 : 0;
  return Rect::Around({side * (box.x - extent.x) / 2, 0}, extent);
}

} // namespace

bool Sighting::IsTappable() const {
  const Button* button = object->GetInParents<Button>();
  return button && reached == &button->Self() ? button->IsInteractable() : reached == object;
}

std::vector<Sighting> Look(Run& run) {
  Stage stage;
  stage.Arrange(run);
  std::vector<Sighting> sightings;
  for (const Placed& placed : stage.BackToFront()) {
    Sighting seen{placed.object};
    Rect area;
    if (Image* image = ActiveOn<Image>(*placed.object);
        image && !image->SpriteName().empty() && placed.alpha > kFaintest) {
      seen.sprite = image->SpriteName();
      area = image->Area();
    }
    if (Text* text = ActiveOn<Text>(*placed.object); text && !text->Get().empty() && placed.alpha > kFaintest) {
      seen.text = text->Get();
      area = AreaOf(*text);
    }
    // Comes last, so a tap area decides the rectangle over picture and text, and counts however
    // faint the object is.
    if (const TapArea* tapArea = ActiveOn<TapArea>(*placed.object)) area = tapArea->Area();
    seen.rect = placed.toWindow(area).Intersection(placed.clip).Intersection(run.View().Screen());
    if (area.Empty() || seen.rect.Empty()) continue;

    const TapArea* picked = stage.Pick(seen.rect.Centre());
    seen.reached = picked ? &picked->Self() : nullptr;
    sightings.push_back(std::move(seen));
  }
  return sightings;
}

} // namespace zestova
