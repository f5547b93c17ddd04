/*
 * While focused, OnFrame edits a copy of the text from the frame's input and hands it to SetText,
 * which redraws the label. OnClick gives the focus.
 */
#include "engine/widgets/text_field.h"

#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/run.h"

namespace zestova {

TextField::TextField(Text& label, std::string placeholder) : label_(label), placeholder_(std::move(placeholder)) {
  ShowText();
}

void TextField::SetText(std::string text) {
  text_ = std::move(text);
  ShowText();
}

void TextField::OnClick() {
  focused_ = true;
  ShowText();
}

void TextField::OnFrame() {
  constexpr std::size_t kLongest = 64;
  if (!focused_) return;
  Input& input = Game().Input();
  std::string text = text_;
  for (const char typed : input.Typed()) {
    // Only printable ASCII gets in, and typing stops at 64 characters; SetText itself has no such
    // limit.
    if (typed >= ' ' && typed <= '~' && text.size() < kLongest) text += typed;
  }
  if (input.KeyPressed(Keyboard::Backspace) && !text.empty()) text.pop_back();
  // Settled before SetText, so that the redrawn label loses its cursor in the same frame.
  focused_ = !input.KeyPressed(Keyboard::Enter) && !(input.PointerPressed() && input.UnderPointer() != &Self());

  const bool edited = text != text_;
  SetText(std::move(text));
  if (edited) changed.Emit(text_);
}

void TextField::ShowText() {
  const bool hinting = text_.empty() && !focused_;
  label_->Set(hinting ? placeholder_ : focused_ ? text_ + '_' : text_);
  label_->Self().alpha = hinting ? 0.5f : 1;
}

} // namespace zestova
