#include "sidegame/tips/tip_counter.h"

#include "sidegame/clocks/level_timer.h"
#include "sidegame/play/play_state.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/tips/tips_collect.h"

namespace zestova::sidegame {
namespace {

constexpr int kOrdersForTip = 3;
constexpr std::array kTipAmounts{3, 2, 4, 3};
constexpr std::array<Vec2, 4> kSpots{{{-314, 34}, {316, -68}, {-316, -68}, {-150, 50}}};

Object& AddLessonCard(Object& parent, std::string_view text, Vec2 at) {
  Object& card = AddImage(parent, "ui/card-cream", at, {640, 136}).Self();
  AddImage(card, "chef/face", {-262, 6}, Vec2(140));
  AddNote(card, text, {62, 4}, 30, {470, 104});
  return card;
}

} // namespace

void TipCounter::OnFrame() {
  const PlayState& state = Shared<PlayState>();
  parts_.burgerLesson->Show(state.tutorial && state.gameActive && served_ == 0);
}

void TipCounter::OnOrderServed() {
  const PlayState& state = Shared<PlayState>();
  const int tipNumber = served_ / kOrdersForTip;
  if (served_++ % kOrdersForTip != 0) return;
  const int index = tipNumber % Self().ChildCount();
  const bool doubled = state.tipsMasterPowerActive;
  Object& tip = AddTip(Self().Child(index), kTipAmounts.at(index) * (doubled ? 2 : 1), doubled).Self();
  if (!state.tipsTutorial) StartLesson(tip);
}

int TipCounter::NumberOfTips() const {
  int count = 0;
  for (const Object* spot : Self().Children()) count += spot->ChildCount();
  return count;
}

void TipCounter::SetPaused(bool paused) {
  for (const Object* spot : Self().Children()) {
    for (const Object* tip : spot->Children()) tip->Require<TipsCollect>().SetPaused(paused);
  }
}

void TipCounter::StartLesson(Object& tip) {
  Instance<LevelTimer>()->StopTimerDecrease();
  Instance<MenuManager>()->ChangePopUpType(back_key::kNothing);
  parts_.TipsTutorialHolder->Self().Show();
  tip.layer = layer::kHint + 1;
  ArrowTips = Named(AddImage(tip, "ui/arrow", {0, 96}), "ArrowTips").Self();
  Bob(*ArrowTips, 18, 0.6f);
}

void TipCounter::ContinueTutorial() {
  if (std::exchange(Shared<PlayState>().tipsTutorial, true)) return;
  ArrowTips->Destroy();
  Instance<LevelTimer>()->StartTimerDecreaseForTut();
  Instance<MenuManager>()->ChangePopUpType(back_key::kPause);
  parts_.TipsTutorialHolder->Play("TipsTutorialDeparting");
}

TipCounter& AddTipCounter(Object& tips, Object& screen) {
  tips.position.z = -1.5f;
  for (const Vec2 spot : kSpots) tips.AddChild("Spot", spot);

  Object& burgerLesson = AddLessonCard(screen, "Tap the tub with the ordered filling to build the burger!", {0, -580});
  burgerLesson.name = "BurgerTutorialHolder";
  burgerLesson.Hide();

  Object& holder = screen.AddFillingChild("TipsTutorialHolder").Hide();
  holder.layer = layer::kHint;
  AddShade(holder, Color::Hex(0x1d0f18, 0.55f));
  AddLessonCard(holder, "Happy customers leave tips. Tap them before they go!", {0, -170});
  Animator& animator = holder.Add<Animator>();
  animator.State("TipsTutorialArriving").Track(holder, Property::Alpha, {{0.3f, 0}, {0.7f, 1}});
  animator.State("TipsTutorialDeparting").Track(holder, Property::Alpha, {{0, 1}, {0.2f, 0}}).OnEnd(holder, [&holder] {
    holder.Hide();
  });
  animator.PlayWhenShown("TipsTutorialArriving");

  TipCounter& counter = tips.Add<TipCounter>(TipCounter::Parts{burgerLesson, animator});
  tips.Game().SetInstance(counter);
  return counter;
}

} // namespace zestova::sidegame
