/*
 * A click shows the list, whose rows call Choose to hide it, update the label and emit changed.
 */
#include "engine/widgets/drop_down.h"

#include "engine/draw/text.h"
#include "engine/scene/object.h"

namespace zestova {

DropDown::DropDown(Object& face, Object& list, std::vector<std::string> options)
    : Button(face), list_(list), options_(std::move(options)) {}

void DropDown::SetValue(int option) {
  // An option out of range throws here, before value_ changes.
  label->Set(options_.at(option));
  value_ = option;
}

void DropDown::Choose(int option) {
  list_->Hide();
  if (option == value_) return;
  SetValue(option);
  changed.Emit(option);
}

void DropDown::OnClick() {
  if (IsInteractable()) list_->Show();
}

} // namespace zestova
