/*
 * Builds the objects of the chef and her bubble and hands them to a ChefPanel, which places and
 * fills them for each hint.
 */
#include "kitchen/service/tutorials/overlay/chef_panel.h"

#include "engine/kit/kit.h"
#include "engine/motion/animator.h"
#include "kitchen/service/tutorials/overlay/hint.h"

namespace zestova {

ChefPanel& AddChefPanel(Object& parent) {
  Object& panel = parent.AddChild("TutMain");
  Object& stand = panel.AddChild("TutChef");
  Image& chef = AddImage(stand, Hint().chef, {0, -4});
  // Runs on real time, because tutorial steps may set the time scale to 0 and she must still move.
  Animator& moves = stand.Add<Animator>(Clock::Real);
  // Slides the picture up from 430 below, not the stand, whose position belongs to
  // ChefPanel::Take.
  moves.State("Enter").Track(chef.Self(), Property::OffsetY, {{0, -430}, {0.32f, 0, Ease::Out}}).Then("Breathe");
  moves.State("Breathe").Track(chef.Self(), Property::ScaleY, {{0, 1}, {1.3f, 1.014f}, {2.6f, 1}}).Loop();

  Object& bubble = panel.AddChild("Speech");
  bubble.Add<Image>("ui/bubble");
  Object& tail = bubble.AddChild("Tail");
  AddImage(tail, "ui/bubble-tail");
  Text& text = AddNote(bubble, "", {}, ChefPanel::kTextSize);
  text.Self().name = "TutTxt";
  text.style.color = kCocoa;
  // Placed at the origin for now; Take sets its position and shows or hides it.
  Button& ok = AddButton(bubble, "OkBtn", "OK", {}, Hue::Green, ChefPanel::kOkSize);
  bubble.Add<Animator>(Clock::Real)
      .State("Pop")
      .Track(bubble, Property::Scale, {{0, 0.8f}, {0.28f, 1, Ease::OutBack}})
      .Track(bubble, Property::Alpha, {{0, 0}, {0.12f, 1}});
  return panel.Add<ChefPanel>(ChefPanel::Parts{stand, chef, bubble, tail, text, ok});
}

} // namespace zestova
