/*
 * The ring's fill amount is the only progress kept, so starting, advancing and the test for full
 * all go through it.
 */
#include "kitchen/stations/timer_bar.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"

namespace zestova {

TimerBar::TimerBar(Image& fill, Object& outline) : fill_(fill), outline_(outline) {}

void TimerBar::Reset() {
  fill_->SetFill(0);
  outline_->Hide();
  Self().Show();
}

void TimerBar::Advance(float seconds) {
  if (IsFull()) return;
  outline_->Show();
  // With 2 seconds and a frame of 0.5, a call adds 0.25. Zero or negative seconds fill the bar at
  // once, which avoids a division by zero.
  fill_->SetFill(seconds > 0 ? fill_->FillAmount() + Time().delta / seconds : 1);
  if (IsFull()) Hide();
}

void TimerBar::Hide() {
  Self().Hide();
}

bool TimerBar::IsFull() const {
  return fill_->FillAmount() >= 1;
}

} // namespace zestova
