/*
 * Finds buttons outside a popup whose visible pictures touch the popup's own buttons. One look at
 * the screen sorts the button pictures into the popup's and the others; each other picture then
 * loses what the panel covers, and what remains is compared with the popup's.
 */
#include "support/overlaps.h"

#include "drive/look.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"

#include <algorithm>

namespace zestova {
namespace {

// An object counts as within itself.
bool IsWithin(const Object* object, const Object& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

/// The parts of `rect` that lie outside `cover`.
std::vector<Rect> Outside(const Rect& rect, const Rect& cover) {
  const Rect inside = rect.Intersection(cover);
  if (inside.Empty()) return {rect};
  // Strips above and below take the full width, those left and right only the height of the
  // overlap, so none overlap. For a rect from (0,0) to (10,10) and a cover from (4,4) to (20,20),
  // (0,0)-(10,4) and (0,4)-(4,10) remain.
  std::vector<Rect> parts{Rect{rect.min, {rect.max.x, inside.min.y}}, Rect{{rect.min.x, inside.max.y}, rect.max},
                          Rect{{rect.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
                          Rect{{inside.max.x, inside.min.y}, {rect.max.x, inside.max.y}}};
  std::erase_if(parts, [](const Rect& part) { return part.Empty(); });
  return parts;
}

} // namespace

std::vector<std::string> ButtonsShowingUnder(Run& run, const Object& popup) {
  std::vector<Rect> own, others;
  std::vector<std::string> paths;
  Rect panel;
  for (const Sighting& seen : Look(run)) {
    if (seen.sprite == "ui/panel" && IsWithin(seen.object, popup)) panel = seen.rect;
    // A button shows by its pictures; its tap area may stay where it has faded out.
    const Button* button = seen.object->GetInParents<Button>();
    if (!button || seen.sprite.empty()) continue;
    if (IsWithin(seen.object, popup)) {
      own.push_back(seen.rect);
    } else {
      // Both lists grow together, as the index below pairs them.
      others.push_back(seen.rect);
      paths.push_back(button->Self().Path());
    }
  }
  std::vector<std::string> under;
  for (std::size_t index = 0; index < others.size(); ++index) {
    // What the popup's panel hides does not show.
    for (const Rect& part : Outside(others[index], panel)) {
      if (std::ranges::any_of(own, [&](const Rect& mine) { return !mine.Intersection(part).Empty(); })) {
        // A button with several pictures is listed once.
        if (std::ranges::find(under, paths[index]) == under.end()) under.push_back(paths[index]);
        break;
      }
    }
  }
  return under;
}

} // namespace zestova
