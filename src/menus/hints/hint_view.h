#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace zestova {

class Button;
class Image;
class Text;

/// How a hint of the map looks: the chef with her message, and a shade with a hole around what she speaks of.
/// While its object is shown nothing beneath takes taps, unless the hint leaves the town open.
class HintView : public Component {
public:
  struct Parts {
    Handle<Object> TutMsgBox, tutIndicationLayer, hole, arrow;
    /// Above, below, left and right of the hole.
    std::array<Handle<Object>, 4> shades;
    Handle<Image> chefImg;
    Handle<Text> tutMsgText;
    Handle<Button> okButton, chefButton, continueButton, subjectButton;
  };
  /// Where taps go on to what lies beneath.
  enum class Opening { None, Subject, Everywhere };
  /// Where the arrow stands: on the subject's side that faces the middle of the screen, or on its far side, for a
  /// subject whose neighbours stand towards the middle.
  enum class Arrow { FacingTheMiddle, Outside };
  Parts parts;

  /// Takes all taps, and shows nothing yet.
  void Shield();
  void Present(std::string_view message, bool sad, Handle<Object> subject, Opening opening,
               Arrow arrow = Arrow::FacingTheMiddle);
  bool LetsThrough(Vec2 canvasPoint) const;

  void OnAnimate() override;

private:
  Rect Hole() const;

  Handle<Object> subject_;
  Opening opening_ = Opening::None;
  Arrow arrow_ = Arrow::FacingTheMiddle;
};

/// Adds the hidden view to `parent`, which fills the canvas.
HintView& AddHintView(Object& parent);
/// Lays shade, arrow and message out around `hole`, a part of the canvas.
void ArrangeHint(const HintView::Parts& parts, const Rect& hole,
                 HintView::Arrow arrow = HintView::Arrow::FacingTheMiddle);

} // namespace zestova
