/*
 * Shows the lives on screen by asking InitScript again at each animation step, so no label has to
 * be told of a change. The heart row, the countdown and the counter hold handles to their widgets
 * and no count of their own.
 */
#include "services/lives/life_labels.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"

namespace zestova {

namespace {

constexpr float kFirstHeartX = -290, kHeartStep = 82;
constexpr Vec2 kHeartSize{76, 76};
constexpr Vec2 kCountdownAt{232, 0};

// Heart number n is lit while at least n lives are left: with three lives, hearts 1 to 3.
// Unlimited lives light them all.
class LitHeart : public Component {
public:
  LitHeart(Image& heart, int number) : heart_(heart), number_(number) {}

  void OnEnabled() override { OnAnimate(); }
  void OnAnimate() override {
    InitScript& lives = *Instance<InitScript>();
    heart_->SetSprite(lives.HasUnlimitedLives() || number_ <= lives.GetLife() ? "ui/heart" : "store/heart-empty");
  }

private:
  Handle<Image> heart_;
  int number_;
};

} // namespace

void LIFESAddCounter::OnAnimate() {
  label_->Set(Instance<InitScript>()->TimeForReps());
}

Counter_::Counter_(Image& heart, Text& label, Button* plus) : heart_(heart), label_(label), plus_(plus) {}

void Counter_::UpdateTextOnLife() {
  InitScript& lives = *Instance<InitScript>();
  heart_->SetSprite(lives.HasUnlimitedLives() ? "ui/heart-infinite" : "ui/heart");
  label_->Set(lives.GetLife());
  label_->SetEnabled(!lives.HasUnlimitedLives());
  if (plus_) plus_->SetInteractable(lives.WantsLives());
}

Object& AddHeartRow(Object& parent, Vec2 at) {
  Object& row = parent.AddChild("Hearts", at, kHeartRowSize);
  row.Add<Image>("ui/well");
  for (int i = 0; i < InitScript::kCapOfLife; ++i) {
    // The centres run from -290 to 38 in steps of 82, which leaves the right of the row to the
    // countdown.
    Object& heart = row.AddChild(Key("Heart", i + 1), {kFirstHeartX + kHeartStep * float(i), -2}, kHeartSize);
    heart.Add<LitHeart>(heart.Add<Image>(), i + 1);
  }
  const Counter countdown = AddCounter(row, "Countdown", "ui/clock", kCountdownAt, 190);
  countdown.root.Add<LIFESAddCounter>(countdown.text);
  return row;
}

} // namespace zestova
