/*
 * Builds the spots for tips, the two lesson cards and the counter that runs them. Both cards start
 * hidden: the counter shows the burger card frame by frame, and showing the tips holder starts its
 * fade.
 */
#include "sidegame/popups/diner_look.h"
#include "sidegame/tips/tip_counter.h"

namespace zestova::sidegame {
namespace {

// The counter uses a spot's index to pick the amount as well, so this list and its list of four
// amounts must agree in length.
constexpr std::array<Vec2, 4> kSpots{{{-314, 34}, {316, -68}, {-316, -68}, {-150, 50}}};

Object& AddLessonCard(Object& parent, std::string_view text, Vec2 at) {
  Object& card = AddImage(parent, "ui/card-cream", at, {640, 120}).Self();
  AddImage(card, "chef/face", {-262, 4}, Vec2(124));
  AddNote(card, text, {62, 4}, 30, {470, 96});
  return card;
}

} // namespace

TipCounter& AddTipCounter(Object& tips, Object& screen) {
  tips.position.z = -1.5f;
  for (const Vec2 spot : kSpots) tips.AddChild("Spot", spot);

  Object& burgerLesson = AddLessonCard(screen, "Tap the tub with the ordered filling to build the burger!", {0, -604});
  burgerLesson.name = "BurgerTutorialHolder";
  burgerLesson.Hide();

  Object& holder = screen.AddFillingChild("TipsTutorialHolder").Hide();
  holder.layer = layer::kHint;
  AddShade(holder, kShadeColor.WithAlpha(0.55f));
  AddLessonCard(holder, "Happy customers leave tips. Tap them before they go!", {0, -170});
  Animator& animator = holder.Add<Animator>();
  animator.State("TipsTutorialArriving").Track(holder, Property::Alpha, {{0.3f, 0}, {0.7f, 1}});
  // Hiding waits for the end of the fade, or the card would vanish at once.
  animator.State("TipsTutorialDeparting").Track(holder, Property::Alpha, {{0, 1}, {0.2f, 0}}).OnEnd(holder, [&holder] {
    holder.Hide();
  });
  animator.PlayWhenShown("TipsTutorialArriving");

  TipCounter& counter = tips.Add<TipCounter>(TipCounter::Parts{burgerLesson, animator});
  // From here on, tips can reach the counter through Instance, which they need when collected.
  tips.Game().SetInstance(counter);
  return counter;
}

} // namespace zestova::sidegame
