/*
 * Shows a hint in two steps: Shield brings up the root with the message hidden and lets no tap
 * through, then Present fills in the parts and sets which taps may pass. The layout then follows
 * the subject as it moves.
 */
#include "menus/hints/hint_view.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"

namespace zestova {

void HintView::Shield() {
  opening_ = Opening::None;
  parts.TutMsgBox->Hide();
  parts.tutIndicationLayer->Hide();
  Self().Show();
}

void HintView::Present(std::string_view message, bool sad, Handle<Object> subject, Opening opening, Arrow arrow) {
  subject_ = subject;
  opening_ = opening;
  arrow_ = arrow;
  parts.tutMsgText->Set(message);
  parts.chefImg->SetSprite(sad ? "chef/sad" : "chef/welcome");
  parts.TutMsgBox->Show();
  parts.tutIndicationLayer->Show(bool(subject));
  parts.subjectButton->Self().Show(opening == Opening::None);
  // Arranges the parts at once, so that they are not seen for a moment round the previous subject.
  OnAnimate();
}

bool HintView::LetsThrough(Vec2 canvasPoint) const {
  return opening_ == Opening::Everywhere || (opening_ == Opening::Subject && Hole().Contains(canvasPoint));
}

Rect HintView::Hole() const {
  return subject_ ? subject_->CanvasBounds() : Rect();
}

// The subject may still be springing open, and the window may change its shape.
void HintView::OnAnimate() {
  ArrangeHint(parts, Hole(), arrow_);
}

} // namespace zestova
