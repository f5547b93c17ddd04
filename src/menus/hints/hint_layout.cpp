/*
 * Builds the hint's objects once and arranges them round a subject as often as asked. AddHintView
 * makes a hidden root above the map, with an indicator of shade, hole and arrow and a message box
 * with the chef and the buttons, and records them in the view's parts. ArrangeHint works only on
 * those parts, so they must all be filled before it runs. It dims everything but the subject and
 * keeps arrow and message out of its way.
 */
#include "engine/draw/view.h"
#include "engine/kit/ornaments.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "menus/hints/hint_view.h"
#include "menus/widgets/menu_widgets.h"

namespace zestova {
namespace {

constexpr Vec2 kBoxSize{900, 176};
/// The message stands at the foot of the screen, or higher up when its subject reaches below kLowSubject.
constexpr float kBoxAboveFoot = 104, kBoxRaised = 170, kLowSubject = -130;
constexpr Color kShade = kShadeColor.WithAlpha(0.6f);
// kFar only needs to reach past the canvas's edges, so that the shade leaves no bright border.
constexpr float kHoleMargin = 23, kFar = 2000;
/// A wide subject this near the top edge is a counter in a row of them, which a sideways arrow would cover.
constexpr float kTopRow = 110;

Image& AddShadePiece(Object& parent, std::string_view sprite) {
  // The size is provisional, since Cover sets the real one. Stretching lets one picture fill any
  // shape.
  Image& piece = AddImage(parent, sprite, {}, Vec2(100));
  piece.fit = Image::Fit::Stretch;
  piece.color = kShade;
  return piece;
}

void AddIndicator(Object& root, HintView::Parts& parts) {
  Object& indicator = root.AddChild("Indicator");
  // ArrangeHint uses the four by index: above, below, left and right of the hole.
  for (Handle<Object>& shade : parts.shades) shade = AddShadePiece(indicator, "ui/white").Self();
  parts.hole = AddShadePiece(indicator, "menus/hole").Self();
  AddImage(*parts.hole, "ui/highlight").Self().fillsParent = true;
  // Lies over the subject and takes its taps for the hint. Present hides it when taps should reach
  // the real control instead.
  parts.subjectButton = AddPictureButton(*parts.hole, "Subject", "", {});
  parts.subjectButton->Self().fillsParent = true;
  parts.arrow = indicator.AddChild("Arrow");
  Bob(AddImage(*parts.arrow, "ui/arrow", {}, Vec2(72)).Self(), 14, 0.9f);
  parts.tutIndicationLayer = indicator;

  AnimateWhenShown(indicator, "Appear").Track(indicator, Property::Alpha, {{0, 0}, {0.2f, 1}});
}

void AddMessageBox(Object& root, HintView::Parts& parts) {
  Object& box = AddImage(root, "ui/bubble", {}, kBoxSize).Self();
  box.name = "MessageBox";
  box.Add<TapArea>();
  parts.tutMsgText = AddNote(box, "", {26, 4}, 29, {490, 132});
  parts.tutMsgText->Self().name = "Message";

  parts.chefButton = AddPictureButton(box, "Chef", "", {-346, 56}, {190, 260});
  parts.chefImg = AddImage(parts.chefButton->Face(), "chef/welcome", {-6, -131});
  parts.chefImg->Self().scale = Vec2(0.62f);
  parts.okButton = AddButton(box, "OkBtn", "OK", {354, 0}, Hue::Green, {140, 80});
  // As large as the box, so a tap anywhere on the message continues. The invitation hangs on its
  // face and so comes and goes with it.
  parts.continueButton = AddPictureButton(box, "ContinueBtn", "", {}, kBoxSize);
  Object& invitation = parts.continueButton->Face().AddChild("Invitation", {354, 0});
  Bob(AddImage(invitation, "ui/hand", {0, 24}, Vec2(66)).Self(), 8, 0.9f);
  AddLabel(invitation, "Tap to continue", {0, -38}, 22, {130, 54});
  parts.TutMsgBox = box;

  AnimateWhenShown(box, "Appear").Track(box, Property::Scale, {{0, 0.8f}, {0.25f, 1, Ease::OutBack}});
}

// Turns corners into a centre and a size: from {-23, -23} to {123, 73} becomes centre {50, 25} and
// size {146, 96}.
void Cover(Object& object, const Rect& area) {
  object.Place(area.Centre()).size = area.Size();
}

} // namespace

HintView& AddHintView(Object& parent) {
  Object& root = parent.AddFillingChild("Hint").Hide();
  root.layer = layer::kHint;
  HintView& view = root.Add<HintView>();
  // The view sits on the same root as this tap area, so the captured reference lasts as long as
  // the area that uses it.
  root.Add<TapArea>().letsThrough = [&view](Vec2 point) { return view.LetsThrough(point); };
  AddIndicator(root, view.parts);
  AddMessageBox(root, view.parts);
  return view;
}

void ArrangeHint(const HintView::Parts& parts, const Rect& hole, HintView::Arrow arrow) {
  // The subject with a rim: a hole from {0, 0} to {100, 50} grows to {-23, -23} to {123, 73}.
  const Rect outer{hole.min - kHoleMargin, hole.max + kHoleMargin};
  Cover(*parts.hole, outer);
  // The pieces above and below run the full width, while those at the sides are only as high as
  // the hole. They meet without overlapping, since two layers of translucent shade would show as a
  // darker band.
  Cover(*parts.shades[0], {{-kFar, outer.max.y}, {kFar, kFar}});
  Cover(*parts.shades[1], {{-kFar, -kFar}, {kFar, outer.min.y}});
  Cover(*parts.shades[2], {{-kFar, outer.min.y}, {outer.min.x, outer.max.y}});
  Cover(*parts.shades[3], {{outer.max.x, outer.min.y}, {kFar, outer.max.y}});

  // The arrow points up at a subject in the top row, and otherwise from one of its sides.
  const bool fromBelow =
      outer.max.y > parts.arrow->Game().View().CanvasSize().y / 2 - kTopRow && hole.Size().x > 2 * hole.Size().y;
  // A subject at x = -300 gets its arrow on the right when the arrow is FacingTheMiddle, and on
  // the left otherwise; right of the middle it is the other way round.
  const bool fromTheRight = (hole.Centre().x <= 0) == (arrow == HintView::Arrow::FacingTheMiddle);
  if (fromBelow) {
    parts.arrow->Place({hole.Centre().x, outer.min.y - 30});
    // The picture points down when it is not turned, so half a turn aims it up at the subject.
    parts.arrow->rotation = 180;
  } else {
    parts.arrow->Place({fromTheRight ? outer.max.x + 30 : outer.min.x - 30, hole.Centre().y});
    parts.arrow->rotation = fromTheRight ? -90 : 90;
  }

  // A subject that reaches down to -200 would lie behind the box at the foot, so the box moves to
  // 170 above the centre.
  const bool raised = hole.min.y < kLowSubject;
  parts.TutMsgBox->Anchor(raised ? anchor::kCentre : anchor::kBottom).Place({0, raised ? kBoxRaised : kBoxAboveFoot});
}

} // namespace zestova
