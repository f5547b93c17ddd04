/*
 * Builds a popup that holds two explanation panels in the same place, and registers it as a
 * template. Both panels come from one layout and differ only in the Explanation they are given.
 * The InfoPopup on the root then shows one and hides the other.
 */
#include "data/popups/info_popup.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"

namespace zestova {
namespace {

struct Explanation {
  const char* name;
  const char* icon;
  const char* heading;
  const char* text;
};
constexpr Explanation kLives{"InfoPanel1", "ui/heart", "Your Lives",
                             "Losing or quitting a level costs one life. Lives come back with time, up to five."};
constexpr Explanation kRefill{"InfoPanel2", "ui/gem", "Quick Refill",
                              "Out of lives? Spend a few gems to fill all five hearts, or watch a video for one."};

constexpr Vec2 kPanelSize{720, 400};
// The card spans x from -305 to -75 and the well below from -58 to 302, which leaves a gap of 17
// between them. Changing one width or position means checking the other.
constexpr Vec2 kCardAt{-190, -14}, kCardSize{230, 240};
constexpr Vec2 kWellAt{122, -14}, kWellSize{360, 230};

Object& AddExplanation(Object& body, const Explanation& explanation) {
  Object& panel = body.AddChild(explanation.name);
  AddImage(panel, "ui/card-gold", kCardAt, kCardSize);
  AddImage(panel, "ui/rays", kCardAt, {210, 210});
  AddImage(panel, explanation.icon, kCardAt, {140, 140});
  Object& well = AddImage(panel, "ui/well", kWellAt, kWellSize).Self();
  AddLabel(well, explanation.heading, {0, 68}, 36, {320, 0});
  AddNote(well, explanation.text, {0, -30}, 25, {316, 130});
  return panel;
}

void BuildInfoPopup(Object& root) {
  Popup& frame = AddPopupFrame(
      root, {.title = "Lives", .size = kPanelSize, .closeState = "infoLifePopupClose", .closeSeconds = 0.45f});
  // The order counts: InfoPopup takes the first panel for ID 1 and the second for ID 2.
  Object& first = AddExplanation(frame.Body(), kLives);
  Object& second = AddExplanation(frame.Body(), kRefill);
  frame.closeButton->clicked.Connect(root.Add<InfoPopup>(frame, first, second), &InfoPopup::OnCrossButton);
}

} // namespace

void RegisterInfoPopup(Run& run) {
  run.Templates().Register("InfoPopup", BuildInfoPopup);
}

} // namespace zestova
